#include "platform/qt/QtPainterCanvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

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

std::size_t FontKeyHash::operator()(const FontKey& k) const noexcept {
  std::size_t h = std::hash<std::string>()(k.face);
  for (int v : {k.height, k.width, k.weight}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

QFont MakeQFont(const Font& f) {
  // Cached: the devices set a font for every text and the metrics below are
  // not free.
  static std::unordered_map<FontKey, QFont, FontKeyHash> cache;
  const FontKey key(f);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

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
  cache.emplace(key, q);
  return q;
}

QPen MakeQPen(Color color, int width, PenStyle style) {
  QPen pen(ToQColor(color));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // Widths 0 and 1 are the thinnest line, one pixel.
  pen.setWidth(width <= 1 ? 0 : width);
  // Only the thinnest line takes a dash pattern; a wider one stays solid.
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

ArcSpan ArcOf(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  // Angles counter-clockwise on the surface, as Qt measures them.
  const double a1 = std::atan2(-(y3 - cy), x3 - cx) * 180 / M_PI;
  const double a2 = std::atan2(-(y4 - cy), x4 - cx) * 180 / M_PI;
  double span = a2 - a1;
  while (span <= 0) span += 360;
  while (span > 360) span -= 360;
  return {QRectF(x1, y1, x2 - x1, y2 - y1), static_cast<int>(std::lround(a1 * 16)),
          static_cast<int>(std::lround(span * 16))};
}

QRectF EllipseBox(int x1, int y1, int x2, int y2, int penWidth, PenStyle style) {
  QRectF box(x1, y1, x2 - x1, y2 - y1);
  if (style == PenStyle::InsideFrame && penWidth > 1) {
    const double in = penWidth / 2.0;
    box.adjust(in, in, -in, -in);
  }
  return box;
}

// ---------------------------------------------------------------- canvas

void QtPainterCanvas::setPainter(QPainter* painter) {
  painter_ = painter;
  if (QPainter* p = Painting()) {
    ApplyPen(*p);
    qfont_ = SurfaceFont(CurrentFont());
    p->setFont(qfont_);
  }
}

void QtPainterCanvas::Apply(Setting what) {
  if (what == Setting::Font) {
    qfont_ = SurfaceFont(CurrentFont());
    if (QPainter* p = Painting()) p->setFont(qfont_);
  } else if (QPainter* p = Painting()) {
    ApplyPen(*p);
  }
}

void QtPainterCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void QtPainterCanvas::LineTo(int x, int y) {
  if (QPainter* p = Painting(); p && CurrentPenStyle() != PenStyle::Clear)
    p->drawLine(QPointF(x_, y_), QPointF(x, y));
  x_ = x;
  y_ = y;
  Drawn();
}

void QtPainterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  QPainter* p = Painting();
  if (!p || CurrentPenStyle() == PenStyle::Clear) return;
  const ArcSpan arc = ArcOf(x1, y1, x2, y2, x3, y3, x4, y4);
  p->drawArc(arc.box, arc.start16, arc.span16);
  Drawn();
}

void QtPainterCanvas::TextOut(int x, int y, const std::string& text) {
  if (QPainter* p = Painting()) {
    // Texts are written in the font colour, black, without a background.
    p->save();
    p->setPen(Qt::black);
    p->translate(x, y);
    if (const int escapement = CurrentFont().escapement; escapement != 0) p->rotate(-escapement / 10.0);
    p->drawText(QPointF(0, Ascent()), QString::fromStdString(text));
    p->restore();
  }
  Drawn();
}

}  // namespace platform::qt
