#include "platform/Random.h"

#include <deque>
#include <random>

namespace platform {

namespace {
struct Source {
  std::mt19937_64 engine{kStartupRandomSeed};
  std::deque<double> script;
};

Source& TheSource() {
  static Source source;
  return source;
}
}  // namespace

double Random() {
  Source& s = TheSource();
  if (!s.script.empty()) {
    double v = s.script.front();
    s.script.pop_front();
    return v;
  }
  // 53 random bits give every double of [0, 1) on a grid of 2^-53, the same on
  // every standard library (std::uniform_real_distribution is not specified
  // bit for bit).
  return static_cast<double>(s.engine() >> 11) * 0x1.0p-53;
}

void SeedRandom(uint64_t seed) {
  Source& s = TheSource();
  s.engine.seed(seed);
  s.script.clear();
}

void ScriptRandom(std::vector<double> values) {
  Source& s = TheSource();
  s.script.assign(values.begin(), values.end());
}

}  // namespace platform
