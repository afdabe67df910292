#pragma once
// VornSupt: the section drawing classes.
//
// A roadway cross-section is drawn by an object of the class of its support
// kind (NewSectionObject).  The section design dialog makes it the current
// drawing object, takes what the drawing needs into the design state
// (gHolePara, gSecDrawInputs), pushes the placement (insertion point, floor
// direction, scale relative to the main drawing) and calls Draw; the object
// draws the content layers chosen in gLayerSet, in a fixed order
// (DrawLayers), from the section state of section/SecPara.h and
// gSecDrawInputs, and never touches a control.  The classes keep no data of
// their own; the only per-object values are the rough-line settings of
// tGraphObj, which DrawLayers sets.
//
// Section frame: x across the roadway, 0 on the design axis, right positive;
// y up, 0 on the floor line; millimetres of the real roadway; angles in
// radians, counter-clockwise from +x.
//
// The tree, with the kinds drawn (support kind in brackets):
//
//   tVornSec_X                    root: the layer dispatch and the layers all kinds share
//     tVornSec_BA                 without steel sets: adds the arch, lining and bolt slots
//       tVornArch_BA              arch roofs
//         tVornSMC_B (1)          semicircular arch, bare
//           tVornSMC_A (2)          ... with bolts and shotcrete
//         tVornC3_B (4)           three-centred arch, bare
//           tVornC3_A (5)           ... with bolts and shotcrete
//         tVornARC_B (7)          segmental arch, bare
//           tVornARC_A (8)          ... with bolts and shotcrete
//       tVornTV_B (11)            right trapezoid (vertical walls, inclined roof), bare
//         tVornTV_A (12)            ... with rock bolts
//     tVornSec_UI                 with steel sets
//       tVornArch_U               yielding U-steel arches of 3, 4 or 5 pieces
//         tVornSMC_U (3), tVornC3_U (6)
//       tVornTX_I                 trapezoids with I-beam sets
//         tVornTF_I (10), tVornTS_I (9)
//
// Kind 13 (cable bolts) has no drawing class.  Kind 9 is computed as kind 10
// and draws kind 10's outline and I-beam set.
//
// Each class declares the operations it gives a body of its own.  The tree,
// NewSectionObject, Draw, DrawLayers and the operations that only call others
// are in VornSupt.cpp; the bodies by concern in VornSuptOutline.cpp (outlines
// and the net contour), VornSuptSupport.cpp (linings, bolts, steel sets),
// VornSuptHoles.cpp (the blast-hole layout) and VornSuptFacilities.cpp
// (dimensions, centre and haunch lines, ditch, track, ballast, hooks, the
// junction's small sections, conveyor).
//
// What the blast-hole layout drew, each ring's count per side, is left in
// gDrawnHoles for the dialog to show.

#include <array>
#include <optional>
#include <string>

#include "kernel/VornGrph.h"

namespace platform {
class TEdit;
}  // namespace platform

// What a section drawing takes besides the section records: the views of
// the blast-hole layout and the facilities, as the design dialog holds them
// (the control each comes from in brackets; the fixed defaults are the
// dialog's).
// The draw command fills it before each drawing; the drawing only reads it.
// None before the first: without them the blast-hole layout and the
// facility layers draw nothing.
struct TSecDrawInputs {
  // --- the blast-hole layout (the depths, offsets and cut are in gHolePara)
  bool CentreHole = false;  // the centre hole drawn, number 1 (spdCut00)
  int CentreDelay = 0;      // its delay number; 0 leaves it empty, grey (spnCut00)
  bool SideView = false;    // 侧视图 (CheckBox2)
  bool PlanView = false;    // 俯视图 (CheckBox3)
  int SideViewShift = 0;    // paper millimetres added to the side view's x (spnLeftLook 右移)
  int PlanViewShift = 0;    // paper millimetres added to the plan view's y (spnOverLook 下移)

