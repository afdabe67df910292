/*
 * NewDevice asks the installed factory for a device and falls back on OwnDevice when that factory
 * is empty.
 */
#include "kernel/VornDevi.h"

#include <utility>

#include "kernel/VORNPrnt.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornAcad.h"

namespace {

tDeviceFactory& InstalledFactory() {
  // Built on first use, so a static initialiser in another source file can already install a
  // factory.
  static tDeviceFactory factory;
  return factory;
}

std::unique_ptr<tDevice> OwnDevice(tDeviceKind Kind) {
  switch (Kind) {
    case dkNone: return std::make_unique<tDevNone>();
    case dkScrn: return std::make_unique<tscreen>();
    case dkPrnt: return std::make_unique<tPcanvas>();
    case dkAcad: return std::make_unique<tDdeAcad>();
    case dkHPGL: break;
  }
  // A value outside the listed kinds ends here too, so callers must expect null.
  return nullptr;
}

}  // namespace

tDeviceFactory SetDeviceFactory(tDeviceFactory Factory) {
  return std::exchange(InstalledFactory(), std::move(Factory));
}

std::unique_ptr<tDevice> NewDevice(tDeviceKind Kind) {
  const tDeviceFactory& factory = InstalledFactory();
  return factory ? factory(Kind) : OwnDevice(Kind);
}
