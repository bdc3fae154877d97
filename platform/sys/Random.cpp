/*
 * Draws numbers from a Mersenne twister or from queues of scripted values, and serves two
 * process-wide generators through replaceable pointers. An accessor returns the installed
 * generator, or a built-in one made at first use. A seed replays the same draws only when the same
 * calls follow in the same order, because drawing advances the engine.
 */
#include "platform/sys/Random.h"

#include <algorithm>
#include <chrono>

namespace platform::sys {

int32_t SeededRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int32_t>(d(engine_));
}

float SeededRandom::RangeF(float minInclusive, float maxInclusive) {
  // The negated test also catches NaN bounds; returning here leaves the engine where it was.
  if (!(maxInclusive > minInclusive)) return minInclusive;
  // Inclusive of both ends: draw on a 2^24 grid.
  const uint32_t k = engine_() & 0xFFFFFFu;
  const float t = static_cast<float>(k) / static_cast<float>(0xFFFFFF);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

int32_t ScriptedRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
  ++rangeCalls;
  int32_t v = minInclusive;
  // The value is taken before the range is checked, so an empty range still uses one up.
  if (!ints.empty()) {
    v = ints.front();
    ints.pop_front();
  }
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::clamp(v, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::RangeF(float minInclusive, float maxInclusive) {
  ++floatCalls;
  float v = minInclusive;
  if (!floats.empty()) {
    v = floats.front();
    floats.pop_front();
  }
  if (!(maxInclusive > minInclusive)) return minInclusive;
  return std::clamp(v, minInclusive, maxInclusive);
}

namespace {
Random* g_engine = nullptr;
Random* g_lib = nullptr;

SeededRandom& BuiltinEngine() {
  static SeededRandom r(0);
  return r;
}
SeededRandom& BuiltinLib() {
  static SeededRandom r(static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
  return r;
}
}  // namespace

Random& EngineRandom() { return g_engine ? *g_engine : BuiltinEngine(); }
Random& LibRandom() { return g_lib ? *g_lib : BuiltinLib(); }
void SetEngineRandom(Random* r) { g_engine = r; }
void SetLibRandom(Random* r) { g_lib = r; }

}  // namespace platform::sys