  // --- ditch (whole millimetres)
  int DitchSite = 0;   // 0 left wall, 1 right wall (rdoDitchSite)
  int DitchShape = 0;  // 0 矩形有盖, 1 矩形无盖, 2 梯形简易 (rdoDitchShape)
  int DitchX = 0;      // from its wall (edtDitchX)
  int DitchY = 200;    // top above the floor line (edtDitchY)
  int DitchH = 500;    // depth (edtDitchH)
  int DitchW = 400;    // inner width (edtDitchW)

  // --- track and ballast
  int RailType = 15;       // kg/m (cboStyle)
  int Gauge = 600;         // (cboDist)
  int TrackSite = 0;       // 0 left, 1 right, 2 two tracks (rdoTrackSite)
  double TrackX = 0;       // from the centre line (edtTrackX)
  double TrackDS = 2000;   // centre distance of two tracks (edtTrackDS)
  int Sleeper = 1;         // 0 wood, 1 concrete (rdoTrackCrosstie)
  double TrackH = 360;     // rail top above the floor line (edtTrackH)
  double CarH = 1500;      // locomotive height above the rail top (edtTrackCarH)
  double CarW = 1060;      // locomotive width (edtTrackCarW)
  double WireH = 2000;     // trolley wire above the rail top (edtTrackWireH)
  double Ballast = 0;      // ballast thickness (edtStoneH0)
  bool Concrete = false;   // the bolted right trapezoid filled with concrete (chkConc)

  // --- cable hooks
  int HookSite = 1;       // 0 left wall, 1 right wall (rdoHookSite)
  double HookY = 2000;    // the top hook's height (edtHookY)
  int HookCount = 5;      // (spnHookCount)
  double HookD = 50;      // hook diameter (edtHook2R)

  // --- conveyor
  int ConveyorShape = 0;     // 一型 .. 四型 (rdoTransShape)
  double ConveyorX = -200;   // its centre (edtTransX)
  double ConveyorW = 1540;   // (edtTransW)
  double ConveyorH = 1250;   // (edtTransH)

  // --- the junction's small sections
  double MainWidth = 0;  // the main roadway's net width (edtB1)
  struct TBranch {
    double B = 0, WholeH = 0, CosB = 0, Dr = 0, Dl = 0;  // width, full height, projection, sockets
  };
  TBranch Branch2;  // after the fork, at the right wall (pnlJCDDM2)
  TBranch Branch3;  // the branch, at the left wall (pnlJCDDM3)
};
extern std::optional<TSecDrawInputs> gSecDrawInputs;

// What the facility layers on cannot draw from In (a track whose sleepers
// would hang above the ballast), as the one message of the draw command;
// nothing when they can.  Changes nothing.
std::optional<std::string> FacilityRefusal(const TSecDrawInputs& In);

// The holes a drawing of the blast-hole layout drew on each side of each
// ring, [ring - 1][THoleSide]; Drawn once a layout has been drawn since
// ClearDrawnHoles.
struct TDrawnHoleCounts {
  bool Drawn = false;
  std::array<std::array<int, 4>, 4> Ring{};
};
extern TDrawnHoleCounts gDrawnHoles;
inline void ClearDrawnHoles() { gDrawnHoles = {}; }

// --- state of the blast-hole drawing (rewritten by every drawing)
extern int gHoleNo;           // the running hole number
extern double gSideViewX;     // x of the side view's hole-bottom line
extern double gPlanViewY;     // y of the plan view's hole-bottom line
// Centre and central angle of the top arc of the ring drawn last (kinds 7,
// 8; for a ring whose top lies on the crown arc, that arc between its walls).
extern double gRingArcCenterX, gRingArcCenterY, gRingArcAngle;
// The spacing factor of the ballast stones, set by the ballast layer (1 at
// start).
extern double gBallastHatchSpacing;

