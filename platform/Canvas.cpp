/*
 * Keeps the one process-wide canvas factory, and stores each pen or font setting before Apply
 * passes it on, so an implementation can read the new value through the getters.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {
CanvasFactory& Factory() {
  // A function-local static is built on first use, so a factory can be installed even during
  // static initialisation.
  static CanvasFactory factory;
  return factory;
}
}  // namespace

CanvasFactory SetCanvasFactory(CanvasFactory factory) {
  return std::exchange(Factory(), std::move(factory));
}

void StatefulCanvas::setPenColor(Color c) {
  color_ = c;
  Apply(Setting::PenColor);
}
void StatefulCanvas::setPenWidth(int w) {
  width_ = std::max(0, w);
  Apply(Setting::PenWidth);
}
void StatefulCanvas::setPenStyle(PenStyle s) {
  style_ = s;
  Apply(Setting::PenStyle);
}
void StatefulCanvas::setPenMode(PenMode m) {
  mode_ = m;
  Apply(Setting::PenMode);
}
void StatefulCanvas::setFont(const Font& f) {
  font_ = f;
  Apply(Setting::Font);
}

std::unique_ptr<Canvas> CreateCanvas(Picture& picture) {
  if (!Factory()) throw std::logic_error("CreateCanvas: no canvas factory installed");
  return Factory()(picture);
}

}  // namespace platform
