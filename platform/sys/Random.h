#pragma once
// Random generators. Two are in use:
//  - the seeded uniform generator the game draws from (EngineRandom), re-seedable so that a
//    stored seed (a house's, the new game's) replays the same draws;
//  - a generator seeded once from the clock (LibRandom), for draws nothing needs to replay.
// Both can be replaced (tests fix a seed or script the draws).
#include <cstdint>
#include <deque>
#include <random>

namespace platform::sys {

class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(int32_t seed) = 0;
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
  // Uniform float in [minInclusive, maxInclusive].
  virtual float RangeF(float minInclusive, float maxInclusive) = 0;
  // Uniform float in [0, 1].
  virtual float Value01() { return RangeF(0.0f, 1.0f); }
};

// The default generator: a seeded Mersenne twister.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(int32_t seed = 0) { Seed(seed); }
  void Seed(int32_t seed) override { engine_.seed(static_cast<uint32_t>(seed)); }
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
  float RangeF(float minInclusive, float maxInclusive) override;

 private:
  std::mt19937 engine_;
};

// Returns the given values in order (tests pin the draw order). Range() returns the next
// scripted integer clamped into the range; RangeF() the next scripted float clamped likewise.
// When the script runs out it falls back to the range's lower end.
class ScriptedRandom : public Random {
 public:
  void Seed(int32_t seed) override { lastSeed = seed; }
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
  float RangeF(float minInclusive, float maxInclusive) override;
  void PushInt(int32_t v) { ints.push_back(v); }
  void PushFloat(float v) { floats.push_back(v); }

  std::deque<int32_t> ints;
  std::deque<float> floats;
  int32_t lastSeed = 0;
  int rangeCalls = 0;
  int floatCalls = 0;
};

// The engine's uniform generator used by the game.
Random& EngineRandom();
// The language-library generator, seeded from the clock at first use.
Random& LibRandom();
// Replace a generator; nullptr restores the built-in one. The caller keeps ownership.
void SetEngineRandom(Random* r);
void SetLibRandom(Random* r);

}  // namespace platform::sys
