#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::qt {

namespace {

// A layer is flushed by tiles of this many pixels: a stroke flags the few
// tiles it runs through.
constexpr int kTileW = 32, kTileH = 16;
constexpr uint32_t kWhitePixel = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
// Texts and fonts kept per canvas before the caches start again.
constexpr std::size_t kMaxTexts = 4096, kMaxFaces = 64;

QRgb RgbOf(Color c) { return qRgb(c.r, c.g, c.b); }

// Every row of each tile the layer has flagged, handed to `row` as the
// layer's pixels at the tile's left, the row's y, the tile's left x and its
// width inside the image; the flags are cleared and the layer left with none.
template <class Layer, class RowFn>
void EmptyFlaggedTiles(Layer& l, int tilesX, int w, int h, RowFn&& row) {
  if (l.tilesHi < l.tilesLo) return;
  const int stride = static_cast<int>(l.image.bytesPerLine() / 4);
  for (int t = l.tilesLo; t <= l.tilesHi; ++t) {
    if (!l.dirty[static_cast<std::size_t>(t)]) continue;
    l.dirty[static_cast<std::size_t>(t)] = 0;
    const int x0 = (t % tilesX) * kTileW, y0 = (t / tilesX) * kTileH;
    const int n = std::min(kTileW, w - x0), y1 = std::min(h, y0 + kTileH);
    for (int y = y0; y < y1; ++y) row(l.pixels + static_cast<std::ptrdiff_t>(y) * stride + x0, y, x0, n);
  }
  l.tilesLo = 0;
  l.tilesHi = -1;
  l.dirtyTiles = 0;
}

}  // namespace

QtCanvas::QtCanvas(Picture& picture) : picture_(&picture) {
  owned_ = std::make_unique<QImage>(reinterpret_cast<uchar*>(picture.pixels()), picture.width(),
                                    picture.height(), picture.width() * 4, QImage::Format_RGB32);
  image_ = owned_.get();
  Begin();
  picture.setSettle(this, [this] { Flush(); });
}

QtCanvas::QtCanvas(QImage* image) : image_(image) { Begin(); }

