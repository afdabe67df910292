#pragma once
// VornXm: the inclined-junction drawing classes.
//
// An inclined junction is the place where a track running down (or up) an
// inclined roadway of inclination beta leaves it through a turnout, turns on
// the inclined plane and runs over a vertical curve onto a nearly level
// storage track: one track (kinds 17, 18) or a high and a low track (kinds 19,
// 20).  The four layouts derive from the plane-junction base tVornJcd00,
// whose drawing sequence, layer dispatch, pens and store flow they reuse.
//
// Frames.  The junction frame has its origin at the switch point of turnout 1
// on the main track's centre line.  Incline coordinates: x along the main
// track measured on the inclined plane (downhill positive), y across it toward
// the branch.  Plan coordinates: the horizontal projection (x cos beta, y).
// Every characteristic point is held in incline coordinates except
// gVertCurveEnd and the High* points, which are held in plan coordinates; the
// plan multiplies every incline x by CosBeta before it draws.  alpha1 and
// alpha2 are angles on the inclined plane, theta1 and theta2 their horizontal
// projections, theta = atan(tan alpha / cos beta).
//
// The dialog (TDlgXmjcd::calculate) looks the turnouts up and leaves the
// turnout lengths and angles in the design state before CalcLayout runs.  The
// plan is drawn by Draw (CalcLayout, AfterCalc, DrawLayers); the gradient
// profile by CalcLayout, AfterCalc, DrawGradientProfile; the elevation table
// by CalcLayout, AfterCalc, DrawElevationTable; the summary label by
// DrawSummaryTable.  Lengths measured along the incline are labelled with the
// inclined length in parentheses followed by the horizontal length.

#include <array>
#include <string>
#include <vector>

#include "junction/VornJCD.h"

// The turnouts of the inclined junctions are simple turnouts (DK) of this
// gauge, whatever gauge the other designs use, mm.
inline constexpr int kInclineTurnoutGauge = 600;
// The plan layer of the track feature points, which only the inclined
// junctions draw.
inline constexpr int kFeaturePointsLayer = 11;
// The straight track between the turn on the incline (radius Rp) and the
// vertical curve, mm: the plan and the gradient profile lay out the same one.
inline constexpr double kStraightAfterCurve = 600;
// The clearance between roadway 2's wall D2 and the branch's wall C3 at the
// nose (from W up to Q, M standing at Q), mm.
inline constexpr double kNoseClearance = 500;

// Kinds 19 and 20 lay out a high and a low track, 17 and 18 a single one.
inline bool IsDoubleTrackKind(int Kind) { return Kind == okVornXmJcd3 || Kind == okVornXmJcd4; }

class tVornxmJcd00 : public tVornJcd00 {
 public:
  // --- fields, in order
  std::array<double, 9> ProfileZ{};  // elevations of the profile's points 0..8
  std::array<double, 9> ProfileS{};  // their horizontal distances
  double HighStorageLen = 0;  // high track's storage grade up to the closing point
  double ClosingDist = 0;     // Lzd: end of the low vertical curve to the closing point
  double GradeAngleHigh = 0;  // atan(ig)
  double GradeAngleLow = 0;   // atan(id)
  double SplitLen = 0;    // kinds 19, 20: turnout 2's centre to the Rp vertex; 18: the tangent
  double VertexDist = 0;  // kinds 18, 20: turnout 1's centre to the Rp vertex along alpha1
  double ArcLen = 0;      // KP = Rp alpha2
  double TPlanX = 0;      // plan x of T
  double TangentLen = 0;  // Rp tan(alpha2 / 2)
  tPoint CurveStart;      // where the Rp curve begins
  tPoint Vertex;          // where its tangents meet
  tPoint WallTailEnd;     // end of the branch's C3 wall, gTailLen beyond M
  tPoint SecondTrackEnd;  // end of the branch's second track, xm beside U3
  double DeltaTheta = 0;  // theta2 - theta1
  tPoint CurveEnd;        // where the Rp curve ends (kind 19)
  double Beta1 = 0;       // slope along alpha1
  double Beta2 = 0;       // slope along alpha1 + alpha2
  double CosBeta = 0, CosBeta2 = 0, CosBeta1 = 0;
  double SinBeta = 0, SinBeta1 = 0, SinBeta2 = 0;
  double CosAlpha1 = 0, CosAlpha12 = 0, CosAlpha2 = 0;
  double Alpha12 = 0;     // alpha1 + alpha2
  tPoint Turnout2Centre;  // centre of turnout 2 (kind 18: end of turnout 1)
  tPoint LowCurveStart;   // start of the low (or single) track's vertical curve
  tPoint HighFoot;        // plan: turnout 2's diverging track xm across from the vertex
  tPoint HighCurveStart;  // plan: start of the high track's vertical curve
  tPoint HighCurveEnd;    // plan: its end

