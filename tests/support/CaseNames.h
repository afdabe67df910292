#pragma once
// Readable, stable names for parameterised cases.
//
// Left alone, GoogleTest numbers the cases of a suite and prints a parameter
// as its raw bytes, pointers included: the name says nothing and the printed
// value changes from build to build.  A case type prints itself with a
// PrintTo beside it (what a failure shows as GetParam()), and its suite names
// every case after that text:
//
//   struct DimCase {
//     const char* name;
//     double scale;
//     friend void PrintTo(const DimCase& c, std::ostream* os) { *os << c.name; }
//   };
//   INSTANTIATE_TEST_SUITE_P(Cases, DimLength, ::testing::Values(...),
//                            testing_support::CaseName());
//
// CaseName("kind") names plain numbers: kind9, kind10, ...  The text becomes
// a name word by word ("its own show" is itsOwnShow); GoogleTest refuses a
// name that is empty or given twice in a suite.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// Letters, digits and underscores stay as they are; a run of anything else
// ends a word, and the letter after it is made a capital.
inline std::string TestName(std::string_view text) {
  std::string name;
  bool wordEnded = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '_') {
      name += wordEnded && !name.empty() ? char(std::toupper(c)) : char(c);
      wordEnded = false;
    } else {
      wordEnded = true;
    }
  }
  return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P: the case as it prints,
// after the prefix.
class CaseName {
 public:
  explicit CaseName(std::string prefix = {}) : prefix_(std::move(prefix)) {}

  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return prefix_ + TestName(::testing::PrintToString(info.param));
  }

 private:
  std::string prefix_;
};

}  // namespace testing_support
