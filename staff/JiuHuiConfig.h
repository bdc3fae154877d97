#pragma once
// The party row of one star rank: what holding a party costs, and the reputation and time its
// confirm text names.
#include <cstdint>

struct JiuHuiConfig {
  JiuHuiConfig() = default;
  JiuHuiConfig(int64_t _cost, int32_t _addsw, int32_t _time) : cost(_cost), addsw(_addsw), time(_time) {}
  int64_t cost = 0;   // money the party costs
  int32_t addsw = 0;  // reputation the party is worth (shown in the confirm text only)
  int32_t time = 0;   // the party's duration

  // The row of a star rank (ranks outside 0..16 read the fallback row).
  static JiuHuiConfig OfStarRank(int32_t starRank);
};