// One ring of blast holes as it is drawn: its counts per side, its top (arc
// lengths and radii by shape, as the ring layout of section/SecHoles.h gives
// them) and its corners P1 right bottom, P2 right top, P3 left top, P4 left
// bottom.
struct TPerimeterRing {
  int Ring = 1;  // 1 perimeter holes, 2..4 the inner rings
  int HolesTop = 0, HolesRt = 0, HolesLt = 0, HolesBtm = 0;
  double TopLength = 0, TopRadius = 0, SmallRadius = 0, BigArcLength = 0, SmallArcLength = 0;
  tPoint P1, P2, P3, P4;
  double ToBTop = 0;  // the ring's distance from the roof
};
// Ring 1..4 of gHolePara and gSecPara.RingPt.
TPerimeterRing PerimeterRingOf(int Ring);

// The numbers a drawing of the blast-hole layout gives the holes of the
// records as they stand (gHolePara's counts and cut pattern, the rings laid
// out in gSecPara), with the centre hole drawn or not.  Draws nothing.
struct TDrawnHoleNumbers;
TDrawnHoleNumbers DrawnHoleNumbers(bool CentreHole);

// The object of the support kind's class (1..12); nullptr for kind 13 and
// for a number that is no kind.  The caller owns it.
tGraphObj* NewSectionObject(int Kind);

class tVornSec_X : public tGraphObj {
 public:
  // Draws the chosen layers.  The caller has set colour 7 and pen 0.2 and
  // pushed the placement; Draw pushes nothing.
  void Draw() override;

  // --- operations of the family, in slot order ---
  // Sets the rough-line settings from the support thickness Az, then runs the
  // operation of each layer of gLayerSet in the fixed order, with the pen
  // width set to 0 before each layer and once more at the end.  Not
  // overridden.
  virtual void DrawLayers();
  virtual void DrawCutHoles();           // the cut holes of the blast-hole layout
  virtual void DrawExcavationOutline();  // layer 0: nothing here
  virtual void DrawBlastHoleLayout();    // layer 1
  virtual void DrawMainSupport();        // layer 2: nothing here
  virtual void DrawRoofMesh();           // layer 3: nothing here
  virtual void DrawSideMesh();           // layer 4: nothing here
  virtual void DrawProps();              // layer 5: nothing here
  virtual void DrawOuterDimensions();    // layer 6
  virtual void DrawInnerDimensions();    // layer 7: nothing here
  virtual void DrawCenterLine(double X);  // layer 8, at x = X
  virtual void DrawHaunchLine(double Y);  // layer 9, at height Y
  // The net roof at X: its height and the angle of its normal.  Here: a
  // semicircular roof.
  virtual void RoofAt(double X, double& Y, double& Angle);
  // The net walls at height Y: their x and the angles of their normals.
  // Here: walls under a semicircular roof.
  virtual void SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight);

  // --- the blast-hole layout (VornSuptHoles.cpp) ---
  // The holes of one ring, right wall upwards, roof from right to left, left
  // wall downwards, floor from left to right; returns the number drawn on
  // each side, by THoleSide (0 for a side skipped).
  std::array<int, 4> DrawPerimeterRing(const TPerimeterRing& Ring);
  // One hole: a circle of radius 25 and its number beside it.
  static void DrawHole(double X, double Y);
  // gHoleNo + 1, as text.
  static std::string NextHoleLabel();
  // Writes Count into the edit when the edit's number differs (none without
  // an edit).  The dialog shows the counts with it after a drawing; its body
  // is with the dialog's draw command, the drawing touches no edit.
  static void ShowHoleCount(int Count, platform::TEdit* Edit);

  // --- the facility layers, the same for every kind ---
  void DrawDitch();             // layer 10
  void DrawPipes();             // layer 12: draws nothing
  void DrawLamps();             // layer 13: draws nothing
  void DrawTrack();             // layer 14
  void DrawCableHooks();        // layer 17
  void DrawJunctionSections();  // layer 18
  void DrawConveyor();          // layer 15
  void DrawBallastAndFloor();   // layer 11, drawn last
};

