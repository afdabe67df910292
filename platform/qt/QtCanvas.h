#pragma once
// The canvas of the Qt binding: a QPainter on a QImage.
//
// The image either wraps the pixels of a platform::Picture (the picture window,
// the bitmaps of the program) or is any QImage the caller owns.  Painting is
// without antialiasing, pixel for pixel, so that the "mask" pen mode (the
// bitwise AND of pen and picture) behaves as on the original platform: a line
// never lightens the picture and white draws nothing.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace platform::qt {

// The installed face that stands in for a face name of the drawings ("宋体",
// "黑体", ...).  Names of faces that are installed are kept.
QString MapFontFace(const std::string& face);

// The QFont for a canvas font: pixel height of the text cell, character width
// (0: the face's own), escapement left to the painter, no antialiasing.
QFont MakeQFont(const Font& f);

// Painting steps shared by the canvases of the binding (the picture's and the
// printer's).
// The QPen of a canvas pen: widths 0 and 1 the thinnest line; a styled line
// wider than a pixel is solid, as on the original platform.
QPen MakeQPen(Color color, int width, PenStyle style);
// The arc of Canvas::Arc with the painter's pen.
void PaintArc(QPainter& painter, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// The text of Canvas::TextOut: black, no background, upper-left corner of the
// cell at (x, y), turned by the font's escapement; ascent of the font given.
void PaintText(QPainter& painter, int x, int y, int escapement, double ascent, const std::string& text);

class QtCanvas : public Canvas {
 public:
  // Paints into the picture's pixels; tells the picture of its changes once
  // per turn of the event loop (and when the canvas goes).
  explicit QtCanvas(Picture& picture);
  // Paints into an image the caller keeps alive (Format_RGB32 or ARGB32).
  explicit QtCanvas(QImage* image);
  ~QtCanvas() override;

  int Width() const override { return image_->width(); }
  int Height() const override { return image_->height(); }

  void setPenColor(Color c) override;
  void setPenWidth(int w) override;
  void setPenStyle(PenStyle s) override;
  void setPenMode(PenMode m) override;
  Color CurrentPenColor() const override { return color_; }
  int CurrentPenWidth() const override { return width_; }
  PenStyle CurrentPenStyle() const override { return style_; }
  PenMode CurrentPenMode() const override { return mode_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

  void setFont(const Font& f) override;
  const Font& CurrentFont() const override { return font_; }
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  void Whiten() override;

 private:
  void ApplyPen();
  void Changed();

  Picture* picture_ = nullptr;
  std::unique_ptr<QImage> owned_;
  QImage* image_ = nullptr;
  QPainter painter_;
  Color color_{0, 0, 0};
  int width_ = 1;
  PenStyle style_ = PenStyle::Solid;
  PenMode mode_ = PenMode::Copy;
  Font font_;
  QFont qfont_;
  QFontMetrics metrics_{qfont_};
  // Context of the queued change notice: destroyed with the canvas, so a
  // notice still queued then is dropped.
  QObject notifier_;
  bool changePending_ = false;
  int x_ = 0, y_ = 0;
};

// Makes CreateCanvas() give QtCanvas objects; the binding calls it at start-up.
void InstallCanvasFactory();

}  // namespace platform::qt
