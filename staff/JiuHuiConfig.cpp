/*
 * Turns a star rank into its party row from a fixed table, with a fallback row for ranks outside
 * it.
 */
#include "staff/JiuHuiConfig.h"

namespace {
struct Row {
  int64_t storedCost;  // units of 100,000
  int32_t addsw;
  int32_t time;
};
constexpr Row kParties[17] = {
    {1, 5, 90},          {5, 12, 120},         {20, 20, 160},       {50, 30, 200},       {80, 40, 250},
    {120, 50, 300},      {180, 60, 350},       {280, 70, 420},      {400, 80, 500},      {1000, 100, 650},
    {5000, 200, 700},    {50000, 300, 850},    {100000, 400, 1000}, {300000, 500, 1300}, {600000, 600, 1600},
    {800000, 700, 2000}, {1000000, 800, 2500},
};
}  // namespace

JiuHuiConfig JiuHuiConfig::OfStarRank(int32_t r) {
  JiuHuiConfig c;
  if (r < 0 || r > 16) {
    c.cost = 999999;
    c.addsw = 1;
    c.time = 99999;
    return c;
  }
  const Row& row = kParties[r];
  // Rank 0 costs 1 * 100000 = 100000; rank 16 costs 100000000000, which needs the 64-bit type.
  c.cost = row.storedCost * 100000;
  c.addsw = row.addsw;
  c.time = row.time;
  return c;
}
