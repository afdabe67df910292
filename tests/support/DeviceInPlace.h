#pragma once
// The null device connected as the user connects it (its button, then
// 连接), the connect command making a device of the test's own in its place.

#include <memory>

#include "kernel/VornDevi.h"
#include "shell/VORNmain.h"

namespace testing_support {

// The device the connect command made, nullptr when it made none; the
// program's own device factory is back afterwards.
template <class Device>
Device* ConnectInPlaceOfNull() {
  Device* made = nullptr;
  const tDeviceFactory previous = SetDeviceFactory([&made](tDeviceKind) {
    auto d = std::make_unique<Device>();
    made = d.get();
    return d;
  });
  gFormMain->spdNone.UserClick();
  gFormMain->spdInit.UserClick();
  SetDeviceFactory(previous);
  return made;
}

}  // namespace testing_support
