#pragma once
// The round trip of a dialog's binding table: the state shown, every
// variable the table takes spoilt, the controls read again, and each
// variable back at the value it held after the show.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VornBind.h"

namespace testing_support {

// The value each taking row holds, as text: its control's name, then the
// value; a number with decimals as far as its unit shows them (an angle the
// dialog computes may hold more than its edit shows).
inline std::vector<std::string> TakenValues(const tBindTable& Table) {
  std::vector<std::string> v;
  for (const tBindRow& r : Table.Rows()) {
    if (r.Way == tBindWay::ShowOnly) continue;
    const std::string value = std::visit(
        [&r](auto* p) -> std::string {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, std::string>)
            return *p;
          else if constexpr (std::is_same_v<T, double>)
            return r.Unit == tBindUnit::Degrees ? FixText(RadToDeg(*p)) + "°" : FixText(*p);
          else
            return std::to_string(static_cast<long long>(*p));
        },
        r.Held);
    v.push_back(r.Control->Name() + "=" + value);
  }
  return v;
}

// Every variable the table takes set to a value no control shows.
inline void SpoilTaken(const tBindTable& Table) {
  for (const tBindRow& r : Table.Rows()) {
    if (r.Way == tBindWay::ShowOnly) continue;
    std::visit(
        [](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, std::string>)
            *p = "spoilt";
          else if constexpr (std::is_same_v<T, bool>)
            *p = !*p;
          else
            *p = static_cast<T>(99);
        },
        r.Held);
  }
}

// Show, spoil, read: the state comes back as the show left it.
inline void ExpectRoundTrip(const tBindTable& Table) {
  Table.Show();
  const std::vector<std::string> shown = TakenValues(Table);
  SpoilTaken(Table);
  Table.Read();
  EXPECT_EQ(TakenValues(Table), shown);
}

}  // namespace testing_support