void QtCanvas::Begin() {
  pixels_ = reinterpret_cast<uint32_t*>(image_->bits());
  tilesX_ = (image_->width() + kTileW - 1) / kTileW;
  tilesY_ = (image_->height() + kTileH - 1) / kTileH;
  const long long layerBytes = 4LL * image_->width() * image_->height();
  maxLayers_ = static_cast<int>(std::clamp<long long>(kLayerBytes / std::max(1LL, layerBytes), 1, kMaxLayers));
  painter_.begin(image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

QtCanvas::~QtCanvas() {
  Flush();
  if (picture_) picture_->clearSettle(this);
  for (auto& layer : layers_)
    if (layer) layer->painter.end();
  painter_.end();
  // The picture outlives its canvas: a change not yet told is told now.
  if (picture_ && changePending_) picture_->changed();
}

// ---------------------------------------------------------------- settings

void QtCanvas::Apply(Setting what) {
  switch (what) {
    case Setting::Font: face_ = nullptr; break;
    // Strokes in the copy mode go over what the layers hold: that goes in first.
    case Setting::PenMode:
      if (!Masked()) Flush();
      break;
    default: break;  // the pen is set on the painter that draws next
  }
}

QtCanvas::Face& QtCanvas::CurrentFace() {
  if (face_) return *face_;
  const Font& f = CurrentFont();
  FontKey key(f);
  auto it = faces_.find(key);
  if (it == faces_.end()) {
    if (faces_.size() >= kMaxFaces) {
      // The image's painter may still point at a face that goes.
      font_ = nullptr;
      faces_.clear();
    }
    auto face = std::make_unique<Face>();
    face->font = MakeQFont(f);
    const QFontMetrics m(face->font);
    face->ascent = m.ascent();
    face->height = m.height();
    it = faces_.emplace(std::move(key), std::move(face)).first;
  }
  face_ = it->second.get();
  return *face_;
}

QtCanvas::Shaped& QtCanvas::Shape(Face& face, const std::string& text) {
  if (auto it = face.texts.find(text); it != face.texts.end()) return it->second;
  if (face.texts.size() >= kMaxTexts) face.texts.clear();
  Shaped s;
  const QString q = QString::fromStdString(text);
  const bool plain = !q.isEmpty() && std::none_of(q.begin(), q.end(), [](QChar c) { return c.unicode() < 0x20; });
  if (plain) {
    // Laid out once: the width measured and the glyphs drawn are the same.
    QTextLayout layout(q, face.font);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    s.width = static_cast<int>(std::lround(line.horizontalAdvance()));
    s.runs = layout.glyphRuns();
    // The glyphs sit on the line's baseline; the cell's is the font's ascent
    // below its top.
    s.offset = QPointF(0, face.ascent - line.ascent());
  } else {
    s.width = QFontMetrics(face.font).horizontalAdvance(q);
  }
  return face.texts.emplace(text, std::move(s)).first->second;
}

void QtCanvas::SetPen(QPainter& p, PenState& have, QRgb color, bool text) {
  const PenState want = text ? PenState{color, -1, PenStyle::Solid}
                             : PenState{color, CurrentPenWidth(), CurrentPenStyle()};
  if (want == have) return;
  have = want;
  if (text)
    p.setPen(QColor::fromRgb(color));
  else
    p.setPen(MakeQPen(CurrentPenColor(), want.width, want.style));
}

void QtCanvas::SetFont(QPainter& p, const Face*& have, const Face& face) {
  if (have == &face) return;
  have = &face;
  p.setFont(face.font);
}

// ---------------------------------------------------------------- layers

QtCanvas::Layer& QtCanvas::LayerFor(QRgb color) {
  if (current_ && current_->color == color) return *current_;
  Layer* oldest = nullptr;
  for (int i = 0; i < maxLayers_; ++i) {
    std::unique_ptr<Layer>& slot = layers_[static_cast<std::size_t>(i)];
    if (!slot) {
      slot = std::make_unique<Layer>();
      Layer& l = *slot;
      l.color = color;
      l.image = QImage(image_->width(), image_->height(), QImage::Format_RGB32);
      l.image.fill(kWhitePixel);
      l.pixels = reinterpret_cast<uint32_t*>(l.image.bits());
      l.dirty.assign(static_cast<std::size_t>(tilesX_) * tilesY_, 0);
      l.painter.begin(&l.image);
      l.painter.setRenderHint(QPainter::Antialiasing, false);
      l.painter.setRenderHint(QPainter::TextAntialiasing, false);
      return l;
    }
    if (slot->color == color) return *slot;
    if (!oldest || slot->dirtyTiles < oldest->dirtyTiles ||
        (slot->dirtyTiles == oldest->dirtyTiles && slot->lastUse < oldest->lastUse))
      oldest = slot.get();
  }
  // Every layer holds another colour: the one that holds the fewest tiles
  // goes in (the cheapest to flush; of equals the one drawn on longest ago).
  FlushLayer(*oldest);
  oldest->color = color;
  return *oldest;
}

QPainter* QtCanvas::Target(QRgb color, bool text) {
  // Black ANDs to black over anything, as the plain mode paints it: black
  // strokes (the texts among them) go straight onto the image.
  if (!Masked() || (color & 0xFFFFFF) == 0) {
    current_ = nullptr;
    SetPen(painter_, pen_, color, text);
    return &painter_;
  }
  // White ANDs to nothing.
  if ((color & 0xFFFFFF) == 0xFFFFFF) return nullptr;
  Layer& l = LayerFor(color);
  l.lastUse = ++uses_;
  current_ = &l;
  SetPen(l.painter, l.pen, color, text);
  return &l.painter;
}

void QtCanvas::Mark(int x1, int y1, int x2, int y2) {
  if (!current_ || !Masked()) return;
  const int tx1 = std::max(0, x1 / kTileW), tx2 = std::min(tilesX_ - 1, x2 / kTileW);
  const int ty1 = std::max(0, y1 / kTileH), ty2 = std::min(tilesY_ - 1, y2 / kTileH);
  if (x2 < 0 || y2 < 0 || tx1 > tx2 || ty1 > ty2) return;
  Layer& l = *current_;
  for (int ty = ty1; ty <= ty2; ++ty)
    for (int tx = tx1; tx <= tx2; ++tx) {
      uint8_t& flag = l.dirty[static_cast<std::size_t>(ty) * tilesX_ + tx];
      l.dirtyTiles += !flag;
      flag = 1;
    }
  const int lo = ty1 * tilesX_ + tx1, hi = ty2 * tilesX_ + tx2;
  if (l.tilesHi < l.tilesLo) {
    l.tilesLo = lo;
    l.tilesHi = hi;
  } else {
    l.tilesLo = std::min(l.tilesLo, lo);
    l.tilesHi = std::max(l.tilesHi, hi);
  }
}

void QtCanvas::MarkSegment(double x1, double y1, double x2, double y2, int reach) {
  if (!current_ || !Masked()) return;
  const int w = image_->width(), h = image_->height();
  if (std::max(std::abs(x2 - x1), std::abs(y2 - y1)) <= 2 * kTileH && x1 >= 0 && x1 < w && y1 >= 0 && y1 < h) {
    // The short stroke of a curve or a label, on the image: its box.
    Mark(static_cast<int>(std::min(x1, x2)) - reach, static_cast<int>(std::min(y1, y2)) - reach,
         static_cast<int>(std::max(x1, x2)) + reach + 1, static_cast<int>(std::max(y1, y2)) + reach + 1);
    return;
  }
  // Only the part on the image matters (a line may run far off it): the
  // segment is clipped to the image grown by the reach.
  const double lo[2] = {-double(reach), -double(reach)};
  const double hi[2] = {double(w + reach), double(h + reach)};
  double t0 = 0, t1 = 1;
  const double p[2] = {x1, y1}, d[2] = {x2 - x1, y2 - y1};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (p[k] < lo[k] || p[k] > hi[k]) return;
      continue;
    }
    double a = (lo[k] - p[k]) / d[k], b = (hi[k] - p[k]) / d[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return;
  }
  x2 = x1 + t1 * d[0], y2 = y1 + t1 * d[1];
  x1 = x1 + t0 * d[0], y1 = y1 + t0 * d[1];
  const double length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  if (length <= 2 * kTileH) {
    Mark(static_cast<int>(std::floor(std::min(x1, x2))) - reach, static_cast<int>(std::floor(std::min(y1, y2))) - reach,
         static_cast<int>(std::ceil(std::max(x1, x2))) + reach, static_cast<int>(std::ceil(std::max(y1, y2))) + reach);
    return;
  }
  // A long stroke flags the tiles along it, not its whole box: points at most
  // kTileH / 2 apart, each with the reach and half the step about it.
  const int n = static_cast<int>(std::ceil(length / (kTileH / 2)));
  const int r = reach + kTileH / 4 + 1;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const int x = static_cast<int>(std::lround(x1 + t * (x2 - x1))), y = static_cast<int>(std::lround(y1 + t * (y2 - y1)));
    Mark(x - r, y - r, x + r, y + r);
  }
}

