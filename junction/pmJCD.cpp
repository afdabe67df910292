// The plane-junction dialog: the standard half-widths (jcd.dat) and the
// branch angle.

#include "junction/pmJCD.h"

#include <cmath>
#include <string>

#include "kernel/VORNComm.h"
#include "kernel/VornGeom.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"

namespace {

// Clearance between roadway 2's wall D2 and the branch's wall C3 where the
// branch leaves on one side, and half the pillar of a symmetric fork, mm.
constexpr double kNoseClearance = 500;
constexpr double kHalfPillar = 250;

}  // namespace

TDlgPmJcd::TDlgPmJcd() : TForm("DlgPmJcd") {
  setCaption("DlgPmJcd  平面交岔点设计");
  edtbate.OnChange = platform::Handler(this, &TDlgPmJcd::edtbateChange);
  TrackBar1.setOrientation(platform::TTrackBarOrientation::trVertical);
  TrackBar1.setSelStart(0);
  TrackBar1.setSelEnd(10);
  TrackBar1.setHint(" 切断半径标注的比例");
  TrackBar1.OnChange = platform::Handler(this, &TDlgPmJcd::TrackBar1Change);
  PageControl1.setActivePage(TabSheet3);
}

void TDlgPmJcd::read_data(int Type, int Car, int Boundary, int& C1, int& D1, int& C2, int& D2,
                          int& C3, int& D3) {
  platform::TextReader f(platform::DataPath("jcd.dat"));
  const std::string key =
      std::to_string(Type) + "-" + std::to_string(Car) + "-" + std::to_string(Boundary);
  if (!f.FindToken(key)) {
    platform::MessageDlg("未查到对应的标准巷道参数\r注意修正各项参数\r从键盘输入！",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
  // All six are read before any is taken, so a record cut short leaves the
  // half-widths as they were.
  int v[6];
  for (int& x : v) x = f.ReadInt();
  C1 = v[0];
  D1 = v[1];
  C2 = v[2];
  D2 = v[3];
  C3 = v[4];
  D3 = v[5];
}

void TDlgPmJcd::edtbateChange() {
  const double deg = FloatOrZero(edtbate.Text());
  gBeta = DegToRad(deg);
  const int d = int(deg);
  const double minutes = (deg - d) * 60;
  const int m = int(minutes);
  const long s = std::lround((minutes - m) * 60);
  edtbate.setHint("巷道转角β=" + std::to_string(d) + "°" + std::to_string(m) + "′" +
                  std::to_string(s) + "″");
}

void TDlgPmJcd::TrackBar1Change() { TrackBar1.setSelStart(TrackBar1.Position()); }

tArcDimCut ArcDimensionCut() {
  if (!gDlgPmJcd) return {};
  const platform::TTrackBar& t = gDlgPmJcd->TrackBar1;
  return {t.SelStart() * 0.1, (t.SelEnd() - t.SelStart()) / 70.0};
}

void CalcBranchAngle(platform::TEdit& AngleEdit) {
  const int kind = gPmJcdKind;
  const double xm = gTrackXm1, D2 = gWidthD2, C3 = gWidthC3;
  // The effective radius (the branch's second track lies inside the curve of
  // kinds 12 and 14) and the wall radius the nose clearance is measured on.
  const bool curves = kind >= okVornPmJcd1 && kind <= okVornPmJcd8;
  const double R = gCurveRadius + ((kind == okVornPmJcd4 || kind == okVornPmJcd6) ? xm : 0);
  const bool symmetric = kind == okVornPmJcd5 || kind == okVornPmJcd6 || kind == okVornPmJcd7;
  const double wallR = R + (symmetric ? D2 : C3);
  if (curves && gCurveRadius <= 0) {
    platform::MessageDlg("曲线半径R必须大于0，不能计算巷道转角！", platform::MsgKind::Warning,
                         platform::MsgButtons::OK);
    return;
  }
  if (curves && wallR <= 0) {
    platform::MessageDlg("曲线半径R与巷道半宽之和必须大于0，不能计算巷道转角！",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }

  LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutRadiusM, gTurnoutA, gTurnoutB,
                gTurnoutAlpha);
  const double al = gTurnoutAlpha, a = gTurnoutA, b = gTurnoutB;
  const double Delt = curves ? gTailLen / R : 0;
  switch (kind) {
    case okVornPmJcd1:
    case okVornPmJcd3:
    case okVornPmJcd4: {
      const double across = b * std::sin(al) + R * std::cos(al);
      const double along = b * std::cos(al) + a - R * std::sin(al);
      gCurveCentre = {across, along};
      gThita = ArcCos((across - D2 - kNoseClearance) / wallR) - al;
      gDelt = Delt;
      gBeta = al + Delt + gThita;
      break;
    }
    case okVornPmJcd2: {
      const double e = ArcSin((b * std::sin(al) + R * std::cos(al) - D2 - kNoseClearance) / wallR);
      gBranchE = e;
      gDelt = Delt;
      gThita = kPi / 2 - al - e;
      gBeta = gThita + Delt;
      break;
    }
    case okVornPmJcd5:
    case okVornPmJcd6: {
      // b is taken along the main track here.
      const double across = R * std::cos(al / 2) + b * std::tan(al / 2);
      const double along = (a + b) - R * std::sin(al / 2);
      gCurveCentre = {across, along};
      gThita = ArcCos((across - kHalfPillar) / wallR) - al / 2;
      gDelt = Delt;
      gBeta = al / 2 + gThita + Delt;
      break;
    }
    case okVornPmJcd7:
      gThita = ArcCos((R + xm / 2 - kHalfPillar) / wallR);
      gDelt = Delt;
      gBeta = gThita + Delt;
      break;
    case okVornPmJcd8:
      gThita = ArcCos((R + xm - D2 - kNoseClearance) / wallR);
      gDelt = Delt;
      gBeta = gThita + Delt;
      break;
    default:
      break;
  }
  AngleEdit.setText(FixText(RadToDeg(gBeta)));
}
