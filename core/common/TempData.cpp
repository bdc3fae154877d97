/*
 * Hands out ranges of key counters to threads and does the out-of-line arithmetic of the integer
 * holder.
 */
#include "core/common/TempData.h"

#include <atomic>

void tempdata_detail::RefillKeyRun(KeyRun& run) {
  constexpr uint64_t kRun = 1u << 16;
  static std::atomic<uint64_t> runs{0x5A17C0DEull};
  // Relaxed order is enough: the atomic add alone gives each caller a separate range.
  run.next = runs.fetch_add(kRun, std::memory_order_relaxed);
  run.end = run.next + kRun;
}

void TempData::AddValue(int64_t addv) {
  // Two's-complement wrap: add as unsigned.
  SetValue(static_cast<int64_t>(static_cast<uint64_t>(GetShowValue()) + static_cast<uint64_t>(addv)));
}

void TempData::LimitValue() {
  if (GetShowValue() <= -100000000000LL) SetValue(INT64_MAX);
}
