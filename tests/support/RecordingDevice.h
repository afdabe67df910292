#pragma once
// The device of the drawing tests: it draws as the kernel's devices do and
// logs what it is asked for.
//
//   RecordingDevice dev;                           // maps as the null device
//   RecordingDevice probe{DeviceMapping::Surface}; // maps as the screen, onto `canvas`
//   dev.Open();
//   ... draw ...
//   dev.ops        the path operations (MoveTo, LineTo, EndPath, LineMode,
//                  ArcAbout), pens and colours, centred texts, the aligned,
//                  offset, radius and angle dimensions and angle marks, the
//                  table fonts and texts, the TextFont texts (J, X, Y, W, H,
//                  angle; sheet: the point), in the local frame of the call, each
//                  with the point, segment mode, pen and colour before it; a
//                  dimension once, not the dimensions it is drawn with
//   dev.segments   each straight segment the path machine draws, in the local
//                  frame and through the transform stack, with its pen
//   dev.texts      each Text call;  dev.cells, each table text with the table
//                  font height given;  dev.fonts, the table font names given;
//                  dev.stones, the stones drawn
//
// On the null device's mapping the base level is the sheet: what passes the
// transform stack is in sheet millimetres, and nothing is drawn.  On the
// surface the device maps as the screen does, y turned downwards on a surface
// kSurfaceHeight high, and draws on `canvas`.

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "platform/RecordingCanvas.h"

namespace testing_support {

enum class DeviceMapping { Sheet, Surface };

struct DrawOp {
  enum Kind { MoveTo, LineTo, EndPath, ArcAbout, SetColor, SetPenWidth, LineMode, TextCentred,
              AlignedDim, OffsetDim, RadiusDim, AngleDim, AngleMark, TableFont, TableText, TextFont };
  Kind kind = MoveTo;
  std::vector<double> args;  // local frame
  tPoint from;               // the current point before the operation
  uint8_t mode = 0;          // the segment mode before the operation
  double pen = 0;            // the pen width in force
  int color = 0;             // the colour index in force
  tPoint sheet;              // MoveTo / LineTo / TextFont: the point through the transform stack
  double direction = 0;      // LineTo: the path's direction after it
  std::string text;          // the text written, the dimension's text, the table font's name

  bool IsDimension() const { return kind >= AlignedDim && kind <= AngleMark; }
};

struct DrawnSegment {
  tPoint from, to;            // local frame
  tPoint sheetFrom, sheetTo;  // through the transform stack
  double pen;
};

struct DrawnText {
  std::string text;
  int J;
  double x, y, w, h, angle;
};

struct TableCell {
  std::string text;
  tPoint at;      // through the transform stack
  double height;  // the table font height last given
};

class RecordingDevice : public tDevNone {
 public:
  static constexpr double kSurfaceHeight = 1000;

  explicit RecordingDevice(DeviceMapping mapping = DeviceMapping::Sheet) : mapping_(mapping) {
    if (mapping_ == DeviceMapping::Surface) fCanvas = &canvas;
  }

  tPoint ToDevice(double X, double Y) override {
    if (mapping_ == DeviceMapping::Sheet) return tDevNone::ToDevice(X, Y);
    const tPoint p = Transform(X, Y);
    return {p.x, kSurfaceHeight - p.y};
  }
  tPixel ToDevicePixel(double X, double Y) override {
    if (mapping_ == DeviceMapping::Sheet) return tDevNone::ToDevicePixel(X, Y);
    const tPoint p = ToDevice(X, Y);
    return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
  }

