#pragma once
// The canvas of the Qt binding: a QPainter on a QImage.
//
// The image either wraps the pixels of a platform::Picture (the picture window,
// the bitmaps of the program) or is any QImage the caller owns.  Painting is
// without antialiasing, pixel for pixel, so that the "mask" pen mode is the
// exact bitwise AND of pen and picture: a line never lightens the picture and
// white draws nothing.
//
// The mask mode is not painted with the painter's raster operation: Qt's
// lines leave their direct pixel path for it and cost six times as much.
// Instead each pen colour but black (which ANDs to black over anything, as
// the plain mode paints it) paints in the plain mode on a white layer of its
// own, and a layer is ANDed into the image, tile by tile where it was drawn
// on, when the canvas flushes: once per turn of the event loop, before a
// change of pen mode, when a layer is wanted for another colour, and when
// the canvas goes.  The picture asks for the flush before every read of its
// pixels (Picture::Settle); a caller's own image is flushed with Flush().
// AND is the same in any order, so the image comes out pixel for pixel as if
// every stroke had been ANDed in as it was drawn.

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/qt/QtPainterCanvas.h"

namespace platform::qt {

class QtCanvas : public StatefulCanvas {
 public:
  // Paints into the picture's pixels; tells the picture of its changes once
  // per turn of the event loop (and when the canvas goes).
  explicit QtCanvas(Picture& picture);
  // Paints into an image the caller keeps alive (Format_RGB32 or ARGB32).
  explicit QtCanvas(QImage* image);
  ~QtCanvas() override;

  int Width() const override { return image_->width(); }
  int Height() const override { return image_->height(); }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  // In the mask mode the white fill ANDs to nothing, so only the outline is
  // drawn; in the copy mode the ellipse is filled white.
  void Ellipse(int x1, int y1, int x2, int y2) override;

  // Black, no background, the upper-left corner of the cell at (x, y),
  // turned by the font's escapement.
  void TextOut(int x, int y, const std::string& text) override;
  // Whole pixels.
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  void Whiten() override;

  // ANDs what the layers hold into the image.
  void Flush();

  // How many colour layers the canvas keeps at most: a picture-sized layer
  // each, and no more of them than kLayerBytes hold (at least one); when a
  // further colour is drawn, the layer that holds least is flushed and taken
  // over.
  static constexpr int kMaxLayers = 3;
  static constexpr long long kLayerBytes = 32LL << 20;

 private:
  // A text laid out once in a font: its width and the glyphs to draw.
  struct Shaped {
    int width = 0;
    QList<QGlyphRun> runs;  // empty: drawn with drawText (line breaks, controls)
    QPointF offset;         // from the cell's corner to the glyphs' origin
  };
  // A canvas font with its metrics, and the texts laid out in it.
  struct Face {
    QFont font;
    int ascent = 0, height = 0;
    std::unordered_map<std::string, Shaped> texts;
  };
  // A painter's pen as last set: width -1 is the text pen.
  struct PenState {
    QRgb color = 0;
    int width = -2;
    PenStyle style = PenStyle::Solid;
    bool operator==(const PenState&) const = default;
  };
  // One colour's strokes, painted in the plain mode on white.
  struct Layer {
    QRgb color = 0;
    uint64_t lastUse = 0;
    QImage image;
    uint32_t* pixels = nullptr;
    QPainter painter;
    PenState pen;
    std::vector<uint8_t> dirty;     // a flag per tile
    int dirtyTiles = 0;             // how many are flagged
    int tilesLo = 0, tilesHi = -1;  // the range of tile indexes flagged
  };

  void Begin();
  void Apply(Setting what) override;
  Face& CurrentFace();
  Shaped& Shape(Face& face, const std::string& text);
  bool Masked() const { return CurrentPenMode() == PenMode::Mask; }

  // The painter a stroke in `color` goes to: the image's own in the copy
  // mode and for black, else the colour's layer; nullptr when it draws
  // nothing (white under the mask).  `text` asks for the text pen.
  QPainter* Target(QRgb color, bool text);
  Layer& LayerFor(QRgb color);
  void SetPen(QPainter& p, PenState& have, QRgb color, bool text);
  void SetFont(QPainter& p, const Face*& have, const Face& face);
  void FlushLayer(Layer& layer);
  void DropLayers();
  // Flags the tiles of the current layer that the box touches (nothing in
  // the copy mode, which paints the image itself).
  void Mark(int x1, int y1, int x2, int y2);
  // The same for the pixels within `reach` of a segment or of an arc.
  void MarkSegment(double x1, double y1, double x2, double y2, int reach);
  void MarkArc(const QRectF& box, int start16, int span16, int reach);
  // How far a stroke of the current pen reaches beyond its centre line.
  int Reach() const;
  void Drawn();

  Picture* picture_ = nullptr;
  std::unique_ptr<QImage> owned_;
  QImage* image_ = nullptr;
  uint32_t* pixels_ = nullptr;
  QPainter painter_;  // on the image, for the copy mode and whitening
  PenState pen_;
  const Face* font_ = nullptr;

  std::array<std::unique_ptr<Layer>, kMaxLayers> layers_;
  Layer* current_ = nullptr;  // the layer of the last stroke
  int maxLayers_ = kMaxLayers;
  uint64_t uses_ = 0;
  int tilesX_ = 0, tilesY_ = 0;

  std::unordered_map<FontKey, std::unique_ptr<Face>, FontKeyHash> faces_;
  Face* face_ = nullptr;  // the current font's, found when first needed

  int x_ = 0, y_ = 0;
  // Context of the queued change notice: destroyed with the canvas, so a
  // notice still queued then is dropped.
  QObject notifier_;
  bool changePending_ = false;
};

// Makes CreateCanvas() give QtCanvas objects; the binding calls it at start-up.
void InstallCanvasFactory();

}  // namespace platform::qt
