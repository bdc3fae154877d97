#pragma once
// Value holders for the game's numbers. The value is kept masked in memory (XOR with a
// per-holder key, the key itself scrambled) so that a memory editor can neither find nor
// change it in place; every operation acts on the plain "shown" value, and files and texts
// always carry that shown value.
#include <cstdint>

#include "core/common/DataEnum.h"

// A signed 64-bit shown value. Additions wrap around in two's complement.
class TempData {
 public:
  TempData() : TempData(false) {}
  // The flag and the integer change nothing: a new holder shows 0.
  explicit TempData(bool f);
  explicit TempData(int init);

  int64_t GetShowValue() const;
  void SetValue(int64_t v);
  // shown = shown + addv, wrapping around at the 64-bit limits.
  void AddValue(int64_t addv);
  // Same effect as AddValue.
  void ChangeValue(int64_t v) { AddValue(v); }
  void ResetValue() { SetValue(0); }
  // A shown value at or below -100,000,000,000 becomes INT64_MAX (the repair after an
  // addition that wrapped); anything else is left as it is.
  void LimitValue();

  // Holders compare by their shown values.
  friend bool operator==(const TempData& a, const TempData& b) {
    return a.GetShowValue() == b.GetShowValue();
  }

 private:
  uint64_t masked_ = 0;
  uint64_t key_ = 0;
};

// A single-precision shown value; plain float arithmetic on the shown value.
class TempDataF {
 public:
  TempDataF() : TempDataF(false) {}
  // The flag changes nothing: a new holder shows 0.0.
  explicit TempDataF(bool f);

  float GetShowValue() const;
  void SetValue(float v);
  void AddValue(float addv) { SetValue(GetShowValue() + addv); }
  void ResetValue() { SetValue(0.0f); }

  // Holders compare by their shown values (bit patterns equal or float-equal).
  friend bool operator==(const TempDataF& a, const TempDataF& b) {
    return a.GetShowValue() == b.GetShowValue();
  }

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
