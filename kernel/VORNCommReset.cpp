// A fresh run within the same process: every variable of the kernel back to
// the value it has when the program is loaded.

#include <algorithm>
#include <array>
#include <tuple>

#include "kernel/VORNComm.h"
#include "kernel/VORNPrnt.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornAcad.h"
#include "kernel/VornDevi.h"
#include "kernel/VornHooks.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"
#include "kernel/vornSize.h"

namespace {

// Every variable of a run: the shared design state in the order of
// kernel/VORNComm.cpp, then the devices' and the AutoCAD link's own.  A new
// variable of the kernel is named here too.
auto RunVariables() {
  return std::tie(
      gPaperIndex, gPaperOrientation, gSheetWidth, gSheetHeight, gMarginA, gMarginB, gMarginC,
      gMarginE, gTextSizePct,
      gOuterFrameKind, gInnerFrameKind, gTitleBlockKind,
      gScale, gMainScale, gScaleNum, gScaleDen, gX0, gY0, gAng0, gOpeningSide,
      gSelectedDevice, gDeviceInUse, gCurrentDevice, gScreenPickPending, gAcadPickPending,
      gPickEditX, gPickEditY, gPickedPoint, gDevFrameOrigin, gDevPoint00, gDevPoint11,
      gPrinterDpi, gScreenFormShown, gAcadSessionOpen, gWhzOpen, gSectionDesignChanged,
      gObjectKind, gStTunnelKind, gPmJcdKind, gXmJcdKind, gDrawnPart, gPlanLayerSet,
      gLayerColor, gLayerWidth, gExtensionOn, gExtLen, gExtLen1, gExtLen2, gExtLen3,
      gWidthC1, gWidthD1, gWidthC2, gWidthD2, gWidthC3, gWidthD3, gTrackXm1, gTrackXm2,
      gTrackXm3, gStTrackXm2, gTrackXmCopy, gWidthB1, gWidthB2, gWidthB3, gSupportZ1,
      gSupportZ2, gSupportZ3, gSupportZj, gSupportZm,
      gTrackGauge, gRailType, gFrogNo, gTurnoutRadiusM, gCrossoverSpacing, gTurnoutKeyNo,
      gTurnoutKind, gTurnoutA, gTurnoutB, gTurnoutAlpha, gCurveRadius, gRoadLength, gArcTheta,
      gBeta, gDelt, gThita, gBranchE, gSecondCurve, gBetaMinusPhi, gCurveCentre, gPointU1,
      gPointU2, gPointU30, gPointU31, gPointU3, gPointT, gPointN, gPointW, gPointM, gWidthTN,
      gWidthTW, gWidthTMW, gWidthTM, gBranchEndWidth, gWallH1, gWallHTn, gWallH2, gWallH3,
      gFullHTN, gFullH1, gFullH2, gFullH3, gFullHTW, gTailLen, gLabelTarget, gWidthsTaken,
      gHeightsTaken, gPmJcdWidthsTaken, gXmJcdWidthsTaken,
      gXmRailType1, gXmFrogNo1, gXmTurnoutRadius1, gXmRailType2, gXmFrogNo2,
      gXmTurnoutRadius2, gXmTrackXm, gInclineBeta, gXmTheta2, gXmRp, gXmRsg, gXmRsd,
      gXmGradeId, gXmGradeIg, gProfileScale, gXmTurnoutA1, gXmTurnoutB1, gXmTurnoutA2,
      gXmTurnoutB2, gXmAlpha1, gXmAlpha2, gXmTheta1, gVertCurveEnd, gBranchAxisPoint,
      gJunctionType, gMineCar, gBoundaryClass, gArcTrackCount, gPmJcdArcCut, gXmJcdArcCut,
      gArcTunnelCut,
      gCurrentObject, gPointList, gRecordList, gCapturedPoint, gFormMain, gFormAbout1,
      gFormAbout, gDlgFram, gDlgDataExch, gDlgSupport, gDlgStTunnel, gDlgXmjcd, gFrmARC,
      gFrmIntercept, gDlgPmJcd, gFrmTable, gFormScrn,
      // The devices' colour and line-style cache, the upright-text axis, the
      // frame's device and level.
      gCurrentColor, gCurrentLineStyle, gPrevLineStyle, gAxisAngle, gFramedDevice,
      gFrameBaseDepth, gScreenPictureDrawn,
      // The AutoCAD link.
      gAcadLayersMade, gAcadCommandCount, gAcadArcRun);
}

// The values at load, taken before main: every variable above is constant
// initialised, and nothing of the program runs before main.
const auto kAtLoad =
    std::apply([](const auto&... v) { return std::make_tuple(v...); }, RunVariables());
const auto kPrinterCalibrationAtLoad = std::to_array(gPrinterCalibration);
const auto kPrinterPxPerMmAtLoad = std::to_array(gPrinterPxPerMm);

}  // namespace

void ResetRunState() {
  // What the kernel owns goes first: the lists, the picture window, the
  // Chinese-text file of the AutoCAD link.
  InitLists();
  FreeScreenForm();
  gWhzFile.reset();
  RunVariables() = kAtLoad;
  std::copy(kPrinterCalibrationAtLoad.begin(), kPrinterCalibrationAtLoad.end(), gPrinterCalibration);
  std::copy(kPrinterPxPerMmAtLoad.begin(), kPrinterPxPerMmAtLoad.end(), gPrinterPxPerMm);
  ResetHooks();
  InitSharedState();
}
