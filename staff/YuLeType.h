#pragma once
#include <cstdint>

// The thirteen trip destinations; `count` names the catalogue's closing row.
enum class YuLeType : int32_t {
  sanya = 0,
  yunnan = 1,
  aomen = 2,
  beijin = 3,
  xisuangbanna = 4,
  chengdu = 5,
  maerdaifu = 6,
  taiguo = 7,
  xinjiapo = 8,
  ruishi = 9,
  eluosi = 10,
  xiyali = 11,
  youlun = 12,
  count = 13,
};
