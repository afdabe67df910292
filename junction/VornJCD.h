#pragma once
// VornJCD: the plane-junction drawing classes.
//
// A plane junction is the place where a roadway with its track branches through
// a turnout (or, for double track, without one) into two roadways.  Each of the
// eight layouts is a class derived from tVornJcd00; the plane-junction dialog
// creates the object of the chosen layout as the current drawing object,
// pushes the placement and calls Draw.  The object computes its geometry from
// the shared design state (CalcLayout), then draws its plan layer by layer.
//
// The junction frame: origin at the switch point on the main track's centre
// line, x along the main track into the junction, y across it toward the
// branch (roadway 3); angles in radians from +x toward +y.  Roadway 1 is the
// main roadway before the fork, roadway 2 the roadway after it, roadway 3 the
// branch.  The dialog places the frame at the insertion point and azimuth and
// multiplies y by gOpeningSide.
//
// The geometry is kept in the objects' fields and in the shared design state
// (gPointT, gPointM, ..., gCurveCentre with its across-coordinate first) and in
// the working values below, which the plan layers, the dimensions and the
// tables read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VornGeom.h"
#include "kernel/VornGrph.h"
#include "kernel/VornList.h"

// ------------------------------------------------------------- working values
// Computed by CalcLayout and read by the drawing, dimension and table code.
extern double gNoseAngle;      // phi: curve angle of the branch track at the nose
                               // section; beta when there is no second curve
extern tPoint gTurnoutEnd;     // end of the turnout's diverging straight
extern tPoint gPointE;         // E: where the branch curve's direction reaches beta
extern tPoint gPointF;         // F: E carried across to the branch's right-hand wall
extern double gSectionX;       // abscissa of T, the branch-side end of the nose section
extern double gSectionDx;      // abscissa span of the nose section T-M
extern double gMainEndX;       // abscissa of U2, the end of roadway 2
extern double gTangentLength;  // tangent length of the branch curve ("T=")
extern double gCurveLength;    // length of the branch curve ("KP=")
extern tPoint gTangentPoint;   // intersection of the branch curve's tangents
// Kinds 12 and 14: the first curve of the branch's second track.
extern double gInnerTangentB, gInnerStartX, gInnerRadius;

// The extension drawn beyond the roadway ends when gExtensionOn is set, mm.
inline constexpr int kExtensionLength = 2300;
// A frog angle below this (radians) is the turnout table's answer for a
// turnout it lacks.
inline constexpr double kMinTurnoutAlpha = 0.001;

// The branch curve's centre in the junction frame.
namespace jcd {
// The centre K of the branch curve in the junction frame (x along, y across),
// from gCurveCentre, which holds it across-coordinate first.
inline tPoint CurveCentre() { return {gCurveCentre.y, gCurveCentre.x}; }
inline void SetCurveCentre(const tPoint& K) { gCurveCentre = {K.y, K.x}; }
// The layouts whose roadway 2 turns away to the other side of the branch
// (kinds 10, 13 to 15).
inline bool TwoSided(int Kind) {
  return Kind == okVornPmJcd2 || Kind == okVornPmJcd5 || Kind == okVornPmJcd6 || Kind == okVornPmJcd7;
}
// The symmetric layouts, whose branch and roadway 2 turn away alike (kinds 13
// to 15).
inline bool Symmetric(int Kind) { return Kind >= okVornPmJcd5 && Kind <= okVornPmJcd7; }
}  // namespace jcd

// ------------------------------------------------------------------ classes

// One row of the section size table below its metre rows: a large or an end
// section with its width, wall height, full height and support thickness, or
// a width alone (the other four cells blank).  The arch height is the full
// height less the wall height; a full height of 0 or less (not yet worked
// out) leaves the arch and full-height cells "?".
struct tSizeTableRow {
  std::string Label;
  double Width = 0;
  bool WidthOnly = false;
  int Wall = 0, Full = 0, Support = 0;
};

// The walls of roadway 1 at the start as the net outline draws them.
struct tRoadwayWalls {
  double Left = 0, Right = 0;  // y of the left-hand (D) and right-hand (C) wall
};

class tVornJcd00 : public tGraphObj {
 public:
  // Fields, in order.  The half-widths are copied from the design state by
  // CalcLayout; for the double-track kinds the track-centre distance is added
  // to the half-width that spans the second track.
  int C1 = 0, D1 = 0, C2 = 0, D2 = 0, C3 = 0, D3 = 0;
  int R = 0;               // radius of the branch track curve, mm
  double HalfAlpha = 0;    // half the turnout angle (kinds 13, 14), else 0
  double XT0 = 0;          // where the branch's final straight crosses the main axis
  tPoint EndLeft3;         // end of the branch's left-hand wall ("D3")
  tPoint EndRight3;        // end of the branch's right-hand wall ("C3")

