#pragma once
#include <cstdint>

#include "core/common/DataEnum.h"

// One change of one person attribute by a signed amount.
struct PeoAttrInfo {
  PeoAttrInfo(PeoAttr _attr, int32_t _v) : peoAttr(_attr), num(_v) {}
  PeoAttr peoAttr;
  int32_t num;
};