void QtCanvas::MarkArc(const QRectF& box, int start16, int span16, int reach) {
  const double rx = box.width() / 2, ry = box.height() / 2;
  const double cx = box.center().x(), cy = box.center().y();
  const double span = std::min(std::abs(span16), 360 * 16) / 16.0 * M_PI / 180;
  const double length = span * std::max(std::abs(rx), std::abs(ry));
  // An ellipse that is no circle, a short arc, or one far longer than the
  // image is round: its box.
  if (std::abs(std::abs(rx) - std::abs(ry)) > 0.5 || length <= 2 * kTileH ||
      length > 4.0 * (image_->width() + image_->height())) {
    Mark(static_cast<int>(std::floor(box.left())) - reach, static_cast<int>(std::floor(box.top())) - reach,
         static_cast<int>(std::ceil(box.right())) + reach, static_cast<int>(std::ceil(box.bottom())) + reach);
    return;
  }
  const double a0 = start16 / 16.0 * M_PI / 180, sign = span16 < 0 ? -1 : 1;
  const int n = static_cast<int>(std::ceil(length / (kTileH / 2)));
  const int r = reach + kTileH / 4 + 2;
  const double w = image_->width(), h = image_->height();
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + sign * span * i / n;
    const double x = std::round(cx + rx * std::cos(a)), y = std::round(cy - ry * std::sin(a));
    if (x < -r || y < -r || x > w + r || y > h + r) continue;  // off the image
    Mark(static_cast<int>(x) - r, static_cast<int>(y) - r, static_cast<int>(x) + r, static_cast<int>(y) + r);
  }
}

int QtCanvas::Reach() const { return CurrentPenWidth() / 2 + 3; }

