#include "core/common/TempData.h"

#include <atomic>

namespace {

// Per-holder keys from a counter run through a mixer, so that no two holders share one and
// the key never sits next to the value in plain form.
uint64_t Mix64(uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

// Each thread takes a run of counter values in one step and hands them out on its own, so a
// new holder costs no locked instruction (a slot load makes hundreds of them).
uint64_t tempdata_detail::NextKey() {
  constexpr uint64_t kRun = 1u << 16;
  static std::atomic<uint64_t> runs{0x5A17C0DEull};
  thread_local uint64_t next = 0;
  thread_local uint64_t end = 0;
  if (next == end) {
    next = runs.fetch_add(kRun, std::memory_order_relaxed);
    end = next + kRun;
  }
  return Mix64(next++);
}

void TempData::AddValue(int64_t addv) {
  // Two's-complement wrap: add as unsigned.
  SetValue(static_cast<int64_t>(static_cast<uint64_t>(GetShowValue()) + static_cast<uint64_t>(addv)));
}

void TempData::LimitValue() {
  if (GetShowValue() <= -100000000000LL) SetValue(INT64_MAX);
}

