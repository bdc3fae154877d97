#pragma once
// Person names of the staff module: a person keeps a surname number and a given-name number,
// and the text is looked up here at every showing. A number addresses its list by flat
// position across the arrays that make up the list.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PeopleName {
 public:
  PeopleName() {}

  // Returned for a number outside its list.
  static constexpr std::string_view unKnowStr = "qu";
  // Lists of the other text languages; never filled.
  static constexpr std::span<const std::string_view> xingarr{};
  static constexpr std::span<const std::string_view> boynamearr{};
  static constexpr std::span<const std::string_view> girlnamearr{};

  static const std::array<std::string_view, 241> surnameArr_cn_0;
  static const std::array<std::string_view, 255> surnameArr_cn_1;
  static const std::array<std::string_view, 881> boyNameArr_cn_0;
  static const std::array<std::string_view, 680> boyNameArr_cn_1;
  static const std::array<std::string_view, 745> boyNameArr_cn_2;

  static std::string GetSurName(int32_t surname);
  // `sex` true is female.
  static std::string GetName(bool sex, int32_t name);
  static std::string GetFullName(bool sex, int32_t surname, int32_t name);
  // List `type`: 0 surnames, 1 female given names, any other male given names.
  static std::string GetSur_Name(int32_t type, int32_t index);

  // Uniform draws of the engine's generator over the list sizes.
  static int32_t RandomSurName();
  static int32_t RandomName(bool sex);
  // Surname first, then the given name.
  static void RandomFullName(bool sex, int32_t& surname, int32_t& name);

 private:
  using NameList = std::vector<std::span<const std::string_view>>;
  static int32_t GetSur_NameSize(int32_t type);
  static int32_t InitPeoNameList(NameList& datelist, int32_t type);
  static int32_t GetListSize(const NameList& datelist);
};