  // The object kind of the class (3..16: the roadways and the layouts); none
  // for the base.
  virtual tObjectKind JcdKind() const { return okNoneGraph; }

  // --- operations of tVornObject ---
  void Draw() override;  // CalcLayout, AfterCalc, DrawLayers
  // The summary table: the turnout angle, the curve angles, R, T and KP in
  // one column, at paper size whatever the main drawing's scale.
  void DrawSummaryTable() override;
  // The section size table: width, wall height, arch height, full height and
  // support thickness of every metre of roadway 1 up to the large section, and
  // of the sections SizeTableSectionRows gives.  The heights are those of the
  // design state (gWallH1 ... gFullHTW); the junction dialog puts its edits
  // there before it draws the table.
  void DrawSizeTable() override;

  // --- operations the junction family introduces, in slot order ---
  virtual void CalcLayout();  // half-widths, widths, turnout lookup
  virtual void AfterCalc();   // hook right after CalcLayout; empty here
  virtual void DrawLayers();  // extension lengths and the layer dispatch
  virtual void DrawNetOutline();
  virtual void DrawTrack();
  virtual void DrawGrossOutline();
  virtual void DrawMeterSections();
  virtual void DrawNosePillar();
  virtual void DimTurnout();
  virtual void DimWallOffsets();  // no pen of its own: drawn with DimWidths' pen
  virtual void DimWidths();
  virtual void DimLengths();
  // The layer pen, then for a plane junction the radii and angles of the
  // branch curve (and of the second track's first curve, kinds 12 and 14),
  // cut as gPmJcdArcCut says; the pen only for any other object.
  virtual void DimArcs();
  // The layer pen, then for a plane junction the labels of its track and wall
  // end points; the pen only for any other object.
  virtual void LabelPoints();
  virtual void StoreRecord();          // a drawing record at the head of gRecordList
  // The roadway ends into gPointList; false, with the message, when the
  // drawing's scale is not the main drawing's (its ends would not meet), and
  // false without a device.
  virtual bool AddConnectionPoints();

  // Characteristic widths of the large sections into the design state and,
  // through the hooks (ShowActiveLargeSectionWidths), into the 大断面 page of
  // the junction dialog that is the active window.
  // The two-sided layouts (kinds 10, 13 to 15) keep the TN width their
  // layout measured across both roadways.
  static void GetWidths(tVornJcd00* J);
  // Full heights of semicircular-arch sections into the same page
  // (ShowActiveArchHeights).
  static void GetArchHeights();

  // Layer pen: colour gLayerColor[Entry], width gLayerWidth[Entry] / 10 mm.
  static void SelectLayerPen(int Entry);

 protected:
  // Draw with the frame shifted across by Dy first (the double-track kinds).
  void DrawShifted(double Dy);

  // The rows of the size table below its metre rows, in order.  A plane
  // junction's: the large sections TN and TW, roadway 2 (QW) and the branch
  // (TM, at gBranchEndWidth := gWidthB3).  The grid keeps 20 rows below its
  // headings, so the metre rows stop where these would leave it.  An inclined
  // junction returns its own: TN, "(TW)", the horizontal projection "TW" as a
  // width alone, QW and TM at its own branch-end width.
  virtual std::vector<tSizeTableRow> SizeTableSectionRows();
  // The rows of the design state's sections for the overrides: TN and T-W at
  // the junction's support, QW of roadway 2, TM of the branch at
  // gBranchEndWidth.
  static tSizeTableRow SizeTableTNRow();
  static tSizeTableRow SizeTableTWRow(const std::string& Label);
  static tSizeTableRow SizeTableQWRow();
  static tSizeTableRow SizeTableTMRow();
  // Roadway ends are joined only at the main drawing's scale: false, with
  // the message, at another one.
  static bool ScaleAllowsJoining();
  // A point of the frame pushed on the current device taken to the main
  // drawing's coordinates through the device (the frame's device points).
  static tPoint ToMainDrawing(const tPoint& P);

 public:
  // --- helpers of the layout and plan code (shared by the layouts of the
  // --- family, which do not all derive from one another)