  // --- operations of tVornObject
  void Draw() override;  // the plan; nothing while the inputs cannot be laid out
  void DrawSummaryTable() override;
  // The plane junctions' size table; nothing while the inputs cannot be laid
  // out.
  void DrawSizeTable() override;
  // The inclined angles are checked by InclinedInputFault; the layout's own
  // check takes what the inclined layouts use (the half-widths, the radii, the
  // track-centre distance of a double track): within their limits, positive.
  std::optional<std::string> InputRefusal() const override;
  // The inclined layout's points and lengths, finite and within kMaxPlanLength.
  std::optional<std::string> ResultRefusal() const override;

  // --- operations of the junction family
  void CalcLayout() override;
  void AfterCalc() override;  // the layout of kind 20
  void DrawLayers() override;
  void DrawNetOutline() override;
  void DrawGrossOutline() override;
  void DrawMeterSections() override;
  void DrawNosePillar() override;
  void DimWallOffsets() override;
  void DimWidths() override;
  void DimLengths() override;
  void DimArcs() override;  // kinds 18 and 20
  void LabelPoints() override;
  void StoreRecord() override;
  bool AddConnectionPoints() override;

  // --- operations the inclined junctions introduce, in slot order
  virtual void DrawGradientProfile() = 0;  // runs CalcProfile first
  virtual void DrawFeaturePoints();        // kinds 19 and 20
  virtual void DrawElevationTable();       // the frame and headings
  virtual void CalcProfile() = 0;

  // The gradient profile (dpProfile) or the elevation table
  // (dpElevationTable) in the placement its command pushed: drawn with the
  // roadway extension gExtensionOn switches, after the layout; nothing when
  // the layout refuses (its message shown).
  void DrawProfilePart(DrawnPart Part);

  // The numbered point mark of the feature points and the profile: a circle
  // of 300 about the end of a leader of length Len from (X, Y) in direction
  // Angle, two small circles about the point, Ch in the big circle.  Draws
  // with the caller's pen.
  static void DrawPointMark(char Ch, double X, double Y, double Angle, double Len);

  // The branch's end in plan, after AfterCalc: gVertCurveEnd when it lies
  // beyond U3, else U3.
  tPoint BranchEnd() const;

 protected:
  // The size table's sections: TN, the inclined T-W as "(TW)", its horizontal
  // projection "TW" as a width alone, QW and TM at the branch-end width
  // AfterCalc worked out.  Five rows: the metre rows stop at 15.
  std::vector<tSizeTableRow> SizeTableSectionRows() override;

  // The track-centre distance of the branch: xm for the double-track kinds,
  // 0 for the single-track ones whatever the design state holds.
  double TrackXm() const;
  bool DoubleTrack() const;
  // A point held in incline coordinates, in plan coordinates, and back.
  tPoint Plan(const tPoint& P) const { return {P.x * CosBeta, P.y}; }
  tPoint Incline(const tPoint& P) const { return {P.x / CosBeta, P.y}; }
  // The branch's final direction in plan (theta2; theta1 for kind 19, equal
  // after AfterCalc).
  static double BranchDir() { return gXmTheta2; }
  // Whether the object may draw the part: the inputs lay out (no message).
  bool Sound(DrawnPart Part) const;

  // Steps shared by the layouts of AfterCalc.
  // The nose M, T and N, W from the plan abscissa Xh of the nose and the
  // branch's final direction Theta; B3 is gWidthB3.
  void NoseSections(double Xh, double Theta);
  // The branch's walls at its end section U3 in direction Theta: EndLeft3 at
  // Across beyond the track, EndRight3 C3 on the other side; gBranchEndWidth.
  void BranchEndWalls(double Theta, double Across);
  // The track end U30 C3 across the wall's tail end, and U3, the farther of
  // U30 and U31.
  void BranchTrackEnd(double Theta);
  // The widths of the large sections into the design state and, through the
  // hooks (ShowInclinedLargeSections), into the inclined dialog's page 大断面
  // (with the heights when 半圆拱 is chosen).
  void ShowLargeSections();
  // The height split E of the double-track storage tracks for the slope B of
  // the branch and its plan direction Theta.
  double HeightSplit(double B, double Theta) const;

  // The turnout dimensions of the double track up to the Rp curve.
  void DimTwoTurnouts(double Straight2);
  // The branch track of the Rp curve's kinds from turnout 1 to U31.
  void TurnedTrack();

