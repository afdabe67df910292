// The inclined-junction dialog's adjustment to a connection point: the
// stored roadway end nearest the insertion point found, and the placement and
// the roadway fields rewritten so that the chosen end of the new junction
// meets it.  Nothing is drawn.
//
// A connection point looks along its direction A out of the stored roadway:
// C is its right-hand half-width, D its left-hand one, M its track-centre
// distance.  The junction's end that meets it looks the other way.

#include "incline/XmJcd.h"

#include "kernel/VornGeom.h"
#include "kernel/VornList.h"

namespace {

// A double-track branch joined to the end of a single track gets this
// track-centre distance, mm.
constexpr int kJoinedTrackXm = 1300;

}  // namespace

tVornxmJcd00* TDlgXmjcd::beg() {
  tVornxmJcd00* J = NewInclinedJunction(gXmJcdKind);
  MakeCurrentObject(J);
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
    Place.ShowPlacement({P.X, P.Y}, P.Alf);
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
  // The branch's end and the axis point of the layout, computed afresh.
  tVornxmJcd00* J = beg();
  if (!J || !J->Layout()) return;
  const bool oneTurn = kind == okVornXmJcd1 || kind == okVornXmJcd3;
  const double t = oneTurn ? gXmTheta1 : gXmTheta2, cb = J->CosBeta;
  const double L = Dist(J->BranchEnd(), {gBranchAxisPoint.x * cb, 0});
  tPoint X{P.X, P.Y};
  // A left-hand double track meets the point with its second track.
  if (left && IsDoubleTrackKind(kind)) X = Polar(X, P.Alf + kPi / 2, gTrackXm3);
  X = Polar(X, P.Alf, L);
  const double azimuth = P.Alf - gOpeningSide * t;
  const tPoint start = Polar(X, azimuth, gBranchAxisPoint.x * cb);
  Place.ShowPlacement(start, azimuth + kPi);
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
  if (!J || !J->Layout()) return;
  // U2 lies on the incline: its horizontal distance meets the point.
  const tPoint start = Polar(tPoint{P.X, P.Y}, P.Alf, gPointU2.x * J->CosBeta);
  Place.ShowPlacement(start, P.Alf + kPi);
}
