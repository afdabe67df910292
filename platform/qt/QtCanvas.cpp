#include "platform/qt/QtCanvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTimer>
#include <QHash>
#include <QVector>
#include <cmath>

namespace platform::qt {

namespace {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

// Faces of the drawings that are not installed on Linux, and the installed
// faces, in order of preference, that have the same CJK coverage.
QString CjkFace() {
  static const QString face = [] {
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Serif CJK SC",
                             "Source Han Sans SC", "Droid Sans Fallback"})
      if (families.contains(QString::fromUtf8(name))) return QString::fromUtf8(name);
    return QString();  // leave it to the font matcher
  }();
  return face;
}

}  // namespace

QString MapFontFace(const std::string& face) {
  static const QStringList windowsCjk = {
      QStringLiteral("宋体"),   QStringLiteral("新宋体"), QStringLiteral("黑体"),
      QStringLiteral("仿宋"),   QStringLiteral("仿宋_GB2312"), QStringLiteral("楷体"),
      QStringLiteral("楷体_GB2312"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
      QStringLiteral("SimHei"), QStringLiteral("FangSong"), QStringLiteral("KaiTi")};
  const QString name = QString::fromStdString(face);
  if (name.isEmpty() || windowsCjk.contains(name, Qt::CaseInsensitive)) return CjkFace();
  if (QFontDatabase::families().contains(name)) return name;
  return CjkFace();
}

QFont MakeQFont(const Font& f) {
  // Cached: the devices set a font for every text and the metrics below are
  // not free.
  struct Key {
    std::string face;
    int height, width, weight;
    bool operator==(const Key&) const = default;
  };
  static std::vector<std::pair<Key, QFont>> cache;
  const Key key{f.face, f.height, f.width, f.weight};
  for (const auto& [k, q] : cache)
    if (k == key) return q;

  QFont q(MapFontFace(f.face));
  q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setWeight(f.weight >= 550 ? QFont::Bold : QFont::Normal);
  // The height is that of the whole text cell: find the pixel size whose
  // line height is the wanted one.
  const int h = std::max(1, std::abs(f.height));
  q.setPixelSize(h);
  const int lineH = QFontMetrics(q).height();
  if (lineH > 0 && lineH != h) q.setPixelSize(std::max(1, static_cast<int>(std::lround(
                                                           double(h) * h / lineH))));
  // A character width stretches the face relative to its natural width, which
  // for the drawings' CJK faces is half the cell height for a Latin character.
  if (f.width > 0) q.setStretch(std::clamp(static_cast<int>(std::lround(200.0 * f.width / h)),
                                           1, 4000));
  if (cache.size() > 256) cache.clear();
  cache.emplace_back(key, q);
  return q;
}

QPen MakeQPen(Color color, int width, PenStyle style) {
  QPen pen(ToQColor(color));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // Widths 0 and 1 are the thinnest line, one pixel.
  pen.setWidth(width <= 1 ? 0 : width);
  // As on the original platform, a styled line wider than a pixel is solid.
  const bool thin = width <= 1;
  auto dashes = [&](QVector<qreal> pattern) {
    if (thin) {
      pen.setCapStyle(Qt::FlatCap);
      pen.setDashPattern(pattern);
    }
  };
  switch (style) {
    case PenStyle::Solid:
    case PenStyle::InsideFrame: break;
    case PenStyle::Dash: dashes({18, 6}); break;
    case PenStyle::Dot: dashes({3, 3}); break;
    case PenStyle::DashDot: dashes({9, 6, 3, 6}); break;
    case PenStyle::DashDotDot: dashes({9, 3, 3, 3, 3, 3}); break;
    case PenStyle::Clear: pen.setStyle(Qt::NoPen); break;
  }
  return pen;
}

void PaintArc(QPainter& painter, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  // Angles counter-clockwise on the surface, as Qt measures them.
  const double a1 = std::atan2(-(y3 - cy), x3 - cx) * 180 / M_PI;
  const double a2 = std::atan2(-(y4 - cy), x4 - cx) * 180 / M_PI;
  double span = a2 - a1;
  while (span <= 0) span += 360;
  while (span > 360) span -= 360;
  painter.drawArc(QRectF(x1, y1, x2 - x1, y2 - y1), static_cast<int>(std::lround(a1 * 16)),
                  static_cast<int>(std::lround(span * 16)));
}

void PaintText(QPainter& painter, int x, int y, int escapement, double ascent, const std::string& text) {
  // Texts are written in the font colour, black, without a background.
  painter.save();
  painter.setPen(Qt::black);
  painter.translate(x, y);
  if (escapement != 0) painter.rotate(-escapement / 10.0);
  painter.drawText(QPointF(0, ascent), QString::fromStdString(text));
  painter.restore();
}

QtCanvas::QtCanvas(Picture& picture) : picture_(&picture) {
  owned_ = std::make_unique<QImage>(reinterpret_cast<uchar*>(picture.pixels()), picture.width(),
                                    picture.height(), picture.width() * 4, QImage::Format_RGB32);
  image_ = owned_.get();
  painter_.begin(image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  ApplyPen();
  setFont(font_);
}

QtCanvas::QtCanvas(QImage* image) : image_(image) {
  painter_.begin(image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  ApplyPen();
  setFont(font_);
}

QtCanvas::~QtCanvas() {
  painter_.end();
  // The picture outlives its canvas: a change not yet told is told now.
  if (picture_ && changePending_) picture_->changed();
}

void QtCanvas::Changed() {
  // A drawing makes thousands of strokes; the window needs to hear of them
  // once, when the event loop next runs (the pixels are already in place).
  if (!picture_ || changePending_) return;
  changePending_ = true;
  QTimer::singleShot(0, &notifier_, [this] {
    changePending_ = false;
    picture_->changed();
  });
}

void QtCanvas::ApplyPen() {
  painter_.setPen(MakeQPen(color_, width_, style_));
  painter_.setCompositionMode(mode_ == PenMode::Mask ? QPainter::RasterOp_SourceAndDestination
                                                     : QPainter::CompositionMode_SourceOver);
}

void QtCanvas::setPenColor(Color c) {
  color_ = c;
  ApplyPen();
}
void QtCanvas::setPenWidth(int w) {
  width_ = std::max(0, w);
  ApplyPen();
}
void QtCanvas::setPenStyle(PenStyle s) {
  style_ = s;
  ApplyPen();
}
void QtCanvas::setPenMode(PenMode m) {
  mode_ = m;
  ApplyPen();
}

void QtCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void QtCanvas::LineTo(int x, int y) {
  if (style_ != PenStyle::Clear) painter_.drawLine(x_, y_, x, y);
  x_ = x;
  y_ = y;
  Changed();
}

void QtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (style_ == PenStyle::Clear) return;
  PaintArc(painter_, x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  QRectF box(x1, y1, x2 - x1, y2 - y1);
  if (style_ == PenStyle::InsideFrame && width_ > 1) {
    const double in = width_ / 2.0;
    box.adjust(in, in, -in, -in);
  }
  painter_.setBrush(Qt::white);
  painter_.drawEllipse(box);
  painter_.setBrush(Qt::NoBrush);
  Changed();
}

void QtCanvas::setFont(const Font& f) {
  font_ = f;
  qfont_ = MakeQFont(f);
  metrics_ = QFontMetrics(qfont_);
  painter_.setFont(qfont_);
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  PaintText(painter_, x, y, font_.escapement, metrics_.ascent(), text);
  Changed();
}

int QtCanvas::TextWidth(const std::string& text) {
  return metrics_.horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::TextHeight(const std::string&) { return metrics_.height(); }

void QtCanvas::Whiten() {
  painter_.save();
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.fillRect(image_->rect(), Qt::white);
  painter_.restore();
  Changed();
}

void InstallCanvasFactory() {
  SetCanvasFactory([](Picture& p) -> std::unique_ptr<Canvas> {
    return std::make_unique<QtCanvas>(p);
  });
}

}  // namespace platform::qt