  // A drawing needs the sheet frame (and so the main drawing's scale); without
  // it the junction says so and draws nothing.
  static bool FrameReady();
  // CalcLayout and AfterCalc on inputs that InputRefusal accepts, with
  // results that are finite and within kMaxPlanLength; otherwise one message,
  // the design state as it was, and false.  A plane junction of kinds 9 to 14
  // also refuses a turnout the table lacks.
  bool Layout();
  // A colour a layout sets on the device on its way: sent at once, or, while
  // Layout checks the layout, once the layout is accepted.
  static void LayoutColour(int Colour);
  // The object's last Layout refused (its message shown): what it was to
  // draw was not drawn, and a draw command asks nothing and stores nothing.
  bool LayoutRefused() const { return layoutRefused_; }
  // What the layout refuses before it computes: the plane junctions' inputs
  // with their turning angle beta.  A family that turns otherwise (the
  // inclined junctions) checks its own angles and leaves beta out.
  virtual std::optional<std::string> InputRefusal() const;
  // What the layout refuses once computed: results that are not finite or lie
  // beyond kMaxPlanLength (the plane junctions' points, lengths and angles).
  virtual std::optional<std::string> ResultRefusal() const;
  // Roadway 1's walls at the start (after CalcLayout): the left-hand one
  // beyond the second track of kinds 15 and 16, which the half-widths leave
  // out.
  tRoadwayWalls RoadwayOneWalls() const;
  // The one-sided layouts (kinds 9, 11, 12, 16) from the curve centre K and
  // the nose angle phi: the nose section, the branch's ends, roadway 2.
  void OneSidedLayout(const tPoint& K, double Phi);

  // The straight continuation of a path along the branch roadway from a point
  // on its nose section: the rest of the curve about K and the tail, or the
  // straight of the tail and the extension.
  void BranchContinuation(double Phi);
  // The same in the mirror image (roadway 2 of kinds 13 to 15).
  void MirroredContinuation(double Phi);
  // The length of roadway drawn straight after the second curve.
  double TailAfterCurve(double Phi) const;

  // Point forms of the forwarders used by the plan code.
  using tGraphObj::ArcAbout;
  using tGraphObj::Line;
  using tGraphObj::LineTo;
  using tGraphObj::MoveTo;
  static void MoveTo(const tPoint& P) { tGraphObj::MoveTo(P.x, P.y); }
  static void LineTo(const tPoint& P) { tGraphObj::LineTo(P.x, P.y); }
  static void Line(const tPoint& P, const tPoint& Q) { tGraphObj::Line(P.x, P.y, Q.x, Q.y); }
  static void ArcAbout(double A, const tPoint& C) { tGraphObj::ArcAbout(A, C.x, C.y); }

 private:
  bool layoutRefused_ = false;
};

// Kind 9: single track, simple turnout, branch to one side.
class tVornJcd01 : public tVornJcd00 {
 public:
  tObjectKind JcdKind() const override { return okVornPmJcd1; }
  void CalcLayout() override;
  void DrawNetOutline() override;
  void DrawTrack() override;
  void DrawGrossOutline() override;
  void DrawMeterSections() override;
  void DrawNosePillar() override;
  void DimTurnout() override;
  void DimWallOffsets() override;
  void DimWidths() override;
  void DimLengths() override;
};

// Kind 10: single track, simple turnout, roadways to both sides.
class tVornJcd02 : public tVornJcd00 {
 public:
  tPoint NoseMark;   // the pillar's mark on roadway 2's side of the nose
  tPoint EndRight2;  // ends of roadway 2's walls
  tPoint EndLeft2;

  tObjectKind JcdKind() const override { return okVornPmJcd2; }
  void CalcLayout() override;
  void DrawNetOutline() override;
  void DrawTrack() override;
  void DrawGrossOutline() override;
  void DrawMeterSections() override;
  void DrawNosePillar() override;
  void DimTurnout() override;
  void DimWallOffsets() override;
  void DimWidths() override;
  void DimLengths() override;
};

// Kind 11: double track, simple turnout, single-track branch.
class tVornJcd03 : public tVornJcd01 {
 public:
  tObjectKind JcdKind() const override { return okVornPmJcd3; }
  void Draw() override;
  void CalcLayout() override;
  void DrawTrack() override;
  void DimWallOffsets() override;
};

// Kind 12: double track, simple turnout, double-track branch.
class tVornJcd04 : public tVornJcd01 {
 public:
  tObjectKind JcdKind() const override { return okVornPmJcd4; }
  void Draw() override;
  void CalcLayout() override;
  void DrawTrack() override;
  void DimWallOffsets() override;
};

