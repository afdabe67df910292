// The inclined-junction dialog: the edits that keep the design state, the
// turnout angles and the adjustment to a connection point.

#include "incline/XmJcd.h"

#include <cmath>

#include "junction/Placement.h"
#include "kernel/VornGeom.h"
#include "kernel/VornList.h"

namespace {

// A double-track branch joined to the end of a single track gets this
// track-centre distance, mm.
constexpr int kJoinedTrackXm = 1300;

bool IsDoubleTrackKind(int Kind) { return Kind == okVornXmJcd3 || Kind == okVornXmJcd4; }

// ... an angle typed in degrees, kept in radians.
void KeepDegrees(platform::TEdit& E, double& V) {
  E.OnChange = [&E, &V] { V = DegToRad(EditFloat(E)); };
}

std::string Degrees(double A) { return FixText(RadToDeg(A)); }

}  // namespace

TDlgXmjcd::TDlgXmjcd() : TForm("dlgXmjcd") {
  setCaption("dlgXmjcd  斜面交岔点设计");
  for (platform::TGroupBox* g : {&grpPlace, &grpAngles, &grpSupports}) g->setLayout(platform::TLayout::Grid, 2);
  for (platform::TPanel* p : {&pnlDc1, &pnlDc2, &pnlBar}) p->setLayout(platform::TLayout::Row);
  for (platform::TEdit* e : {&edtDC1, &edtGJ1, &edtDC2, &edtGJ2, &edtAlf1, &EdtAlf2}) e->setReadOnly(true);
  for (platform::TLabel* l : {&lblDC1, &lblDC2}) l->setFontColor(platform::clRed);
  lblThita20.setHint("改变道岔型号可以改变巷道转角");
  TrackBar1.setOrientation(platform::TTrackBarOrientation::trVertical);
  TrackBar1.setSelStart(0);
  TrackBar1.setSelEnd(10);
  TrackBar1.setHint(" 切断半径标注的比例");
  TrackBar1.OnChange = [this] { TrackBar1.setSelStart(TrackBar1.Position()); };

  KeepNumber(edtX0, gX0);
  KeepNumber(edtY0, gY0);
  KeepDegrees(edtAng0, gAng0);
  KeepNumber(edtxm, gXmTrackXm);
  KeepNumber(Edtz1, gSupportZ1);
  KeepNumber(Edtz2, gSupportZ2);
  KeepNumber(Edtz3, gSupportZ3);
  edtbate.OnChange = platform::Handler(this, &TDlgXmjcd::edtbateChange);
  edtThita20.OnChange = platform::Handler(this, &TDlgXmjcd::edtThita20Change);
  cboGX1.OnChange = platform::Handler(this, &TDlgXmjcd::cboGX1Change);
  cboM1.OnChange = platform::Handler(this, &TDlgXmjcd::cboM1Change);
  cboCR1.OnChange = platform::Handler(this, &TDlgXmjcd::cboCR1Change);
  cboGx2.OnChange = platform::Handler(this, &TDlgXmjcd::cboGx2Change);
  cboM2.OnChange = platform::Handler(this, &TDlgXmjcd::cboM2Change);
  cboCR2.OnChange = platform::Handler(this, &TDlgXmjcd::cboCR2Change);
  Button1.OnClick = platform::Handler(this, &TDlgXmjcd::Button1Click);
  PageControl1.setActivePage(TabSheet1);
}

// ------------------------------------------------------------ angles

void TDlgXmjcd::edtbateChange() {
  gInclineBeta = DegToRad(EditFloat(edtbate));
  calculate();
}

void TDlgXmjcd::edtThita20Change() {
  gXmTheta2 = DegToRad(EditFloat(edtThita20));
  calculate();
}

void TDlgXmjcd::TakeTurnout(const platform::TComboBox& Box, int& Value) {
  Value = IntOrZero(Box.Text());
  calculate();
}

void TDlgXmjcd::cboGX1Change() { TakeTurnout(cboGX1, gXmRailType1); }
void TDlgXmjcd::cboM1Change() { TakeTurnout(cboM1, gXmFrogNo1); }
void TDlgXmjcd::cboCR1Change() { TakeTurnout(cboCR1, gXmTurnoutRadius1); }
void TDlgXmjcd::cboGx2Change() { TakeTurnout(cboGx2, gXmRailType2); }
void TDlgXmjcd::cboM2Change() { TakeTurnout(cboM2, gXmFrogNo2); }
void TDlgXmjcd::cboCR2Change() { TakeTurnout(cboCR2, gXmTurnoutRadius2); }

// Both turnouts are simple turnouts of the 600 mm gauge, whatever gauge the
// other designs use.  Writing edtThita20 runs its handler, which keeps the
// shown angle in gXmTheta2 and runs this once more; the second run writes the
// same text and goes no deeper.
void TDlgXmjcd::calculate() {
  LookupTurnout(tkDK, kInclineTurnoutGauge, gXmRailType1, gXmFrogNo1, gXmTurnoutRadius1, gXmTurnoutA1,
                gXmTurnoutB1, gXmAlpha1);
  const double cb = std::cos(gInclineBeta);
  const double theta1 = std::atan(std::tan(gXmAlpha1) / cb);
  switch (gObjectKind) {
    case okVornXmJcd1:
      gXmTheta1 = theta1;
      gXmAlpha2 = 0;
      edtThita20.setText(Degrees(theta1));
      break;
    case okVornXmJcd2:
      // The second turn makes up the typed turning angle.
      gXmTheta1 = theta1;
      gXmAlpha2 = std::atan(cb * std::tan(gXmTheta2)) - gXmAlpha1;
      break;
    case okVornXmJcd3:
    case okVornXmJcd4:
      LookupTurnout(tkDK, kInclineTurnoutGauge, gXmRailType2, gXmFrogNo2, gXmTurnoutRadius2, gXmTurnoutA2,
                    gXmTurnoutB2, gXmAlpha2);
      gXmTheta1 = theta1;
      gXmTheta2 = std::atan(std::tan(gXmAlpha1 + gXmAlpha2) / cb);
      edtThita20.setText(Degrees(gObjectKind == okVornXmJcd3 ? theta1 : gXmTheta2));
      break;
    default:
      break;
  }
  edtAlf1.setText(Degrees(gXmAlpha1));
  EdtAlf2.setText(Degrees(gXmAlpha2));
  lblDC1.setCaption(gXmAlpha1 < 0.001 ? "无" : "");
  lblDC2.setCaption(gXmAlpha2 < 0.001 ? "无" : "");
}

