// The plane-junction dialog's adjustment to a connection point: the stored
// roadway end nearest the insertion point found, and the placement and the
// roadway fields rewritten so that the chosen end of the new junction meets
// it.  Nothing is drawn.
//
// A connection point looks along its direction A out of the stored roadway:
// C is its right-hand half-width, D its left-hand one, M its track-centre
// distance.  The junction's end that meets it looks the other way, so its
// right-hand half-width is the point's D.

#include "junction/VornJCD.h"
#include "junction/pmJCD.h"
#include "kernel/VornGeom.h"
#include "kernel/VornList.h"

namespace {

// A double track joined to a single-track end takes this distance, mm.
constexpr int kJoinedTrackXm = 1800;

bool DoubleTrackStart(int Kind) {
  return Kind == okVornPmJcd3 || Kind == okVornPmJcd4 || Kind == okVornPmJcd6 || Kind == okVornPmJcd7 ||
         Kind == okVornPmJcd8;
}

// The layouts whose roadway 2 runs on along the main track (kinds 9, 11, 12
// and 16): its right-hand wall carries on roadway 1's.
bool MainRunsOn(int Kind) {
  return Kind == okVornPmJcd1 || Kind == okVornPmJcd3 || Kind == okVornPmJcd4 || Kind == okVornPmJcd8;
}

}  // namespace

void TDlgPmJcd::spdCaptureClick() {
  if (!gCurrentDevice) return;
  ReadDialog();
  gCapturedPoint = FindPoint(EditFloat(edtX0), EditFloat(edtY0), EditInt(edtD1));
  if (!gCapturedPoint) return;
  const ConnPoint p = *gCapturedPoint;
  const int kind = gPmJcdKind;
  edtxm.setText(IntToText(p.M == 0 && DoubleTrackStart(kind) ? kJoinedTrackXm : p.M));

  if (rdoU3.Checked()) return JoinBranch(p);
  if (rdoU2.Checked()) return JoinMainEnd(p);
  // The junction starts at the point and continues the stored roadway.
  Place.ShowPlacement({p.X, p.Y}, p.Alf);
  Edtz1.setText(IntToText(p.Z));
  const bool left = gOpeningSide > 0;
  edtC1.setText(IntToText(left ? p.C : p.D));
  edtD1.setText(IntToText(left ? p.D : p.C));
  if (MainRunsOn(kind)) edtC2.setText(edtC1.Text());
}

// The branch's end meets the point: the junction is laid out, and its switch
// point found back from the branch's track end along the branch.
void TDlgPmJcd::JoinBranch(const ConnPoint& P) {
  const int kind = gPmJcdKind;
  const int side = gOpeningSide;
  Edtz3.setText(IntToText(P.Z));
  // Whether the point's right-hand wall is the branch's C3: so for a
  // one-sided layout opening to the right and a symmetric one opening to
  // the left, whose branches turn the other way.
  const bool sameHand = jcd::Symmetric(kind) == (side > 0);
  edtC3.setText(IntToText(sameHand ? P.C : P.D));
  edtD3.setText(IntToText(sameHand ? P.D : P.C));

  tVornJcd00* junction = beg();
  if (!junction || !junction->Layout()) return;
  const double A = P.Alf, beta = gBeta, xm = gTrackXm1;
  const double L = Dist(gPointU3, tPoint{junction->XT0, 0});
  tPoint at{P.X, P.Y};
  if (side > 0 && (kind == okVornPmJcd4 || kind == okVornPmJcd6)) at = Polar(at, A + kPi / 2, xm);
  at = Polar(at, A, L);
  // The switch point, and the main track's direction, back from where the
  // branch's final straight crosses it.
  const double main = A - side * beta;
  tPoint origin = Polar(at, main, junction->XT0);
  if (kind == okVornPmJcd7)
    origin = Polar(origin, main + kPi / 2, xm / 2);
  else if ((side < 0 && (kind == okVornPmJcd4 || kind == okVornPmJcd6 || kind == okVornPmJcd8)) ||
           (side > 0 && kind == okVornPmJcd3))
    origin = Polar(origin, main + kPi / 2, xm);
  Place.ShowPlacement(origin, main + kPi);
}

// Roadway 2's end meets the point.
void TDlgPmJcd::JoinMainEnd(const ConnPoint& P) {
  const int kind = gPmJcdKind;
  const int side = gOpeningSide;
  Edtz2.setText(IntToText(P.Z));
  edtC2.setText(IntToText(side > 0 ? P.D : P.C));
  edtD2.setText(IntToText(side > 0 ? P.C : P.D));
  if (MainRunsOn(kind)) edtC1.setText(edtC2.Text());

  tVornJcd00* junction = beg();
  if (!junction || !junction->Layout()) return;
  const double A = P.Alf, xm = gTrackXm1;
  tPoint at{P.X, P.Y}, origin;
  double azimuth = A + kPi;
  switch (kind) {
    case okVornPmJcd5:
    case okVornPmJcd6:
    case okVornPmJcd7: {
      // Roadway 2 turns away by beta to the other side.
      const double main = A + side * gBeta;
      at = Polar(at, A, Dist(tPoint{junction->XT0, 0}, gPointU2));
      origin = Polar(at, main, junction->XT0);
      if (kind == okVornPmJcd7) origin = Polar(origin, main - kPi / 2, -xm / 2);
      // Opening to the left the second track lies on the far side of roadway
      // 2's: its end is already on the point.
      if (kind == okVornPmJcd6 && side < 0) origin = Polar(origin, main - kPi / 2, -xm);
      azimuth = main + kPi;
      break;
    }
    case okVornPmJcd2: {
      // Roadway 2 leaves along the turnout's diverging track.
      const double main = A + side * gTurnoutAlpha;
      at = Polar(at, A, Dist(tPoint{double(gTurnoutA), 0}, gPointU2));
      origin = Polar(at, main, gTurnoutA);
      azimuth = main + kPi;
      break;
    }
    default:  // kinds 9, 11, 12, 16: roadway 2 runs on along the main track
      if (kind == okVornPmJcd3 || (side < 0 && (kind == okVornPmJcd4 || kind == okVornPmJcd8)))
        at = Polar(at, A + kPi / 2, xm);
      origin = Polar(at, A, gPointU2.x);
      break;
  }
  Place.ShowPlacement(origin, azimuth);
}
