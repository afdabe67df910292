#pragma once
// Test support for the plane junctions: a device that logs every path
// operation, pen change, text, dimension and table cell in the local frame of
// the call (a dimension once, not the dimensions it is made of), and a fixture
// with the reference files of the examples (turnouts DK618-4-12 and DC618-3-12,
// standard half-widths 1-1-1 and 2-1-1), the start values of the design state
// and a sheet frame at 1:100 on the logging device.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "junction/VornJCD.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

struct JcdOp {
  enum Kind { MoveTo, LineTo, EndPath, ArcAbout, SetColor, SetPenWidth, LineMode, Text, Dim,
              TableText, TableFont };
  Kind kind = MoveTo;
  std::vector<double> args;  // local frame
  tPoint from;               // the current point before the operation
  uint8_t mode = 0;          // the segment mode before the operation
  double pen = 0;            // the pen width in force
  int color = 0;             // the colour index in force
  tPoint device;             // MoveTo / LineTo: the point after the transform
  std::string text;          // Text, TableText: the text; Dim: its kind ("offset" ...)
  std::string label;         // Dim: the text given to the dimension
};

// The null device with a log.  Path operations are kept, so the path state
// stays that of the null device.
class tJcdRecorder : public tDevNone {
 public:
  std::vector<JcdOp> ops;
  bool finite = true;  // every logged coordinate was a finite number

  void MoveTo(double X, double Y) override {
    log(JcdOp::MoveTo, {X, Y}).device = Transform(X, Y);
    tDevNone::MoveTo(X, Y);
  }
  void LineTo(double X, double Y) override {
    log(JcdOp::LineTo, {X, Y}).device = Transform(X, Y);
    tDevNone::LineTo(X, Y);
  }
  void EndPath() override {
    log(JcdOp::EndPath, {});
    tDevNone::EndPath();
  }
  void LineMode() override {
    log(JcdOp::LineMode, {});
    tDevNone::LineMode();
  }
  void ArcAbout(double A, double Cx, double Cy) override {
    log(JcdOp::ArcAbout, {A, Cx, Cy});
    tDevNone::ArcAbout(A, Cx, Cy);
  }
  void SetColor(uint8_t Index) override {
    log(JcdOp::SetColor, {double(Index)});
    tDevNone::SetColor(Index);
    color_ = Index;
  }
  void SetPenWidth(double W) override {
    log(JcdOp::SetPenWidth, {W});
    tDevNone::SetPenWidth(W);
  }
  void TextCentred(const std::string& S, double X, double Y, double W, double H) override {
    log(JcdOp::Text, {X, Y, W, H}).text = S;
    tDevNone::TextCentred(S, X, Y, W, H);
  }
  void AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                  const std::string& S) override {
    Nested d(*this, "aligned", {X1, Y1, X2, Y2, double(Kind)}, S);
    tDevNone::AlignedDim(Kind, Where, X1, Y1, X2, Y2, S);
  }
  void OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2, double Row,
                 const std::string& S) override {
    Nested d(*this, "offset", {X1, Y1, X2, Y2, Row, double(Kind)}, S);
    tDevNone::OffsetDim(Kind, Where, X1, Y1, X2, Y2, Row, S);
  }
  void RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                 double AngleDeg) override {
    Nested d(*this, "radius", {X0, Y0, R1, R2, AngleDeg}, S);
    tDevNone::RadiusDim(S, X0, Y0, R1, R2, AngleDeg);
  }
  void AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                double A2) override {
    Nested d(*this, "angle", {X0, Y0, R, A1, A2}, S);
    tDevNone::AngleDim(S, X0, Y0, R, A1, A2);
  }
  void AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                 double A2) override {
    Nested d(*this, "anglemark", {X0, Y0, R, A1, A2}, S);
    tDevNone::AngleMark(S, X0, Y0, R, A1, A2);
  }
  void SetTableFont(const std::string& FontName, double H) override {
    log(JcdOp::TableFont, {H});
    tDevNone::SetTableFont(FontName, H);
  }
  void TableText(const std::string& S, double X, double Y) override {
    log(JcdOp::TableText, {X, Y}).text = S;
    tDevNone::TableText(S, X, Y);
  }

  // The pen widths selected, in order.
  std::vector<double> PenWidths() const {
    std::vector<double> w;
    for (const JcdOp& op : ops)
      if (op.kind == JcdOp::SetPenWidth) w.push_back(op.args[0]);
    return w;
  }
  int Count(JcdOp::Kind k) const {
    int n = 0;
    for (const JcdOp& op : ops) n += op.kind == k;
    return n;
  }
  // The dimensions of one kind ("offset", "aligned", "radius", "angle",
  // "anglemark"), all or those drawn with the pen width Pen.
  std::vector<const JcdOp*> Dims(const std::string& What, double Pen = -1) const {
    std::vector<const JcdOp*> v;
    for (const JcdOp& op : ops)
      if (op.kind == JcdOp::Dim && op.text == What && (Pen < 0 || std::abs(op.pen - Pen) < 1e-9))
        v.push_back(&op);
    return v;
  }
  // The centred texts, in order, all or those drawn with the pen width Pen.
  std::vector<std::string> Texts(double Pen = -1) const {
    std::vector<std::string> v;
    for (const JcdOp& op : ops)
      if (op.kind == JcdOp::Text && (Pen < 0 || std::abs(op.pen - Pen) < 1e-9)) v.push_back(op.text);
    return v;
  }

 private:
  // Logs the outermost dimension only: the dimensions a dimension is drawn
  // with are the device's business.
  struct Nested {
    Nested(tJcdRecorder& r, const char* What, std::vector<double> Args, const std::string& S)
        : rec(r) {
      if (rec.dimDepth_++ == 0) {
        JcdOp& op = rec.log(JcdOp::Dim, std::move(Args));
        op.text = What;
        op.label = S;
      }
    }
    ~Nested() { --rec.dimDepth_; }
    tJcdRecorder& rec;
  };
  int dimDepth_ = 0;

  JcdOp& log(JcdOp::Kind k, std::vector<double> args) {
    for (double a : args) finite = finite && std::isfinite(a);
    JcdOp op;
    op.kind = k;
    op.args = std::move(args);
    op.from = GetCurrentPoint();
    op.mode = GetSegmentMode();
    op.pen = GetPenWidth();
    op.color = color_;
    ops.push_back(std::move(op));
    return ops.back();
  }
  int color_ = 0;
};

