#pragma once
#include <cstdint>

// The eight department kinds; `count` closes the list and selects the catalogue's sentinel row.
enum class DepType : int32_t {
  qianting = 0,
  kefang = 1,
  renliziyuan = 2,
  baoan = 3,
  gongcheng = 4,
  yingxiao = 5,
  canyin = 6,
  kangle = 7,
  count = 8,
};
