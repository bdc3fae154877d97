#pragma once
// Rounding used by the staff formulas: to the nearest integer with halves to the even
// neighbour, computed on the single-precision value and saturated like every other
// float-to-integer conversion.
#include <cmath>
#include <cstdint>

#include "core/common/NumConv.h"

inline int32_t RoundToInt32(float v) { return TruncToInt32(std::nearbyint(v)); }
inline int64_t RoundToInt64(float v) { return TruncToInt64(std::nearbyint(v)); }