  void MoveTo(double X, double Y) override {
    log(DrawOp::MoveTo, {X, Y}).sheet = Transform(X, Y);
    tDevNone::MoveTo(X, Y);
  }
  void LineTo(double X, double Y) override {
    log(DrawOp::LineTo, {X, Y}).sheet = Transform(X, Y);
    const std::size_t at = ops.size() - 1;
    tDevNone::LineTo(X, Y);
    ops[at].direction = GetDirection();
  }
  void EndPath() override {
    log(DrawOp::EndPath, {});
    tDevNone::EndPath();
  }
  void LineMode() override {
    log(DrawOp::LineMode, {});
    tDevNone::LineMode();
  }
  void ArcAbout(double A, double Cx, double Cy) override {
    log(DrawOp::ArcAbout, {A, Cx, Cy});
    tDevNone::ArcAbout(A, Cx, Cy);
  }
  void SetColor(uint8_t Index) override {
    log(DrawOp::SetColor, {double(Index)});
    tDevNone::SetColor(Index);
    color_ = Index;
  }
  void SetPenWidth(double W) override {
    log(DrawOp::SetPenWidth, {W});
    tDevNone::SetPenWidth(W);
  }
  void TextCentred(const std::string& S, double X, double Y, double W, double H) override {
    log(DrawOp::TextCentred, {X, Y, W, H}).text = S;
    tDevNone::TextCentred(S, X, Y, W, H);
  }
  void AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                  const std::string& S) override {
    Dimension d(*this, DrawOp::AlignedDim, {X1, Y1, X2, Y2}, S);
    tDevNone::AlignedDim(Kind, Where, X1, Y1, X2, Y2, S);
  }
  void OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2, double Row,
                 const std::string& S) override {
    Dimension d(*this, DrawOp::OffsetDim, {X1, Y1, X2, Y2, Row}, S);
    tDevNone::OffsetDim(Kind, Where, X1, Y1, X2, Y2, Row, S);
  }
  void RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                 double AngleDeg) override {
    Dimension d(*this, DrawOp::RadiusDim, {X0, Y0, R1, R2, AngleDeg}, S);
    tDevNone::RadiusDim(S, X0, Y0, R1, R2, AngleDeg);
  }
  void AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                double A2) override {
    Dimension d(*this, DrawOp::AngleDim, {X0, Y0, R, A1, A2}, S);
    tDevNone::AngleDim(S, X0, Y0, R, A1, A2);
  }
  void AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                 double A2) override {
    Dimension d(*this, DrawOp::AngleMark, {X0, Y0, R, A1, A2}, S);
    tDevNone::AngleMark(S, X0, Y0, R, A1, A2);
  }

  void DrawLineSegment() override {
    segments.push_back({fCurPoint, fSegEnd, Transform(fCurPoint.x, fCurPoint.y),
                        Transform(fSegEnd.x, fSegEnd.y), GetPenWidth()});
    tDevNone::DrawLineSegment();
  }
  void Text(const std::string& S, int J, double X, double Y, double W, double H, double Reserved,
            double A) override {
    texts.push_back({S, J, X, Y, W, H, A});
    tDevNone::Text(S, J, X, Y, W, H, Reserved, A);
  }
  void TextFont(const std::string& S, const std::string& FontName, int J, double X, double Y, double W,
                double H, double Reserved, double A) override {
    DrawOp& op = log(DrawOp::TextFont, {double(J), X, Y, W, H, A});
    op.text = S;
    op.sheet = Transform(X, Y);
    tDevNone::TextFont(S, FontName, J, X, Y, W, H, Reserved, A);
  }
  void SetTableFont(const std::string& FontName, double H) override {
    log(DrawOp::TableFont, {H}).text = FontName;
    tDevNone::SetTableFont(FontName, H);
    if (FontName.size() > 2) fonts.push_back(FontName);
    if (H > 0) tableFontH_ = H;
  }
  void TableText(const std::string& S, double X, double Y) override {
    log(DrawOp::TableText, {X, Y}).text = S;
    cells.push_back({S, Transform(X, Y), tableFontH_});
    tDevNone::TableText(S, X, Y);
  }
  void DrawStone(double X, double Y, double Size) override {
    ++stones;
    tDevNone::DrawStone(X, Y, Size);
  }

  // The pen widths selected, in order.
  std::vector<double> PenWidths() const {
    std::vector<double> w;
    for (const DrawOp& op : ops)
      if (op.kind == DrawOp::SetPenWidth) w.push_back(op.args[0]);
    return w;
  }
  int Count(DrawOp::Kind k) const {
    int n = 0;
    for (const DrawOp& op : ops) n += op.kind == k;
    return n;
  }
  // The operations of one kind (a dimension's, a table's ...), in order: all,
  // or those drawn with the pen width Pen.
  std::vector<const DrawOp*> Ops(DrawOp::Kind k, double Pen = -1) const {
    std::vector<const DrawOp*> v;
    for (const DrawOp& op : ops)
      if (op.kind == k && (Pen < 0 || std::abs(op.pen - Pen) < 1e-9)) v.push_back(&op);
    return v;
  }
  // The centred texts, in order: all, or those drawn with the pen width Pen.
  std::vector<std::string> CentredTexts(double Pen = -1) const {
    std::vector<std::string> v;
    for (const DrawOp* op : Ops(DrawOp::TextCentred, Pen)) v.push_back(op->text);
    return v;
  }
  // Whether a Text call wrote S.
  bool HasText(const std::string& S) const {
    for (const DrawnText& t : texts)
      if (t.text == S) return true;
    return false;
  }

  platform::RecordingCanvas canvas{1000, int(kSurfaceHeight)};
  std::vector<DrawOp> ops;
  bool finite = true;  // every coordinate logged in ops was a finite number
  std::vector<DrawnSegment> segments;
  std::vector<DrawnText> texts;
  std::vector<TableCell> cells;
  std::vector<std::string> fonts;
  int stones = 0;

 private:
  // Logs the outermost dimension only: the dimensions it is drawn with are
  // the device's own business.
  class Dimension {
   public:
    Dimension(RecordingDevice& d, DrawOp::Kind k, std::vector<double> args, const std::string& S)
        : dev_(d) {
      if (dev_.dimDepth_++ == 0) dev_.log(k, std::move(args)).text = S;
    }
    ~Dimension() { --dev_.dimDepth_; }
    Dimension(const Dimension&) = delete;
    Dimension& operator=(const Dimension&) = delete;

   private:
    RecordingDevice& dev_;
  };

  DrawOp& log(DrawOp::Kind k, std::vector<double> args) {
    for (double a : args) finite = finite && std::isfinite(a);
    DrawOp op;
    op.kind = k;
    op.args = std::move(args);
    op.from = GetCurrentPoint();
    op.mode = GetSegmentMode();
    op.pen = GetPenWidth();
    op.color = color_;
    ops.push_back(std::move(op));
    return ops.back();
  }

  DeviceMapping mapping_;
  int color_ = 0;
  double tableFontH_ = 0;
  int dimDepth_ = 0;
};

}  // namespace testing_support
