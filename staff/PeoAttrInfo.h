#pragma once
#include <cstdint>

// One change of one person attribute by a signed amount. `peoAttr` holds a PeoAttr value.
struct PeoAttrInfo {
  PeoAttrInfo(int32_t _attr, int32_t _v) : peoAttr(_attr), num(_v) {}
  int32_t peoAttr;
  int32_t num;
};