// Standard turning angles of the example inputs (degrees), as the dialog
// computes them: R 15000, xm 1600, D2 1500, C3 1200 (D3 = D2 for the
// symmetric kinds).
inline double StandardBetaDeg(int kind) {
  switch (kind) {
    case 9: case 11: return 41.676;
    case 10: return 27.426;
    case 12: return 39.624;
    case 13: return 31.874;
    case 14: return 30.201;
    case 15: return 27.177;
    default: return 33.319;
  }
}

class JunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("dc.dat", "DK618-4-12 3400 3600\r\nDC618-3-12 2800 3000\r\n");
    dir.write("jcd.dat",
              "1-1-1 1300 1500 1300 1500 1200 1400\r\n2-1-1 1300 1500 1300 1500 1200 1400\r\n");
    platform::SetWorkDir(dir.path());
    InitSharedState();
    InitLists();
    gDrawnPart = dpPlan;  // start-up leaves it as the last drawing set it
    gCurrentDevice = &dev;
    dev.Open();
    // The sheet frame: the inner frame's corner, then 1:100.
    dev.Push(25, 10, 0, 1, 1);
    gDevFrameOrigin = dev.ToDevice(0, 0);
    dev.Push(0, 0, 0, 0.01, 0.01);
    gDevPoint00 = dev.ToDevice(0, 0);
    gDevPoint11 = dev.ToDevice(1, 1);
    gScale = 0.01;
    gMainScale = 0.01;
    dev.ops.clear();
  }
  void TearDown() override {
    gCurrentDevice = nullptr;
    ClearPointList();
    ClearRecordList();
    platform::SetWorkDir("");
  }

  // The design state of a junction of the kind with the example inputs;
  // betaOffsetDeg turns the branch further (or less) than the standard angle.
  void SetUpKind(int kind, int side = 1, double betaOffsetDeg = 0, int xm = 1600) {
    gPmJcdKind = tObjectKind(kind);
    gObjectKind = gPmJcdKind;
    gJunctionType = kind - 8;
    gOpeningSide = side;
    gWidthC1 = 1300, gWidthD1 = 1500, gWidthC2 = 1300, gWidthD2 = 1500;
    gWidthC3 = 1200, gWidthD3 = (kind >= 13 && kind <= 15) ? 1500 : 1400;
    gCurveRadius = 15000;
    gTrackXm1 = (kind == 9 || kind == 10 || kind == 13) ? 0 : xm;
    gTrackGauge = 600;
    gRailType = 18;
    gTurnoutRadiusM = 12;
    if (kind == 13 || kind == 14) {
      gTurnoutKind = tkDC;
      gFrogNo = 3;
    } else {
      gTurnoutKind = tkDK;  // kinds 15 and 16 have none; whatever is chosen is ignored
      gFrogNo = 4;
    }
    const int r = gCurveRadius + ((kind == 12 || kind == 14) ? gTrackXm1 : 0);
    gDelt = double(gTailLen) / r;
    gBeta = DegToRad(StandardBetaDeg(kind) + betaOffsetDeg);
  }

  // The plan drawn as the dialog draws it: placement pushed, Prepare, Draw,
  // popped.
  std::unique_ptr<tVornJcd00> DrawPlan(int kind) {
    std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
    const double r = gScale / gMainScale;
    dev.Push(gX0, gY0, gAng0, r, gOpeningSide * r);
    j->Prepare();
    j->Draw();
    dev.Pop();
    return j;
  }

  testing_support::TempDir dir;
  testing_support::ScriptedDialogs dialogs;
  tJcdRecorder dev;
};

// The fixture with the plane-junction dialog in place: the branch angle as
// the dialog computes it (CalcBranchAngle into edtbate), the arc dimensions
// cut by its slider.
class JunctionDialogTest : public JunctionTest {
 protected:
  void SetUp() override {
    JunctionTest::SetUp();
    gDlgPmJcd = &dlg;
  }
  void TearDown() override {
    gDlgPmJcd = nullptr;
    JunctionTest::TearDown();
  }
  // The example inputs with R 20000 and the dialog's branch angle (kind 9:
  // 36.207 degrees).
  void SetUpDesigned(int kind, int side = 1) {
    SetUpKind(kind, side);
    gCurveRadius = 20000;
    CalcBranchAngle(dlg.edtbate);
  }
  TDlgPmJcd dlg;
};

inline void ExpectNear(const tPoint& p, double x, double y, double tol = 0.5) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}
