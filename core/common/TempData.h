#pragma once
// Value holders for the game's numbers. The value is kept masked in memory (XOR with a
// per-holder key, the key itself scrambled) so that a memory editor can neither find nor
// change it in place; every operation acts on the plain "shown" value, and files and texts
// always carry that shown value.
#include <bit>
#include <cstdint>

#include "core/common/DataEnum.h"

namespace tempdata_detail {
inline constexpr uint64_t kKeyScramble = 0xC3A5C85C97CB3127ull;

// Per-holder keys come from a counter run through a mixer, so that no two holders share one
// and the key never sits next to the value in plain form.
constexpr uint64_t Mix64(uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Each thread takes a run of counter values in one step and hands them out on its own, so a
// new holder costs no locked instruction and, inline, no call (a slot load makes hundreds).
struct KeyRun {
  uint64_t next = 0;
  uint64_t end = 0;
};
inline thread_local KeyRun keyRun;
// Takes the thread's next run of counter values.
void RefillKeyRun(KeyRun& run);

// A fresh per-holder key (never the same twice in one run).
inline uint64_t NextKey() {
  KeyRun& run = keyRun;
  if (run.next == run.end) RefillKeyRun(run);
  return Mix64(run.next++);
}
}  // namespace tempdata_detail

// A signed 64-bit shown value. Additions wrap around in two's complement.
class TempData {
 public:
  TempData() : TempData(false) {}
  // The flag and the integer change nothing: a new holder shows 0.
  // (Inline, so that a holder made and filled in one place stays in registers.)
  explicit TempData(bool) : key_(tempdata_detail::NextKey()) { SetValue(0); }
  explicit TempData(int) : TempData(false) {}

  int64_t GetShowValue() const { return static_cast<int64_t>(masked_ ^ (key_ ^ tempdata_detail::kKeyScramble)); }
  void SetValue(int64_t v) { masked_ = static_cast<uint64_t>(v) ^ (key_ ^ tempdata_detail::kKeyScramble); }
  // shown = shown + addv, wrapping around at the 64-bit limits.
  void AddValue(int64_t addv);
  // Same effect as AddValue.
  void ChangeValue(int64_t v) { AddValue(v); }
  void ResetValue() { SetValue(0); }
  // A shown value at or below -100,000,000,000 becomes INT64_MAX (the repair after an
  // addition that wrapped); anything else is left as it is.
  void LimitValue();

  // Holders compare by their shown values.
  friend bool operator==(const TempData& a, const TempData& b) { return a.GetShowValue() == b.GetShowValue(); }

 private:
  uint64_t masked_ = 0;
  uint64_t key_ = 0;
};

// A single-precision shown value; plain float arithmetic on the shown value.
class TempDataF {
 public:
  TempDataF() : TempDataF(false) {}
  // The flag changes nothing: a new holder shows 0.0.
  explicit TempDataF(bool) : key_(static_cast<uint32_t>(tempdata_detail::NextKey() >> 17)) { SetValue(0.0f); }

  float GetShowValue() const {
    return std::bit_cast<float>(masked_ ^ (key_ ^ static_cast<uint32_t>(tempdata_detail::kKeyScramble)));
  }
  void SetValue(float v) {
    masked_ = std::bit_cast<uint32_t>(v) ^ (key_ ^ static_cast<uint32_t>(tempdata_detail::kKeyScramble));
  }
  void AddValue(float addv) { SetValue(GetShowValue() + addv); }
  void ResetValue() { SetValue(0.0f); }

  // Holders compare by their shown values (bit patterns equal or float-equal).
  friend bool operator==(const TempDataF& a, const TempDataF& b) { return a.GetShowValue() == b.GetShowValue(); }

 private:
  uint32_t masked_ = 0;
  uint32_t key_ = 0;
};

// One entry of the weighted blood-type draw (CommonData::RandBloodType).
struct TempBloodInfo {
  TempBloodInfo(BloodType t, int32_t r) : type(t), rate(r) {}
  BloodType type;
  int32_t rate;
};
