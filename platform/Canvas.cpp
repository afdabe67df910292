#include "platform/Canvas.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {
CanvasFactory& Factory() {
  static CanvasFactory factory;
  return factory;
}
}  // namespace

CanvasFactory SetCanvasFactory(CanvasFactory factory) {
  return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<Canvas> CreateCanvas(Picture& picture) {
  if (!Factory()) throw std::logic_error("CreateCanvas: no canvas factory installed");
  return Factory()(picture);
}

}  // namespace platform
