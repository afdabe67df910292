#pragma once
// Recorded canvas calls (platform::RecordingCanvas) played again, for the
// screen's pixel tests and the benchmarks' anchors.
//
//   Replay(calls, canvas);                         // through any canvas
//   PaintStraight(calls, image, Straight::Mixed);  // with one QPainter
//
// PaintStraight paints the calls as a single QPainter does without any
// canvas: Straight::Mixed paints the mask mode in the painter's AND raster
// operation, with the ellipses' white brush (the picture exactly as the
// screen must give it); Straight::Plain paints everything in the plain
// SourceOver mode, the cheapest painting of the same strokes.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/RecordingCanvas.h"
#include "platform/qt/QtPainterCanvas.h"

namespace testing_support {

inline void Replay(const std::vector<platform::CanvasCall>& calls, platform::Canvas& canvas) {
  using K = platform::CanvasCall;
  for (const platform::CanvasCall& c : calls) {
    const auto& a = c.args;
    switch (c.kind) {
      case K::SetPenColor: canvas.setPenColor(c.color); break;
      case K::SetPenWidth: canvas.setPenWidth(c.width); break;
      case K::SetPenStyle: canvas.setPenStyle(c.style); break;
      case K::SetPenMode: canvas.setPenMode(c.mode); break;
      case K::SetFont: canvas.setFont(c.font); break;
      case K::MoveTo: canvas.MoveTo(a[0], a[1]); break;
      case K::LineTo: canvas.LineTo(a[2], a[3]); break;
      case K::Arc: canvas.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
      case K::Ellipse: canvas.Ellipse(a[0], a[1], a[2], a[3]); break;
      case K::TextOut: canvas.TextOut(a[0], a[1], c.text); break;
      case K::Whiten: canvas.Whiten(); break;
    }
  }
}

enum class Straight { Mixed, Plain };

inline void PaintStraight(const std::vector<platform::CanvasCall>& calls, QImage& image, Straight how) {
  using K = platform::CanvasCall;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QFont font = platform::qt::MakeQFont(platform::Font{});
  int ascent = QFontMetrics(font).ascent();
  p.setFont(font);
  p.setPen(platform::qt::MakeQPen({0, 0, 0}, 1, platform::PenStyle::Solid));
  auto pen = [&](const platform::CanvasCall& c) {
    p.setPen(platform::qt::MakeQPen(c.color, c.width, c.style));
    p.setCompositionMode(how == Straight::Mixed && c.mode == platform::PenMode::Mask
                             ? QPainter::RasterOp_SourceAndDestination
                             : QPainter::CompositionMode_SourceOver);
  };
  for (const platform::CanvasCall& c : calls) {
    const auto& a = c.args;
    switch (c.kind) {
      case K::SetPenColor:
      case K::SetPenWidth:
      case K::SetPenStyle:
      case K::SetPenMode: pen(c); break;
      case K::SetFont:
        font = platform::qt::MakeQFont(c.font);
        ascent = QFontMetrics(font).ascent();
        p.setFont(font);
        break;
      case K::MoveTo: break;
      case K::LineTo:
        if (c.style != platform::PenStyle::Clear) p.drawLine(QPointF(a[0], a[1]), QPointF(a[2], a[3]));
        break;
      case K::Arc:
        if (c.style != platform::PenStyle::Clear) {
          const auto arc = platform::qt::ArcOf(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
          p.drawArc(arc.box, arc.start16, arc.span16);
        }
        break;
      case K::Ellipse:
        // The plain painting has no use for the fill that ANDs to nothing.
        if (how == Straight::Mixed || c.mode == platform::PenMode::Copy) p.setBrush(Qt::white);
        p.drawEllipse(platform::qt::EllipseBox(a[0], a[1], a[2], a[3], c.width, c.style));
        p.setBrush(Qt::NoBrush);
        break;
      case K::TextOut:
        p.save();
        p.setPen(Qt::black);
        p.translate(a[0], a[1]);
        if (c.font.escapement != 0) p.rotate(-c.font.escapement / 10.0);
        p.drawText(QPointF(0, ascent), QString::fromStdString(c.text));
        p.restore();
        break;
      case K::Whiten:
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(image.rect(), Qt::white);
        pen(c);
        break;
    }
  }
}

}  // namespace testing_support
