#pragma once
// The canvas of the Qt binding: a QPainter on a QImage.
//
// The image either wraps the pixels of a platform::Picture (the picture window,
// the bitmaps of the program) or is any QImage the caller owns.  Painting is
// without antialiasing, pixel for pixel, so that the "mask" pen mode is the
// exact bitwise AND of pen and picture: a line never lightens the picture and
// white draws nothing.

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/qt/QtPainterCanvas.h"

namespace platform::qt {

class QtCanvas : public QtPainterCanvas {
 public:
  // Paints into the picture's pixels; tells the picture of its changes once
  // per turn of the event loop (and when the canvas goes).
  explicit QtCanvas(Picture& picture);
  // Paints into an image the caller keeps alive (Format_RGB32 or ARGB32).
  explicit QtCanvas(QImage* image);
  ~QtCanvas() override;

  int Width() const override { return image_->width(); }
  int Height() const override { return image_->height(); }

  void Ellipse(int x1, int y1, int x2, int y2) override;

  // Whole pixels.
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  void Whiten() override;

 private:
  void Begin();
  void ApplyPen(QPainter& painter) override;
  double Ascent() const override;
  void Drawn() override;

  Picture* picture_ = nullptr;
  std::unique_ptr<QImage> owned_;
  QImage* image_ = nullptr;
  QPainter painter_;
  // Context of the queued change notice: destroyed with the canvas, so a
  // notice still queued then is dropped.
  QObject notifier_;
  bool changePending_ = false;
};

// Makes CreateCanvas() give QtCanvas objects; the binding calls it at start-up.
void InstallCanvasFactory();

}  // namespace platform::qt
