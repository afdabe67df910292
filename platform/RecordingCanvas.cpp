/*
 * Turns canvas calls into log entries instead of drawing. Drawing calls and pen or font changes
 * all go through Log, which adds the current pen and font, so an entry can be checked without
 * replaying those before it. The pen position is tracked here because a line is logged with its
 * start point.
 */
#include "platform/RecordingCanvas.h"

#include <utility>

namespace platform {

void RecordingCanvas::Log(CanvasCall::Kind kind, std::vector<int> args, std::string text) {
  calls_.push_back(CanvasCall{kind, std::move(args), std::move(text), CurrentPenColor(), CurrentPenWidth(),
                              CurrentPenStyle(), CurrentPenMode(), CurrentFont()});
}

// Reads the value back from the current state, so the new setting must be stored before this is
// called.
void RecordingCanvas::Apply(Setting what) {
  switch (what) {
    case Setting::PenColor: {
      const Color c = CurrentPenColor();
      Log(CanvasCall::SetPenColor, {c.r, c.g, c.b});
      break;
    }
    case Setting::PenWidth: Log(CanvasCall::SetPenWidth, {CurrentPenWidth()}); break;
    case Setting::PenStyle: Log(CanvasCall::SetPenStyle, {static_cast<int>(CurrentPenStyle())}); break;
    case Setting::PenMode: Log(CanvasCall::SetPenMode, {static_cast<int>(CurrentPenMode())}); break;
    case Setting::Font: {
      const Font& f = CurrentFont();
      Log(CanvasCall::SetFont, {f.height, f.width, f.escapement, f.weight}, f.face);
      break;
    }
  }
}

void RecordingCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
  Log(CanvasCall::MoveTo, {x, y});
}

void RecordingCanvas::LineTo(int x, int y) {
  // The start of the line is the pen position before the call.
  Log(CanvasCall::LineTo, {x_, y_, x, y});
  // Moved after logging, so the next LineTo starts where this one ended.
  x_ = x;
  y_ = y;
}

void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Log(CanvasCall::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Log(CanvasCall::Ellipse, {x1, y1, x2, y2});
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  Log(CanvasCall::TextOut, {x, y}, text);
}

int RecordingCanvas::TextWidth(const std::string& text) {
  const Font& font = CurrentFont();
  // With width 0 and height 20 a character is 10 wide, so one ASCII letter followed by one Chinese
  // character measures 10 + 20 = 30. Continuation bytes add nothing, which counts each UTF-8
  // sequence once.
  const int cw = font.width > 0 ? font.width : font.height / 2;
  int w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80)
      w += cw;
    else if ((c & 0xC0) == 0xC0)  // the lead byte of a UTF-8 sequence
      w += 2 * cw;
  }
  return w;
}

int RecordingCanvas::TextHeight(const std::string&) { return CurrentFont().height; }

void RecordingCanvas::Whiten() { Log(CanvasCall::Whiten, {}); }

std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasCall::Kind kind) const {
  std::vector<CanvasCall> out;
  for (const auto& c : calls_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

// Relies on the order of CanvasCall::Kind: a new drawing kind must stand before Whiten, a new
// setting after it.
std::vector<CanvasCall> RecordingCanvas::Drawing() const {
  std::vector<CanvasCall> out;
  for (const auto& c : calls_)
    if (c.kind <= CanvasCall::Whiten && c.kind != CanvasCall::MoveTo) out.push_back(c);
  return out;
}

}  // namespace platform