void QtCanvas::FlushLayer(Layer& l) {
  const int dstStride = static_cast<int>(image_->bytesPerLine() / 4);
  EmptyFlaggedTiles(l, tilesX_, image_->width(), image_->height(), [&](uint32_t* src, int y, int x0, int n) {
    // Most rows of a flagged tile are white: they leave the picture alone.
    uint32_t all = kWhitePixel;
    for (int i = 0; i < n; ++i) all &= src[i];
    if (all == kWhitePixel) return;
    uint32_t* dst = pixels_ + static_cast<std::ptrdiff_t>(y) * dstStride + x0;
    for (int i = 0; i < n; ++i) {
      dst[i] &= src[i];
      src[i] = kWhitePixel;
    }
  });
}

void QtCanvas::Flush() {
  for (auto& layer : layers_)
    if (layer) FlushLayer(*layer);
}

void QtCanvas::DropLayers() {
  // Whitened: the strokes held back would AND into white, so they are only
  // wiped from the layers.
  for (auto& slot : layers_)
    if (slot)
      EmptyFlaggedTiles(*slot, tilesX_, image_->width(), image_->height(),
                        [](uint32_t* row, int, int, int n) { std::fill_n(row, n, kWhitePixel); });
}

void QtCanvas::Drawn() {
  if (!picture_) return;
  if (Masked()) picture_->Hold();
  // A drawing makes thousands of strokes; the window needs to hear of them
  // once, when the event loop next runs.
  if (changePending_) return;
  changePending_ = true;
  QTimer::singleShot(0, &notifier_, [this] {
    changePending_ = false;
    Flush();
    picture_->changed();
  });
}

// ---------------------------------------------------------------- drawing

void QtCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void QtCanvas::LineTo(int x, int y) {
  if (CurrentPenStyle() != PenStyle::Clear)
    if (QPainter* p = Target(RgbOf(CurrentPenColor()), false)) {
      p->drawLine(QPointF(x_, y_), QPointF(x, y));
      MarkSegment(x_, y_, x, y, Reach());
    }
  x_ = x;
  y_ = y;
  Drawn();
}

void QtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (CurrentPenStyle() == PenStyle::Clear) return;
  if (QPainter* p = Target(RgbOf(CurrentPenColor()), false)) {
    const ArcSpan arc = ArcOf(x1, y1, x2, y2, x3, y3, x4, y4);
    p->drawArc(arc.box, arc.start16, arc.span16);
    MarkArc(arc.box, arc.start16, arc.span16, Reach());
  }
  Drawn();
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const QRectF box = EllipseBox(x1, y1, x2, y2, CurrentPenWidth(), CurrentPenStyle());
  if (!Masked()) {
    SetPen(painter_, pen_, RgbOf(CurrentPenColor()), false);
    current_ = nullptr;
    painter_.setBrush(Qt::white);
    painter_.drawEllipse(box);
    painter_.setBrush(Qt::NoBrush);
  } else if (CurrentPenStyle() != PenStyle::Clear) {
    // The white fill ANDs to nothing; on a layer it would wipe the strokes
    // under it, so the outline alone is drawn.
    if (QPainter* p = Target(RgbOf(CurrentPenColor()), false)) {
      p->drawEllipse(box);
      MarkArc(box, 0, 360 * 16, Reach());
    }
  }
  Drawn();
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  Face& face = CurrentFace();
  const Shaped& s = Shape(face, text);
  // Texts are written in the font colour, black, without a background: in
  // either mode straight onto the image.
  QPainter& p = *Target(kBlack, true);
  const int escapement = CurrentFont().escapement;
  QPointF at(x, y);
  if (escapement != 0) {
    p.translate(x, y);
    p.rotate(-escapement / 10.0);
    at = QPointF(0, 0);
  }
  if (s.runs.isEmpty()) {
    SetFont(p, font_, face);
    p.drawText(at + QPointF(0, face.ascent), QString::fromStdString(text));
  } else {
    for (const QGlyphRun& run : s.runs) p.drawGlyphRun(at + s.offset, run);
  }
  if (escapement != 0) p.resetTransform();
  Drawn();
}

int QtCanvas::TextWidth(const std::string& text) { return Shape(CurrentFace(), text).width; }

int QtCanvas::TextHeight(const std::string&) { return CurrentFace().height; }

void QtCanvas::Whiten() {
  DropLayers();
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.fillRect(image_->rect(), Qt::white);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  Drawn();
}

void InstallCanvasFactory() {
  SetCanvasFactory([](Picture& p) -> std::unique_ptr<Canvas> {
    return std::make_unique<QtCanvas>(p);
  });
}

}  // namespace platform::qt
