#pragma once
// The device of the drawing tests: it draws as the kernel's devices do and
// logs what it is asked for.
//
//   RecordingDevice dev;                           // maps as the null device
//   RecordingDevice probe{DeviceMapping::Surface}; // maps as the screen, onto `canvas`
//   RecordingDevice calls{DeviceMapping::Sheet, Logging::Calls};  // the calls alone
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
// Logging::Calls logs the calls the drawing code makes and no more: besides
// the operations above the arc modes (ArcMode, SetArcSecondPoint as
// ArcThrough), Forward, Circle, Text and ArcLengthDim; a dimension is logged
// and not drawn, so neither its lines and texts nor the dimensions it is drawn
// with come into the log.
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
enum class Logging { Drawing, Calls };

struct DrawOp {
  enum Kind { MoveTo, LineTo, EndPath, ArcAbout, SetColor, SetPenWidth, LineMode, TextCentred,
              AlignedDim, OffsetDim, RadiusDim, AngleDim, AngleMark, TableFont, TableText, TextFont,
              // Logging::Calls only
              ArcMode, ArcThrough, Forward, Circle, Text, ArcLengthDim };
  Kind kind = MoveTo;
  std::vector<double> args;  // local frame
  tPoint from;               // the current point before the operation
  uint8_t mode = 0;          // the segment mode before the operation
  double pen = 0;            // the pen width in force
  int color = 0;             // the colour index in force
  tPoint sheet;              // MoveTo / LineTo / TextFont: the point through the transform stack
  double direction = 0;      // LineTo: the path's direction after it
  std::string text;          // the text written, the dimension's text, the table font's name
  double tableHeight = 0;    // TableText: the table font height last given

  bool IsDimension() const { return (kind >= AlignedDim && kind <= AngleMark) || kind == ArcLengthDim; }
  // A text written into the drawing (a table's texts are not).
  bool IsText() const { return kind == TextCentred || kind == TextFont || kind == Text; }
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

  explicit RecordingDevice(DeviceMapping mapping = DeviceMapping::Sheet, Logging logging = Logging::Drawing)
      : mapping_(mapping), calls_(logging == Logging::Calls) {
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
  void ArcMode() override {
    if (calls_) log(DrawOp::ArcMode, {});
    tDevNone::ArcMode();
  }
  void SetArcSecondPoint(double X, double Y) override {
    if (calls_) log(DrawOp::ArcThrough, {X, Y});
    tDevNone::SetArcSecondPoint(X, Y);
  }
  void Forward(double D) override {
    if (calls_) log(DrawOp::Forward, {D});
    tDevNone::Forward(D);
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
  void Circle(double X, double Y, double R) override {
    if (calls_) log(DrawOp::Circle, {X, Y, R});
    tDevNone::Circle(X, Y, R);
  }
  void TextCentred(const std::string& S, double X, double Y, double W, double H) override {
    log(DrawOp::TextCentred, {X, Y, W, H}).text = S;
    tDevNone::TextCentred(S, X, Y, W, H);
  }
  void AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                  const std::string& S) override {
    Dimension d(*this, DrawOp::AlignedDim, {X1, Y1, X2, Y2}, S);
    if (!calls_) tDevNone::AlignedDim(Kind, Where, X1, Y1, X2, Y2, S);
  }
  void OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2, double Row,
                 const std::string& S) override {
    Dimension d(*this, DrawOp::OffsetDim, {X1, Y1, X2, Y2, Row}, S);
    if (!calls_) tDevNone::OffsetDim(Kind, Where, X1, Y1, X2, Y2, Row, S);
  }
  void RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                 double AngleDeg) override {
    Dimension d(*this, DrawOp::RadiusDim, {X0, Y0, R1, R2, AngleDeg}, S);
    if (!calls_) tDevNone::RadiusDim(S, X0, Y0, R1, R2, AngleDeg);
  }
  void AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                double A2) override {
    Dimension d(*this, DrawOp::AngleDim, {X0, Y0, R, A1, A2}, S);
    if (!calls_) tDevNone::AngleDim(S, X0, Y0, R, A1, A2);
  }
  void AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                 double A2) override {
    Dimension d(*this, DrawOp::AngleMark, {X0, Y0, R, A1, A2}, S);
    if (!calls_) tDevNone::AngleMark(S, X0, Y0, R, A1, A2);
  }
  // Drawn with the arc dimension lines and texts it is made of; logged itself
  // on Logging::Calls.
  void ArcLengthDim(int Kind, const std::string& S, double X0, double Y0, double R, double A1, double A2,
                    double Row) override {
    if (!calls_) return tDevNone::ArcLengthDim(Kind, S, X0, Y0, R, A1, A2, Row);
    Dimension d(*this, DrawOp::ArcLengthDim, {X0, Y0, R, A1, A2, Row}, S);
  }

  void DrawLineSegment() override {
    segments.push_back({fCurPoint, fSegEnd, Transform(fCurPoint.x, fCurPoint.y),
                        Transform(fSegEnd.x, fSegEnd.y), GetPenWidth()});
    tDevNone::DrawLineSegment();
  }
  void Text(const std::string& S, int J, double X, double Y, double W, double H, double Reserved,
            double A) override {
    texts.push_back({S, J, X, Y, W, H, A});
    if (calls_) log(DrawOp::Text, {double(J), X, Y, W, H, A}).text = S;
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
    DrawOp& op = log(DrawOp::TableText, {X, Y});
    op.text = S;
    op.tableHeight = tableFontH_;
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
  // The texts written into the drawing, in order.
  std::vector<std::string> TextsWritten() const {
    std::vector<std::string> v;
    for (const DrawOp& op : ops)
      if (op.IsText()) v.push_back(op.text);
    return v;
  }
  // The first text, table text or dimension that wrote S; none when nothing did.
  const DrawOp* FindText(const std::string& S) const {
    for (const DrawOp& op : ops)
      if ((op.IsText() || op.IsDimension() || op.kind == DrawOp::TableText) && op.text == S) return &op;
    return nullptr;
  }
  // The dimensions, in order.
  std::vector<const DrawOp*> Dimensions() const {
    std::vector<const DrawOp*> v;
    for (const DrawOp& op : ops)
      if (op.IsDimension()) v.push_back(&op);
    return v;
  }
  // The operations that put something on the sheet: lines, arcs, texts,
  // table texts, dimensions, and on Logging::Calls circles.
  int Drawn() const {
    int n = 0;
    for (const DrawOp& op : ops)
      n += op.kind == DrawOp::LineTo || op.kind == DrawOp::ArcAbout || op.kind == DrawOp::Circle ||
           op.kind == DrawOp::TableText || op.IsText() || op.IsDimension();
    return n;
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
  bool calls_;  // Logging::Calls
  int color_ = 0;
  double tableFontH_ = 0;
  int dimDepth_ = 0;
};

}  // namespace testing_support