  // Pieces of the gradient profile.
  tPoint ProfilePoint(int K) const { return {ProfileS[K], ProfileZ[K]}; }
  // Points 0 and 1 of every kind (the switch point, turnout 1's centre on the
  // main incline); the others 0 until the kind computes them.
  void ProfileStart();
  // Point K: point From moved L down a track of the falling slope Slope.
  void ProfileDown(int K, int From, double L, double Slope);
  // Point K: the end of a vertical curve of radius R from point From.
  void ProfileCurve(int K, int From, double R, double B, double EndSlope);
  void DoubleTrackStart();
  void CloseTracks(double A);
  // The pen of the track layer and the start of the first path, gExtLen1
  // back up the incline from the switch point; false while nothing may be
  // drawn.
  bool BeginProfile();
  // The profile's end on the storage grade of a single track.
  tPoint SingleTrackEnd() const;
  // Straight track through the profile points, a tangent arc onto the point
  // Arc; the path goes on from the current point.
  void ProfileTrack(const std::vector<int>& Points, int Arc);
  // The two tracks of a double-track profile, the second from turnout 2's
  // centre, and their annotations with the branch slope B.
  void DoubleTrackProfile(const std::vector<int>& First, int FirstArc,
                          const std::vector<int>& Second, int SecondArc, double B);
  void DoubleTrackAnnotations(double B);
  // The single-track profile after its start, with its annotations.
  void SingleTrackProfile(bool TwoTurns);
  // The number band below a single-track profile.
  void SingleTrackBand(bool TwoTurns);
  // The elevation table's frame and headings; false when nothing was drawn.
  bool DrawTableFrame();
};

// Kind 17: single track, the turnout's turn only.
class tVornxmJcd01 : public tVornxmJcd00 {
 public:
  tObjectKind JcdKind() const override { return okVornXmJcd1; }
  void CalcLayout() override;
  void AfterCalc() override;
  void DrawTrack() override;
  void DimTurnout() override;
  void DimArcs() override;  // no Rp curve: nothing
  void DrawGradientProfile() override;
  void DrawFeaturePoints() override;
  void CalcProfile() override;
};

// Kind 18: single track, the turnout, then a second turn of radius Rp.
class tVornxmJcd02 : public tVornxmJcd00 {
 public:
  tObjectKind JcdKind() const override { return okVornXmJcd2; }
  void CalcLayout() override;
  void AfterCalc() override;
  void DrawTrack() override;
  void DimTurnout() override;
  void DrawGradientProfile() override;
  void DrawFeaturePoints() override;
  void CalcProfile() override;
};

// Kind 19: double track, turnout 1, then turnout 2 whose diverging track
// turns back parallel on radius Rp (the high track).
class tVornxmJcd03 : public tVornxmJcd00 {
 public:
  double CurveEndS = 0, CurveEndZ = 0;  // profile position of the Rp curve's end
  double LowStartLen = 0;   // turnout 2's straight track to the low vertical curve
  double Theta2Turnout = 0; // theta2 of alpha1 + alpha2, before theta2 := theta1

  tObjectKind JcdKind() const override { return okVornXmJcd3; }
  void AfterCalc() override;
  void DrawTrack() override;
  void DimTurnout() override;
  void DimWallOffsets() override;
  void DimArcs() override;
  void DrawGradientProfile() override;
  void DrawElevationTable() override;
  void CalcProfile() override;
};

// Kind 20: double track, turnout 1, turnout 2, and a turn of radius Rp on the
// straight track of turnout 2 (the low track).
class tVornxmJcd04 : public tVornxmJcd00 {
 public:
  tObjectKind JcdKind() const override { return okVornXmJcd4; }
  void DrawTrack() override;
  void DimTurnout() override;
  void DimWallOffsets() override;
  void DrawGradientProfile() override;
  void DrawElevationTable() override;
  void CalcProfile() override;
};

namespace xmjcd {
// The texts of lengths measured along the incline: "(inclined)horizontal",
// and "(inclined)" alone, both in whole millimetres.
inline std::string TwoLengths(double Inclined, double Horizontal) {
  return "(" + RoundText(Inclined) + ")" + RoundText(Horizontal);
}
inline std::string InclinedLength(double Inclined) { return "(" + RoundText(Inclined) + ")"; }
}  // namespace xmjcd

// A new inclined-junction object of the kind (17..20); nullptr for another.
tVornxmJcd00* NewInclinedJunction(int Kind);

// What an inclined junction's drawing record keeps of the design state.
const tRecordFields& InclinedJunctionRecordFields();

// Why the inclined junction of Kind cannot be laid out from the design state
// as the dialog's calculate left it (for dpProfile and dpElevationTable, also
// its profile): the message for the user, or empty when it can.
std::string InclinedInputFault(int Kind, DrawnPart Part);
// The one check of every command that lays an inclined junction out (its
// drawings, taking the large-section widths, the adjustment to a connection
// point): shows the fault, if any, and returns false then.
bool AcceptInclinedInputs(int Kind, DrawnPart Part);
