#pragma once
// What the QPainter canvases of the binding share: the faces and fonts of the
// drawings, the pens, the arcs and ellipse boxes (the picture's, QtCanvas, and
// the printed page's, QtPrinterCanvas), and for the printed page the pen
// position, lines, arcs and texts drawn with them.
//
// A surface says how it takes a pen on, how it measures texts, and how it
// fills ellipses and whitens itself: pixels and paper differ there.

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <string>

#include "platform/Canvas.h"

namespace platform::qt {

// The installed face that stands in for a face name of the drawings ("宋体",
// "黑体", ...).  Names of faces that are installed are kept.
QString MapFontFace(const std::string& face);

// The QFont for a canvas font: pixel height of the text cell, character width
// (0: the face's own), escapement left to the painter, no antialiasing.
QFont MakeQFont(const Font& f);

// What makes a canvas font's QFont, as the key of the caches of fonts.
struct FontKey {
  std::string face;
  int height, width, weight;
  explicit FontKey(const Font& f) : face(f.face), height(f.height), width(f.width), weight(f.weight) {}
  bool operator==(const FontKey&) const = default;
};
struct FontKeyHash {
  std::size_t operator()(const FontKey& k) const noexcept;
};

// The QPen of a canvas pen: widths 0 and 1 the thinnest line.  Dash patterns
// belong to the thinnest line: a wider pen draws solid whatever its style.
QPen MakeQPen(Color color, int width, PenStyle style);

// The arc of Canvas::Arc as QPainter::drawArc takes it: the box, and the
// start and span in sixteenths of a degree, counter-clockwise on the surface.
struct ArcSpan {
  QRectF box;
  int start16, span16;
};
ArcSpan ArcOf(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

// The box of Canvas::Ellipse: an inside-frame pen wider than a pixel draws
// its outline inside the given box.
QRectF EllipseBox(int x1, int y1, int x2, int y2, int penWidth, PenStyle style);

class QtPainterCanvas : public StatefulCanvas {
 public:
  void MoveTo(int x, int y) final;
  void LineTo(int x, int y) final;
  // The arc of Canvas::Arc with the painter's pen.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) final;
  // Black, no background, the upper-left corner of the cell at (x, y),
  // turned by the font's escapement.
  void TextOut(int x, int y, const std::string& text) final;

 protected:
  // Paints with `painter` (kept alive by the surface) while it is active, and
  // nothing otherwise; an active painter takes the pen and the font at once.
  void setPainter(QPainter* painter);
  // The painter while it paints, else nullptr.
  QPainter* Painting() const { return painter_ && painter_->isActive() ? painter_ : nullptr; }
  // The QFont of the current font, as the surface wants it (SurfaceFont).
  const QFont& CurrentQFont() const { return qfont_; }
  // The box of Ellipse: an inside-frame pen wider than a pixel draws its
  // outline inside the given box.
  QRectF EllipseBox(int x1, int y1, int x2, int y2) const {
    return qt::EllipseBox(x1, y1, x2, y2, CurrentPenWidth(), CurrentPenStyle());
  }

  // The surface's part.
  // Sets the painter's pen (and mix) for the current pen.
  virtual void ApplyPen(QPainter& painter) = 0;
  // The QFont of a canvas font on this surface.
  virtual QFont SurfaceFont(const Font& f) const { return MakeQFont(f); }
  // The ascent of the current font in the surface's metrics.
  virtual double Ascent() const = 0;
  // After every line, arc and text.
  virtual void Drawn() {}

 private:
  void Apply(Setting what) final;

  QPainter* painter_ = nullptr;
  QFont qfont_;
  int x_ = 0, y_ = 0;
};

}  // namespace platform::qt
