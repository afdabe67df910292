#pragma once
// Test support for the inclined junctions: a device that logs the path
// operations, pens, circles, texts and dimensions in the local frame of the
// call (dimensions are logged, not drawn), and a fixture with the example
// inputs: turnout DK624-4-12 (a 3462, b 3588) for both turnouts, beta 20
// degrees, xm 1600 for the double track, Rp = Rsg = Rsd = 12000, id 0.011,
// ig 0.009, every roadway C 1200 and D 1400, the typed turning angle of kind
// 18 30 degrees; the dialog computes the angles, and a sheet frame at 1:100
// stands on the logging device.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "incline/VornXm.h"
#include "incline/XmJcd.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "support/LargeSectionHooks.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

struct XmOp {
  enum Kind {
    MoveTo, LineTo, EndPath, ArcMode, ArcThrough, LineMode, Forward,
    SetColor, SetPenWidth, Circle, Text, TableText, Dim
  };
  Kind kind = MoveTo;
  std::vector<double> args;  // local frame
  std::string text;          // a text, or a dimension's own text
  std::string what;          // a dimension's operation
  double pen = 0;            // the pen width in force
  int color = 0;             // the colour index in force
  double tableHeight = 0;    // TableText: the table font height asked for
};

class tXmRecorder : public tDevNone {
 public:
  std::vector<XmOp> ops;
  bool finite = true;  // every logged coordinate was a finite number

  void MoveTo(double X, double Y) override {
    log(XmOp::MoveTo, {X, Y});
    tDevNone::MoveTo(X, Y);
  }
  void LineTo(double X, double Y) override {
    log(XmOp::LineTo, {X, Y});
    tDevNone::LineTo(X, Y);
  }
  void EndPath() override {
    log(XmOp::EndPath, {});
    tDevNone::EndPath();
  }
  void ArcMode() override {
    log(XmOp::ArcMode, {});
    tDevNone::ArcMode();
  }
  // The middle point of an arc drawn with Arc.
  void SetArcSecondPoint(double X, double Y) override {
    log(XmOp::ArcThrough, {X, Y});
    tDevNone::SetArcSecondPoint(X, Y);
  }
  void LineMode() override {
    log(XmOp::LineMode, {});
    tDevNone::LineMode();
  }
  void Forward(double D) override {
    log(XmOp::Forward, {D});
    tDevNone::Forward(D);
  }
  void SetColor(uint8_t Index) override {
    log(XmOp::SetColor, {double(Index)});
    tDevNone::SetColor(Index);
    color_ = Index;
  }
  void SetPenWidth(double W) override {
    log(XmOp::SetPenWidth, {W});
    tDevNone::SetPenWidth(W);
  }
  void Circle(double X, double Y, double R) override { log(XmOp::Circle, {X, Y, R}); }
  void TextCentred(const std::string& S, double X, double Y, double W, double H) override {
    log(XmOp::Text, {X, Y, W, H}).text = S;
  }
  void Text(const std::string& S, int J, double X, double Y, double W, double H, double Reserved,
            double A) override {
    log(XmOp::Text, {X, Y, W, H, A}).text = S;
  }
  void SetTableFont(const std::string& FontName, double H) override {
    tDevNone::SetTableFont(FontName, H);
    if (H > 0) tableHeight_ = H;
  }
  void TableText(const std::string& S, double X, double Y) override {
    XmOp& op = log(XmOp::TableText, {X, Y});
    op.text = S;
    op.tableHeight = tableHeight_;
  }
  void OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2, double Row,
                 const std::string& S) override {
    dim("offset", S, {X1, Y1, X2, Y2, Row, double(Kind)});
  }
  void AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                  const std::string& S) override {
    dim("aligned", S, {X1, Y1, X2, Y2});
  }
  void RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                 double AngleDeg) override {
    dim("radius", S, {X0, Y0, R1, R2, AngleDeg});
  }
  void AngleDim(const std::string& S, double X0, double Y0, double R, double A1, double A2) override {
    dim("angle", S, {X0, Y0, R, A1, A2});
  }
  void ArcLengthDim(int Kind, const std::string& S, double X0, double Y0, double R, double A1,
                    double A2, double Row) override {
    dim("arclength", S, {X0, Y0, R, A1, A2, Row});
  }
  void AngleMark(const std::string& S, double X0, double Y0, double R, double A1, double A2) override {
    dim("anglemark", S, {X0, Y0, R, A1, A2});
  }

  // The texts written (centred, placed and table texts), in order.
  std::vector<std::string> Texts(XmOp::Kind k = XmOp::Text) const {
    std::vector<std::string> v;
    for (const XmOp& op : ops)
      if (op.kind == k) v.push_back(op.text);
    return v;
  }
  // The dimensions of one operation.
  std::vector<XmOp> Dims(const std::string& what) const {
    std::vector<XmOp> v;
    for (const XmOp& op : ops)
      if (op.kind == XmOp::Dim && op.what == what) v.push_back(op);
    return v;
  }
  const XmOp* FindText(const std::string& s) const {
    for (const XmOp& op : ops)
      if ((op.kind == XmOp::Text || op.kind == XmOp::TableText || op.kind == XmOp::Dim) && op.text == s)
        return &op;
    return nullptr;
  }
  int Count(XmOp::Kind k) const {
    int n = 0;
    for (const XmOp& op : ops) n += op.kind == k;
    return n;
  }
  int Drawn() const { return Count(XmOp::LineTo) + Count(XmOp::Circle) + Count(XmOp::Text) + Count(XmOp::TableText) + Count(XmOp::Dim); }

 private:
  XmOp& log(XmOp::Kind k, std::vector<double> args) {
    for (double a : args) finite = finite && std::isfinite(a);
    XmOp op;
    op.kind = k;
    op.args = std::move(args);
    op.pen = GetPenWidth();
    op.color = color_;
    ops.push_back(std::move(op));
    return ops.back();
  }
  void dim(const char* what, const std::string& S, std::vector<double> args) {
    XmOp& op = log(XmOp::Dim, std::move(args));
    op.what = what;
    op.text = S;
  }
  int color_ = 0;
  double tableHeight_ = 0;
};

class InclinedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("dc.dat", "DK624-4-12 3462 3588\r\n");
    platform::SetWorkDir(dir.path());
    InitSharedState();
    InitLists();
    testing_support::InstallLargeSectionHooks(gDlgXmjcd);
    gDlgXmjcd = dlg.get();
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
    delete gCurrentObject;
    gCurrentObject = nullptr;
    gCurrentDevice = nullptr;
    gDlgXmjcd = nullptr;
    ResetHooks();
    ClearPointList();
    ClearRecordList();
    platform::SetWorkDir("");
  }

  // The design state of the example junction of the kind, the angles as the
  // dialog computes them.
  void SetUpKind(int kind, int side = 1) {
    gObjectKind = tObjectKind(kind);
    gXmJcdKind = gObjectKind;
    gOpeningSide = side;
    gWidthC1 = gWidthC2 = gWidthC3 = 1200;
    gWidthD1 = gWidthD2 = gWidthD3 = 1400;
    gXmTrackXm = (kind == 19 || kind == 20) ? 1600 : 0;
    if (kind == 18) gXmTheta2 = DegToRad(30);
    dlg->calculate();
  }

  // The plan drawn as the dialog draws it: placement pushed, Prepare, Draw,
  // popped.
  std::unique_ptr<tVornxmJcd00> DrawPlan(int kind) {
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    const double r = gScale / gMainScale;
    dev.Push(gX0, gY0, gAng0, r, gOpeningSide * r);
    j->Prepare();
    j->Draw();
    dev.Pop();
    return j;
  }
  // The gradient profile or the elevation table, at the profile scale.
  std::unique_ptr<tVornxmJcd00> DrawProfilePart(int kind, bool table) {
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    const double p = 1 / gMainScale;
    dev.Push(0, 0, 0, p, p);
    j->CalcLayout();
    j->AfterCalc();
    if (table)
      j->DrawElevationTable();
    else
      j->DrawGradientProfile();
    dev.Pop();
    return j;
  }
  // The layout alone.
  std::unique_ptr<tVornxmJcd00> Layout(int kind) {
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    j->CalcLayout();
    j->AfterCalc();
    return j;
  }

  testing_support::TempDir dir;
  testing_support::ScriptedDialogs dialogs;
  std::unique_ptr<TDlgXmjcd> dlg = std::make_unique<TDlgXmjcd>();
  tXmRecorder dev;
};

inline void ExpectNear(const tPoint& p, double x, double y, double tol = 0.01) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}
