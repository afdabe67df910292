// The plane-junction dialog: the standard half-widths (jcd.dat) and the
// branch angle.

#include "junction/pmJCD.h"

#include <cmath>
#include <string>

#include "junction/VornJCD.h"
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
  // The value typed is the design's, also outside the angles a branch can
  // take: the drawing refuses it then, and the hint says so meanwhile.
  gBeta = DegToRad(deg);
  if (!(deg > 0 && deg < 90)) {
    edtbate.setHint("巷道转角β应大于0°、小于90°");
    return;
  }
  const int d = int(deg);
  const double minutes = (deg - d) * 60;
  const int m = int(minutes);
  const long s = std::lround((minutes - m) * 60);
  edtbate.setHint("巷道转角β=" + std::to_string(d) + "°" + std::to_string(m) + "′" +
                  std::to_string(s) + "″");
}

void TDlgPmJcd::TrackBar1Change() { TrackBar1.setSelStart(TrackBar1.Position()); }

// The page holds none of its layer boxes yet.
std::vector<tPlanLayerBox> TDlgPmJcd::PlanLayerBoxes() { return {}; }

void TDlgPmJcd::ShowPlanLayers() { ShowPlanLayerBoxes(PlanLayerBoxes()); }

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
  if (auto refusal = JunctionInputRefusal(false)) {
    platform::MessageDlg(*refusal + "\r不能计算巷道转角！", platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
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

  int a = gTurnoutA, b = gTurnoutB;
  double al = gTurnoutAlpha;
  LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutRadiusM, a, b, al);
  if (!WithinLimit(a, kMaxPlanLength) || !WithinLimit(b, kMaxPlanLength)) {
    platform::MessageDlg(OutOfRangeText("dc.dat 的道岔长度", std::fabs(a) > std::fabs(b) ? a : b) +
                             "\r不能计算巷道转角！",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
  // Computed apart and taken together, only when the angle is one a branch can
  // take.
  const double Delt = curves ? gTailLen / R : 0;
  tPoint centre = gCurveCentre;
  double thita = gThita, branchE = gBranchE, beta = gBeta;
  switch (kind) {
    case okVornPmJcd1:
    case okVornPmJcd3:
    case okVornPmJcd4: {
      const double across = b * std::sin(al) + R * std::cos(al);
      const double along = b * std::cos(al) + a - R * std::sin(al);
      centre = {across, along};
      thita = ArcCos((across - D2 - kNoseClearance) / wallR) - al;
      beta = al + Delt + thita;
      break;
    }
    case okVornPmJcd2: {
      branchE = ArcSin((b * std::sin(al) + R * std::cos(al) - D2 - kNoseClearance) / wallR);
      thita = kPi / 2 - al - branchE;
      beta = thita + Delt;
      break;
    }
    case okVornPmJcd5:
    case okVornPmJcd6: {
      // b is taken along the main track here.
      const double across = R * std::cos(al / 2) + b * std::tan(al / 2);
      const double along = (a + b) - R * std::sin(al / 2);
      centre = {across, along};
      thita = ArcCos((across - kHalfPillar) / wallR) - al / 2;
      beta = al / 2 + thita + Delt;
      break;
    }
    case okVornPmJcd7:
      thita = ArcCos((R + xm / 2 - kHalfPillar) / wallR);
      beta = thita + Delt;
      break;
    case okVornPmJcd8:
      thita = ArcCos((R + xm - D2 - kNoseClearance) / wallR);
      beta = thita + Delt;
      break;
    default:
      break;
  }
  if (curves && !(beta > 0 && beta < kPi / 2)) {
    platform::MessageDlg("算出的巷道转角β不在0°与90°之间：" + FixText(RadToDeg(beta)) +
                             "\r请检查曲线半径R、道岔与巷道宽度！",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
  gTurnoutA = a;
  gTurnoutB = b;
  gTurnoutAlpha = al;
  if (curves) {
    gCurveCentre = centre;
    gThita = thita;
    gBranchE = branchE;
    gDelt = Delt;
    gBeta = beta;
  }
  AngleEdit.setText(FixText(RadToDeg(gBeta)));
}