// The page holds none of its layer boxes yet.
std::vector<tPlanLayerBox> TDlgXmjcd::PlanLayerBoxes() { return {}; }

void TDlgXmjcd::ShowPlanLayers() { ShowPlanLayerBoxes(PlanLayerBoxes()); }

// ------------------------------------------------------------ joining

tVornxmJcd00* TDlgXmjcd::beg() {
  delete gCurrentObject;
  gCurrentObject = nullptr;
  tVornxmJcd00* J = NewInclinedJunction(gXmJcdKind);
  gCurrentObject = J;
  return J;
}

void TDlgXmjcd::TakeTrackXm(int M) {
  const bool two = IsDoubleTrackKind(gXmJcdKind);
  gTrackXm3 = M;
  if (two && gTrackXm3 == 0) gTrackXm3 = kJoinedTrackXm;
  // A single track has no second track to space, whatever the point says.
  edtxm.setText(IntToText(two ? gTrackXm3 : 0));
}

void TDlgXmjcd::Button1Click() {
  if (!gCurrentDevice) return;
  // Joining an end other than the start lays the junction out.
  if (!rdoU1.Checked() && !AcceptInclinedInputs(gXmJcdKind, dpInclinePlan)) return;
  gCapturedPoint = FindPoint(EditFloat(edtX0), EditFloat(edtY0), EditInt(edtD1));
  if (!gCapturedPoint) return;
  const ConnPoint P = *gCapturedPoint;
  if (rdoU3.Checked()) {
    JoinBranch(P);
  } else if (rdoU2.Checked()) {
    JoinMainEnd(P);
  } else {
    // The junction's start continues the stored roadway.
    const bool left = gOpeningSide > 0;
    edtX0.setText(FixText(P.X));
    edtY0.setText(FixText(P.Y));
    edtAng0.setText(Degrees(P.Alf));
    TakeTrackXm(gTrackXm3);
    Edtz1.setText(IntToText(P.Z));
    edtC1.setText(IntToText(left ? P.C : P.D));
    edtD1.setText(IntToText(left ? P.D : P.C));
    edtC2.setText(edtC1.Text());
  }
}

// The branch's end meets the point, facing back into the stored roadway.
void TDlgXmjcd::JoinBranch(const ConnPoint& P) {
  const int kind = gXmJcdKind;
  const bool left = gOpeningSide > 0;
  Edtz3.setText(IntToText(P.Z));
  TakeTrackXm(P.M);
  edtC3.setText(IntToText(left ? P.D : P.C));
  edtD3.setText(IntToText(left ? P.C : P.D));
  tVornxmJcd00* J = beg();
  if (!J) return;
  // The branch's end and the axis point of the layout just computed.
  J->CalcLayout();
  J->AfterCalc();
  const bool oneTurn = kind == okVornXmJcd1 || kind == okVornXmJcd3;
  const double t = oneTurn ? gXmTheta1 : gXmTheta2, cb = J->CosBeta;
  const double L = Dist(J->BranchEnd(), {gBranchAxisPoint.x * cb, 0});
  tPoint X{P.X, P.Y};
  // A left-hand double track meets the point with its second track.
  if (left && IsDoubleTrackKind(kind)) X = Polar(X, P.Alf + kPi / 2, gTrackXm3);
  X = Polar(X, P.Alf, L);
  const double azimuth = P.Alf - gOpeningSide * t;
  const tPoint start = Polar(X, azimuth, gBranchAxisPoint.x * cb);
  edtX0.setText(FixText(start.x));
  edtY0.setText(FixText(start.y));
  edtAng0.setText(Degrees(azimuth + kPi));
}

// The end of roadway 2 meets the point, facing back into the stored roadway.
void TDlgXmjcd::JoinMainEnd(const ConnPoint& P) {
  const bool left = gOpeningSide > 0;
  Edtz2.setText(IntToText(P.Z));
  TakeTrackXm(gTrackXm3);
  edtC2.setText(IntToText(left ? P.D : P.C));
  edtD2.setText(IntToText(left ? P.C : P.D));
  edtC1.setText(edtC2.Text());
  tVornxmJcd00* J = beg();
  if (!J) return;
  J->CalcLayout();
  J->AfterCalc();
  // U2 lies on the incline: its horizontal distance meets the point.
  const tPoint start = Polar(tPoint{P.X, P.Y}, P.Alf, gPointU2.x * J->CosBeta);
  edtX0.setText(FixText(start.x));
  edtY0.setText(FixText(start.y));
  edtAng0.setText(Degrees(P.Alf + kPi));
}
