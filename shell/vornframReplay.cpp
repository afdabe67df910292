// The frame dialog's redraw: a new sheet, then every stored drawing again.
//
// Each record puts the design state back by its kind's record fields (the
// very list its store wrote), the object of its kind is made again, what the
// drawing needs is worked out afresh (a turnout roadway's length, a plane
// junction's branch angle, an inclined junction's angles), and the part that
// was stored is drawn at its place.  A record that cannot be drawn (its
// turnout no longer in dc.dat, a kind without a drawing class, inclined
// inputs that do not lay out) is left out and named in one box at the end.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "incline/VornXm.h"
#include "incline/XmJcd.h"
#include "junction/VornArcDialog.h"
#include "junction/VornJCD.h"
#include "junction/VornJCDCommand.h"
#include "junction/VornTunl.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VornAcad.h"
#include "kernel/VornHooks.h"
#include "kernel/VornList.h"
#include "platform/Dialogs.h"
#include "shell/vornfram.h"

namespace {

bool IsStraightWithTurnout(int Kind) { return Kind >= okVornStDK && Kind <= okVornStDX; }

std::string KindName(tObjectKind Kind) {
  return Kind < kObjectKindCount ? gObjectKindNames[Kind] : "图件类型" + IntToText(Kind);
}

// The turnout kind the lookups of the object kind use; kinds 3, 4 and 8
// leave it as it is.
void TakeTurnoutKindOf(int Kind) {
  switch (Kind) {
    case okVornStDK: case okVornPmJcd1: case okVornPmJcd2: case okVornPmJcd3: case okVornPmJcd4:
    case okVornXmJcd1: case okVornXmJcd2: case okVornXmJcd3: case okVornXmJcd4:
      gTurnoutKind = tkDK;
      break;
    case okVornStDC: case okVornPmJcd5: case okVornPmJcd6:
      gTurnoutKind = tkDC;
      break;
    case okVornStDX:
      gTurnoutKind = tkDX;
      break;
    case okVornPmJcd7: case okVornPmJcd8:
      gTurnoutKind = tkNone;
      break;
    default:
      break;
  }
}

// The restored turnout with the key number KeyNo looked up into gTurnoutA,
// gTurnoutB, gTurnoutAlpha; why the record cannot be drawn when the table
// lacks it, else empty.
std::string LookUpTurnout(int KeyNo) {
  LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, KeyNo, gTurnoutA, gTurnoutB, gTurnoutAlpha);
  if (gTurnoutAlpha >= kMinTurnoutAlpha) return {};
  return "道岔表中没有" + TurnoutKey(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, KeyNo);
}

// What the drawing of the restored record needs, worked out again from the
// design state; why it cannot be drawn, or empty.
std::string Recompute(const DrawingRecord& R) {
  const tObjectKind kind = R.Kind;
  if (IsStraightWithTurnout(kind)) {
    gTurnoutKeyNo = kind == okVornStDX ? gTurnoutRadiusM * 100 + gCrossoverSpacing : gTurnoutRadiusM;
    if (std::string missing = LookUpTurnout(gTurnoutKeyNo); !missing.empty()) return missing;
    gRoadLength = TurnoutRoadLength(kind, gStTrackXm2, gTurnoutA, gTurnoutAlpha, gCurveRadius);
  } else if (kind == okVornArcTunnel) {
    // A curve turns to the left of its start direction, whatever side the
    // drawing before it opened to.
    gArcTheta = R.Angle;
    gOpeningSide = 1;
  } else if (IsPlaneJunction(kind)) {
    if (gTurnoutKind != tkNone)
      if (std::string missing = LookUpTurnout(gTurnoutRadiusM); !missing.empty()) return missing;
    // The angle the user typed (or took) when the junction was drawn wins
    // over the one the branch works out.
    if (gDlgPmJcd) CalcBranchAngle(gDlgPmJcd->edtbate);
    gBeta = R.Angle;
  } else if (IsInclinedJunction(kind)) {
    if (!gDlgXmjcd) return "没有斜面交岔点对话框";
    // The turning angle of kind 18 is the one stored: calculate reads it
    // from the dialog's edit, whose handler keeps it (rounded) in gXmTheta2.
    if (kind == okVornXmJcd2) {
      gDlgXmjcd->edtThita20.setText(FixText(RadToDeg(R.Theta2)));
      gXmTheta2 = R.Theta2;
    }
    gDlgXmjcd->calculate();
    return InclinedInputFault(kind, gDrawnPart);
  }
  return {};
}

