#pragma once
// The female given names: five fixed lists that the name generator reads as one sequence
// (lists 0 to 4, 4,159 entries). Constant data, complete before the first read.
#include <array>
#include <string_view>

class GirlName {
 public:
  GirlName() {}

  static const std::array<std::string_view, 801> girlNameArr_cn_0;
  static const std::array<std::string_view, 960> girlNameArr_cn_1;
  static const std::array<std::string_view, 758> girlNameArr_cn_2;
  static const std::array<std::string_view, 880> girlNameArr_cn_3;
  static const std::array<std::string_view, 760> girlNameArr_cn_4;
};
