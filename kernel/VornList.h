#pragma once
// The connection-point and drawing-record lists.
//
// The connection-point list holds the roadway ends of every junction or
// roadway the user chose to store, so that a later design can be joined on at
// one of them.  The drawing-record list holds one record per stored drawing,
// with everything needed to draw it again when the frame dialog redraws the
// sheet.  Both are singly linked, newest first, headed by gPointList and
// gRecordList (VORNComm.h), and live in memory only, as long as the program
// runs.  The lists own their entries.

#include <cstdint>
#include <functional>
#include <vector>

#include "kernel/VORNComm.h"

// One roadway end.  C is the half-width to the right-hand wall, D to the
// left-hand wall, seen along Alf (the direction leaving the drawn roadway).
struct ConnPoint {
  double X = 0, Y = 0;  // track centre, design mm of the main drawing
  double Alf = 0;       // radians
  int C = 0;            // mm
  int M = 0;            // track-centre distance xm, 0 for a single track
  int D = 0;            // mm
  int Z = 0;            // support thickness, mm
  ConnPoint* Next = nullptr;  // the next older point
};

// One stored drawing.  The common part comes first, then the fields that only
// some kinds set; a record is created cleared, so a field that the drawing's
// kind does not set holds 0.
struct DrawingRecord {
  // --- common part
  double X0 = 0, Y0 = 0;  // gX0, gY0
  double Azimuth = 0;     // gAng0
  tPlanLayerSet Layers = 0;
  int C1 = 0, Xm1 = 0, D1 = 0, Z1 = 0;
  int C2 = 0, Xm2 = 0, D2 = 0, Z2 = 0;
  int C3 = 0, Xm3 = 0, D3 = 0, Z3 = 0;
  int Side = 0;  // gOpeningSide
  int R = 0;     // gCurveRadius (inclined junctions: gXmRp)
  int Rail = 0, FrogNo = 0, CurveNo = 0;
  int Gauge = 0;  // the track gauge the turnout was looked up with (kinds 5 to 20)
  double Angle = 0;  // gBeta, gArcTheta or gInclineBeta by kind
  bool ExtensionOn = false;  // gExtensionOn: the roadways drawn beyond their ends
  // gMainScale: the scale of the sheet the drawing was stored on.  Kept for
  // the sheet's next frame, never restored (a redraw draws at the scale the
  // frame dialog shows).
  double MainScale = 0;
  DrawingRecord* Next = nullptr;  // the next older record
  tObjectKind Kind = okNoneGraph;

  // --- kinds 3, 4: straight roadway without a turnout
  double Length = 0;  // gRoadLength

  // --- kinds 5, 6, 7: straight roadway with a turnout
  ::TurnoutKind TurnoutKind = tkNone;
  int CrossoverCode = 0;  // gCrossoverSpacing

  // --- kind 8: curved roadway
  int TrackCount = 0;  // gArcTrackCount: one or two tracks

  // --- kinds 9 to 20: plane and inclined junctions
  int Zj = 0;  // gSupportZj
  DrawnPart Part = dpPlan;
  int H1 = 0, H2 = 0, H3 = 0, HTn = 0;  // wall heights
  // Full heights of the three roadways and of the large sections TN and TW
  // (the size table's).
  int FullH1 = 0, FullH2 = 0, FullH3 = 0, FullHTN = 0, FullHTW = 0;
  double TargetX = 0, TargetY = 0;       // gLabelTarget

  // --- kinds 17 to 20: inclined junctions
  int Rail2 = 0, FrogNo2 = 0, CurveNo2 = 0;  // turnout 2
  double Theta2 = 0;                          // gXmTheta2
  int Rp = 0, Rsg = 0, Rsd = 0;
  double Id = 0, Ig = 0;  // storage-track grades
  double ProfileScale = 0;

  // Field by field, the link included.
  friend bool operator==(const DrawingRecord&, const DrawingRecord&) = default;
};

// One field of a drawing record and the design-state variable it keeps.
// Storing a drawing copies each variable of its kind's list into its field;
// the frame dialog's redraw walks the same list back, so what is stored and
// what is restored cannot drift apart.  A row may work one way only (a value
// derived on storing, a second variable set on restoring).
class tRecordField {
 public:
  enum tWay { kBoth, kStoreOnly, kRestoreOnly };

  template <class F, class V>
  tRecordField(F DrawingRecord::*Field, V* Variable, tWay Way = kBoth) {
    if (Way != kRestoreOnly)
      store_ = [Field, Variable](DrawingRecord& R) { R.*Field = static_cast<F>(*Variable); };
    if (Way != kStoreOnly)
      restore_ = [Field, Variable](const DrawingRecord& R) { *Variable = static_cast<V>(R.*Field); };
  }
  // A field stored from a value the drawing derives (restored by nothing).
  template <class F>
  tRecordField(F DrawingRecord::*Field, std::function<F()> Value) {
    store_ = [Field, Value = std::move(Value)](DrawingRecord& R) { R.*Field = Value(); };
  }

  void Store(DrawingRecord& R) const {
    if (store_) store_(R);
  }
  void Restore(const DrawingRecord& R) const {
    if (restore_) restore_(R);
  }

 private:
  std::function<void(DrawingRecord&)> store_;
  std::function<void(const DrawingRecord&)> restore_;
};
using tRecordFields = std::vector<tRecordField>;

// The rows every kind shares: insertion point, azimuth, plan layers, the
// extension switch, roadway 1's half-widths, track-centre distance and
// support, and the main scale the drawing was stored at.
const tRecordFields& PlacementRecordFields();

// A new record at the head of gRecordList, filled by the list.
DrawingRecord* StoreFields(const tRecordFields& Fields);
// The design state back from a record, row by row.
void RestoreFields(const DrawingRecord& R, const tRecordFields& Fields);

// The record being replayed by the frame dialog's redraw.
extern DrawingRecord* gRecordCursor;

// Start-up step 2: both lists empty.
void InitLists();

// A new point at the head of gPointList.
ConnPoint* AddPoint(int C, int M, int D, double X, double Y, double Alf, int Z);

// The newest point whose X and Y each differ from the given ones by less than
// Tol.  None found: shows "附近没有连接点！" and returns nullptr.
ConnPoint* FindPoint(double X, double Y, double Tol);

// Shows the points one at a time, newest first, until the user answers No.
void ShowPoints();

// A new cleared record at the head of gRecordList, for the caller to fill.
DrawingRecord* AddRecord();

// Free every point or record and leave the list empty.  Clearing the points
// also forgets gCapturedPoint, clearing the records gRecordCursor, so that
// nothing refers to a freed entry.
void ClearPointList();
void ClearRecordList();