// The stored part of J at its place, inside levels that are popped also when
// the drawing stops on an error.
void DrawStoredPart(tVornJcd00& J, tObjectKind Kind) {
  const bool plan = !IsPlaneJunction(Kind) && !IsInclinedJunction(Kind);
  if (plan || gDrawnPart == dpPlan || gDrawnPart == dpInclinePlan) {
    tPushGuard at(gX0, gY0, gAng0, 1, gOpeningSide);
    J.Prepare();
    J.Draw();
    return;
  }
  switch (gDrawnPart) {
    case dpSizeTable: {
      const tPlacement p = TablePlacement();
      tPushGuard at(p.X0, p.Y0, p.Angle, p.SX, p.SY);
      J.DrawSizeTable();
      break;
    }
    case dpSummaryTable:
      DrawSummaryLabel(J);
      break;
    case dpProfile:
    case dpElevationTable: {
      auto* inclined = dynamic_cast<tVornxmJcd00*>(&J);
      if (!inclined) break;
      const tPlacement p = TablePlacement(gProfileScale / gMainScale);
      tPushGuard at(p.X0, p.Y0, p.Angle, p.SX, p.SY);
      // The extension of its own record, not today's.
      inclined->DrawProfilePart(gDrawnPart);
      break;
    }
    default:  // a part no drawing of the kind has
      break;
  }
}

// One record drawn again; a record that cannot be drawn adds its line to
// Skipped instead.
void RedrawRecord(const DrawingRecord& R, std::vector<std::string>& Skipped) {
  const tRecordFields* fields = RecordFieldsOf(R.Kind);
  std::unique_ptr<tGraphObj> made(fields ? NewDrawingObject(R.Kind) : nullptr);
  auto* object = dynamic_cast<tVornJcd00*>(made.get());
  if (!object) {
    Skipped.push_back(KindName(R.Kind) + "：没有这类图件的绘图类");
    return;
  }
  RestoreFields(R, *fields);
  delete gCurrentObject;
  gCurrentObject = made.release();
  TakeTurnoutKindOf(R.Kind);
  if (std::string why = Recompute(R); !why.empty()) {
    Skipped.push_back(KindName(R.Kind) + "：" + why);
    return;
  }
  DrawStoredPart(*object, R.Kind);
}

}  // namespace

bool TDlgFram::RedrawScaleAccepted() {
  int s01 = 0, s02 = 0;
  // Without a device or a scale the frame command refuses by itself.
  if (!gCurrentDevice || !ParseUnsigned(edtScale02.Text(), s02) || !ParseUnsigned(edtScale01.Text(), s01) ||
      s01 == 0 || s02 == 0)
    return true;
  const double scale = static_cast<double>(s01) / s02;
  std::vector<std::string> stored;  // the other scales, newest first, each once
  for (const DrawingRecord* r = gRecordList; r; r = r->Next) {
    if (!(r->MainScale > 0) || std::abs(r->MainScale - scale) <= 1e-9 * scale) continue;
    const std::string text = ScaleText(r->MainScale);
    if (std::find(stored.begin(), stored.end(), text) == stored.end()) stored.push_back(text);
  }
  if (stored.empty()) return true;
  std::string storedText;
  for (const std::string& t : stored) storedText += (storedText.empty() ? "" : "、") + t;
  const std::string now = ScaleText(scale);
  return platform::MessageBox("内存图件是按 " + storedText + " 存放的，图框对话框的比例为 " + now + "。\r按 " +
                                  now + " 重画吗？",
                              "警告", platform::MsgButtons::OKCancel,
                              platform::MsgKind::Warning) == platform::MsgResult::OK;
}

void TDlgFram::Image1Click() {
  if (!RedrawScaleAccepted()) return;
  if (!FrameCommand(false)) return;
  std::vector<std::string> skipped;
  try {
    for (gRecordCursor = gRecordList; gRecordCursor; gRecordCursor = gRecordCursor->Next)
      RedrawRecord(*gRecordCursor, skipped);
  } catch (...) {
    // Stopped half-way: the Chinese texts put aside for AutoCAD go no further.
    if (auto* acad = dynamic_cast<tDdeAcad*>(gCurrentDevice)) acad->DropChineseText();
    throw;
  }

  // The connected device ends the job: the printer prints the page, AutoCAD
  // writes the Chinese texts of the whole sheet.
  if (gDeviceInUse == dkPrnt) {
    gCurrentDevice->Finish();
  } else if (gDeviceInUse == dkAcad) {
    if (auto* acad = dynamic_cast<tDdeAcad*>(gCurrentDevice)) acad->RunChineseText();
  }

  // The plan layers of the newest drawing, in every dialog that shows them.
  if (gRecordList) gPlanLayerSet = gRecordList->Layers;
  if (gDlgPmJcd) gDlgPmJcd->ShowPlanLayers();
  if (gDlgXmjcd) gDlgXmjcd->ShowPlanLayers();
  if (gFrmARC) gFrmARC->ShowPlanLayers();

  if (skipped.empty()) return;
  std::string text = "以下图件未能重画：";
  for (const std::string& line : skipped) text += "\r" + line;
  platform::MessageDlg(text, platform::MsgKind::Warning, platform::MsgButtons::OK);
}
