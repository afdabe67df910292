/*
 * Draws on a QImage through one painter that stays open for the life of the canvas. Both
 * constructors end in Begin, which hands that painter to the base class. Drawing ends in Drawn,
 * which gathers changes into one notice to the picture; a canvas on a caller's image has no
 * picture and sends none.
 */
#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QTimer>
#include <algorithm>

namespace platform::qt {

QtCanvas::QtCanvas(Picture& picture) : picture_(&picture) {
  // The image uses the picture's own memory, four bytes a pixel, so strokes land there without a
  // copy.
  owned_ = std::make_unique<QImage>(reinterpret_cast<uchar*>(picture.pixels()), picture.width(),
                                    picture.height(), picture.width() * 4, QImage::Format_RGB32);
  image_ = owned_.get();
  Begin();
}

QtCanvas::QtCanvas(QImage* image) : image_(image) { Begin(); }

void QtCanvas::Begin() {
  painter_.begin(image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  setPainter(&painter_);
}

QtCanvas::~QtCanvas() {
  // Painting ends before the picture is told, as its listeners may read the pixels.
  painter_.end();
  // The picture outlives its canvas: a change not yet told is told now.
  if (picture_ && changePending_) picture_->changed();
}

void QtCanvas::Drawn() {
  // A drawing makes thousands of strokes; the window needs to hear of them
  // once, when the event loop next runs (the pixels are already in place).
  if (!picture_ || changePending_) return;
  changePending_ = true;
  QTimer::singleShot(0, &notifier_, [this] {
    // Cleared first, so that drawing done during changed() queues a new notice.
    changePending_ = false;
    picture_->changed();
  });
}

void QtCanvas::ApplyPen(QPainter& painter) {
  painter.setPen(MakeQPen(CurrentPenColor(), CurrentPenWidth(), CurrentPenStyle()));
  // Mask ANDs the colours: a pen of 0xFF0000 on 0x00FF00 leaves 0x000000.
  painter.setCompositionMode(CurrentPenMode() == PenMode::Mask ? QPainter::RasterOp_SourceAndDestination
                                                               : QPainter::CompositionMode_SourceOver);
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  painter_.setBrush(Qt::white);
  painter_.drawEllipse(EllipseBox(x1, y1, x2, y2));
  painter_.setBrush(Qt::NoBrush);
  Drawn();
}

double QtCanvas::Ascent() const { return QFontMetrics(CurrentQFont()).ascent(); }

int QtCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(CurrentQFont()).horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::TextHeight(const std::string&) { return QFontMetrics(CurrentQFont()).height(); }

void QtCanvas::Whiten() {
  painter_.save();
  // Under the mask mode white would change nothing; Source overwrites the pixels, and restore()
  // brings the pen's mode back.
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.fillRect(image_->rect(), Qt::white);
  painter_.restore();
  Drawn();
}

void InstallCanvasFactory() {
  SetCanvasFactory([](Picture& p) -> std::unique_ptr<Canvas> {
    return std::make_unique<QtCanvas>(p);
  });
}

}  // namespace platform::qt
