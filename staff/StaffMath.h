#pragma once
// Rounding used by the staff formulas: to the nearest integer with halves to the even
// neighbour, computed on the single-precision value and saturated like every other
// float-to-integer conversion.
#include <cmath>
#include <cstdint>

#include "core/common/NumConv.h"

inline int32_t RoundToInt32(float v) { return TruncToInt32(std::nearbyint(v)); }
inline int64_t RoundToInt64(float v) { return TruncToInt64(std::nearbyint(v)); }

// 32-bit integer arithmetic that wraps around like the two's-complement sum or product
// (values read from a slot file can be anything; a signed overflow must not be undefined).
inline int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
inline int32_t AddWrap32(int32_t a, int32_t b) { return Wrap32(static_cast<int64_t>(a) + b); }
inline int32_t MulWrap32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
