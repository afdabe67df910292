#pragma once
// One replaceable service of the platform: the message boxes, the printer, the
// AutoCAD conversation.  The program (the Qt binding) and tests install their
// own implementation; until then, and whenever none is installed, a default
// one stands in, so the service is never missing.

#include <memory>
#include <utility>

namespace platform {

template <class Interface, class Default>
class ServiceSlot {
 public:
  static Interface& Get() { return *Holder(); }

  // Installs `service` (nullptr: a new default) and returns the previous one.
  static std::unique_ptr<Interface> Install(std::unique_ptr<Interface> service) {
    if (!service) service = std::make_unique<Default>();
    std::swap(service, Holder());
    return service;
  }

 private:
  static std::unique_ptr<Interface>& Holder() {
    static std::unique_ptr<Interface> service = std::make_unique<Default>();
    return service;
  }
};

}  // namespace platform
