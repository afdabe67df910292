#pragma once
// A canvas that draws nothing and records every call, for tests.
//
// Each call is logged with its arguments in device pixels and with the pen
// (colour, width, style, mode) and font in force when it was made.  Texts are
// measured with fixed metrics: each character is the font's character width
// wide (half the height when the width is 0), a character outside ASCII twice
// that, and a text is the font height high.

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

struct CanvasCall {
  enum Kind {
    MoveTo,
    LineTo,
    Arc,
    Ellipse,
    TextOut,
    Whiten,
    SetPenColor,
    SetPenWidth,
    SetPenStyle,
    SetPenMode,
    SetFont,
  };
  Kind kind;
  std::vector<int> args;  // pixels: MoveTo/LineTo x y; Arc 8; Ellipse 4; TextOut x y
  std::string text;       // TextOut
  Color color;            // the pen after the call
  int width = 0;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  Font font;
};

class RecordingCanvas : public StatefulCanvas {
 public:
  explicit RecordingCanvas(int width = 1012, int height = 700) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  void Whiten() override;

  // The log.
  const std::vector<CanvasCall>& Calls() const { return calls_; }
  std::vector<CanvasCall> CallsOf(CanvasCall::Kind kind) const;
  // Drawing calls only (lines, arcs, ellipses, texts, whitening).
  std::vector<CanvasCall> Drawing() const;
  void Clear() { calls_.clear(); }
  // The pen position.
  int PenX() const { return x_; }
  int PenY() const { return y_; }

 private:
  // A change of pen or font is logged as its set call.
  void Apply(Setting what) override;
  void Log(CanvasCall::Kind kind, std::vector<int> args, std::string text = {});

  int width_, height_;
  int x_ = 0, y_ = 0;
  std::vector<CanvasCall> calls_;
};

}  // namespace platform