class tVornSec_BA : public tVornSec_X {
 public:
  // Arch outline from four values; no body here and never called.
  virtual void DrawArchOutline(double A, double B, double C, double D);
  virtual void DrawLining();  // no body here
  virtual void Reserved1();   // never called
  virtual void Reserved2();   // never called
  virtual void DrawBolts();   // no body here
};

class tVornArch_BA : public tVornSec_BA {};

class tVornSMC_B : public tVornArch_BA {
 public:
  void DrawExcavationOutline() override;  // the semicircle
  void DrawMainSupport() override;        // the excavation outline again
  void DrawInnerDimensions() override;    // the arch radius
};

class tVornSMC_A : public tVornSMC_B {
 public:
  void DrawMainSupport() override;  // DrawLining, then DrawBolts
  void DrawLining() override;       // shotcrete
  void DrawBolts() override;
};

class tVornC3_B : public tVornArch_BA {
 public:
  void DrawExcavationOutline() override;  // the three-centred arch
  void DrawMainSupport() override;        // the excavation outline again
  void DrawInnerDimensions() override;    // crown and side radii
  void RoofAt(double X, double& Y, double& Angle) override;
  void SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) override;
};

class tVornC3_A : public tVornC3_B {
 public:
  void DrawMainSupport() override;  // DrawLining, then DrawBolts
  void DrawLining() override;       // shotcrete
  void DrawBolts() override;
};

class tVornARC_B : public tVornArch_BA {
 public:
  void DrawExcavationOutline() override;  // the segmental arch
  void DrawMainSupport() override;        // the excavation outline again
};

class tVornARC_A : public tVornARC_B {
 public:
  void DrawMainSupport() override;  // DrawLining, then DrawBolts
  void DrawLining() override;       // shotcrete
  void DrawBolts() override;
};

class tVornTV_B : public tVornSec_BA {
 public:
  void DrawExcavationOutline() override;  // walls and the straight sloping roof
  void DrawMainSupport() override;        // the excavation outline again
  void RoofAt(double X, double& Y, double& Angle) override;
  void SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) override;
};

class tVornTV_A : public tVornTV_B {
 public:
  void DrawMainSupport() override;  // DrawBolts, then DrawLining
  void DrawLining() override;
  void DrawBolts() override;        // rock bolts with bearing plates
  // One rock bolt with its bearing plate, standing at (X, Y) on the contour
  // along Angle (into the rock), the rod turned by Tilt.  Current pen.
  static void DrawRockBolt(double X, double Y, double Angle, double Tilt);
};

class tVornSec_UI : public tVornSec_X {};

class tVornArch_U : public tVornSec_UI {
 public:
  void DrawMainSupport() override;  // the U-steel set with its backing
  // The inner face of the set.
  void SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) override;

  // The pieces of the set (two legs, one to three crown pieces), the rough
  // rock surface around it, and the backing boards on its outer face.
  void DrawUSteelFrame();
  void DrawUSteelOutline();
  void DrawBackingBoards();
};

class tVornSMC_U : public tVornArch_U {
 public:
  void DrawExcavationOutline() override;  // the semicircle
};

class tVornC3_U : public tVornArch_U {
 public:
  void DrawExcavationOutline() override;  // the three-centred arch
  void DrawInnerDimensions() override;    // crown and side radii
  void RoofAt(double X, double& Y, double& Angle) override;
};

class tVornTX_I : public tVornSec_UI {
 public:
  void RoofAt(double X, double& Y, double& Angle) override;  // the inclined beam
  void SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) override;

 protected:
  // The trapezoid outline and the I-beam set, which kinds 9 and 10 share.
  void DrawTrapezoidOutline();
  void DrawIBeamSet();
};

class tVornTF_I : public tVornTX_I {
 public:
  void DrawExcavationOutline() override;  // DrawTrapezoidOutline
  void DrawMainSupport() override;        // DrawIBeamSet
};

class tVornTS_I : public tVornTX_I {
 public:
  void DrawExcavationOutline() override;  // as kind 10
  void DrawMainSupport() override;        // as kind 10
};
