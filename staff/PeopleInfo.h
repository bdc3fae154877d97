#pragma once
#include <cstdint>
#include <string>

#include "staff/DepType.h"

// One person of the staff module (filled in step by step; the fields below are stable).
class PeopleInfo {
 public:
  PeopleInfo() = default;
  explicit PeopleInfo(int32_t peoId) : peoPleID_(peoId) {}
  virtual ~PeopleInfo() = default;

  int32_t PeoPleID() const { return peoPleID_; }

  bool Sex = false;       // true = female
  float ShenGao = 0.0f;   // height, cm
  float TiZhong = 0.0f;   // weight, kg

 private:
  int32_t peoPleID_ = -1;
};
