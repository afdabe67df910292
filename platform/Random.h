#pragma once
// The program's one source of uniform random numbers (the rubble stones).
//
// The generator starts from a fixed seed, so every run of the program draws the
// same stones, as users of the drawings expect when they redraw a sheet.
// Tests either seed it or script the exact values it returns.

#include <cstdint>
#include <vector>

namespace platform {

// A uniform number in [0, 1).  Scripted values come first, in order.
double Random();

// Restarts the generator from Seed and drops any scripted values.
void SeedRandom(uint64_t seed);

// The seed the program starts with.
inline constexpr uint64_t kStartupRandomSeed = 0x5175'7661'6e65ULL;

// The next calls of Random() return these values, then the generator again.
void ScriptRandom(std::vector<double> values);

}  // namespace platform