// Fields of the symmetric layouts (kinds 13 to 15).
struct tJcdSymmetricFields {
  double NoseAngle = 0;  // phi; beta when there is no second curve
  tPoint MirrorE;        // E mirrored into roadway 2
  tPoint End2;           // roadway 2's track point at its end section
  tPoint EndRight2;      // ends of roadway 2's walls
  tPoint EndLeft2;
};

// Kind 13: single track, symmetric turnout.
class tVornJcd05 : public tVornJcd00, public tJcdSymmetricFields {
 public:
  tObjectKind JcdKind() const override { return okVornPmJcd5; }
  void CalcLayout() override;
  void DrawNetOutline() override;
  void DrawTrack() override;
  void DrawGrossOutline() override;
  void DrawMeterSections() override;
  void DrawNosePillar() override;
  void DimTurnout() override;
  void DimWallOffsets() override;
  void DimWidths() override;
  void DimLengths() override;
  void LabelPoints() override;  // the base's labels, then C2 and D2
};

// Kind 14: double track, symmetric turnout, single and double branch.
class tVornJcd06 : public tVornJcd05 {
 public:
  tObjectKind JcdKind() const override { return okVornPmJcd6; }
  void Draw() override;
  void CalcLayout() override;
  void DrawTrack() override;
  void DimWallOffsets() override;
};

// Kind 15: double track, no turnout, symmetric fork.
class tVornJcd07 : public tVornJcd00, public tJcdSymmetricFields {
 public:
  tObjectKind JcdKind() const override { return okVornPmJcd7; }
  void Draw() override;
  void CalcLayout() override;
  void DrawNetOutline() override;
  void DrawTrack() override;
  void DrawGrossOutline() override;
  void DrawMeterSections() override;
  void DrawNosePillar() override;
  void DimTurnout() override;  // no turnout: draws nothing, selects no pen
  void DimWallOffsets() override;
  void DimWidths() override;
  void DimLengths() override;
  void LabelPoints() override;  // the base's labels, then C2 and D2
};

// Kind 16: double track, no turnout, fork to one side.
class tVornJcd08 : public tVornJcd00 {
 public:
  tObjectKind JcdKind() const override { return okVornPmJcd8; }
  void Draw() override;
  void CalcLayout() override;
  void DrawNetOutline() override;
  void DrawTrack() override;
  void DrawGrossOutline() override;
  void DrawMeterSections() override;
  void DrawNosePillar() override;
  void DimTurnout() override;  // no turnout: draws nothing, selects no pen
  void DimWallOffsets() override;
  void DimWidths() override;
  void DimLengths() override;
};

// The refusal of the design state's junction inputs, or nothing: half-widths,
// track distance, gauge and rail type within kMaxSectionLength, the radius and
// the tail within kMaxPlanLength, the frog number within kMaxCount
// (kernel/VORNComm.h), and with WithBeta a branch angle beta between 0 and 90
// degrees and a tail angle within a full turn.
std::optional<std::string> JunctionInputRefusal(bool WithBeta);

// A length of the design (mm) that a layout divides by or draws arcs with:
// it must be more than 0, or at least 0 where ZeroAllowed (a track-centre
// distance, 0 for a single track), and within Limit.
struct tPositiveLength {
  const char* Name;
  double Value;
  bool ZeroAllowed = false;
  double Limit = kMaxPlanLength;
};
// The refusal of the first length beyond its limit ("…超出范围：…") or not
// positive, naming it with its unit and value as the edits' refusals do
// ("曲线半径R(mm)应为正数：0.000"), or nothing.
std::optional<std::string> NonPositiveRefusal(const std::vector<tPositiveLength>& Lengths);

// A new plane-junction object of the kind (9..16); nullptr for another kind.
tVornJcd00* NewPlaneJunction(int Kind);

// What a plane junction's drawing record keeps of the design state (the
// store and the redraw walk it).
const tRecordFields& PlaneJunctionRecordFields();
// The nine heights of the size table, walls and full heights, which the
// records of both junction families keep.
const tRecordFields& SectionHeightRecordFields();

// After a junction or roadway drawing: asks by gDrawnPart whether to store it
// (OK/Cancel, caption "对话框") and, on OK, stores the connection points (a
// plan) and the drawing record.  A plan whose ends cannot be linked stores
// neither.
void AskStoreDrawing(tVornJcd00& J);
