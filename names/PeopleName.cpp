/*
 * Turns name numbers into text and draws random ones. Lookups and draws both assemble their list
 * through InitPeoNameList, so a drawn number addresses the same sequence that GetSur_Name later
 * walks. The list holds only spans over the constant arrays, which makes rebuilding it on each
 * call cheap, and no state is kept between calls.
 */
#include "names/PeopleName.h"

#include "core/GameManager.h"
#include "names/GirlName.h"
#include "platform/sys/Random.h"

int32_t PeopleName::GetListSize(const NameList& datelist) {
  int64_t total = 0;
  for (const auto& arr : datelist) total += static_cast<int64_t>(arr.size());
  return static_cast<int32_t>(total);
}

int32_t PeopleName::InitPeoNameList(NameList& datelist, int32_t type) {
  if (GameManager::GetCurLgType() == LgType::cn) {
    // The order of the arrays defines what a number means: swapping or inserting one would give
    // people who keep their numbers different names.
    if (type == 0) {
      datelist.emplace_back(surnameArr_cn_0);
      datelist.emplace_back(surnameArr_cn_1);
    } else if (type == 1) {
      datelist.emplace_back(GirlName::girlNameArr_cn_0);
      datelist.emplace_back(GirlName::girlNameArr_cn_1);
      datelist.emplace_back(GirlName::girlNameArr_cn_2);
      datelist.emplace_back(GirlName::girlNameArr_cn_3);
      datelist.emplace_back(GirlName::girlNameArr_cn_4);
    } else {
      datelist.emplace_back(boyNameArr_cn_0);
      datelist.emplace_back(boyNameArr_cn_1);
      datelist.emplace_back(boyNameArr_cn_2);
    }
  } else {
    // The other languages have one array per list, none of them filled: an unfilled array
    // is left out, so their lookups answer the placeholder.
    const std::span<const std::string_view> arr = type == 0 ? xingarr : type == 1 ? girlnamearr : boynamearr;
    if (arr.data() != nullptr) datelist.push_back(arr);
  }
  return GetListSize(datelist);
}

int32_t PeopleName::GetSur_NameSize(int32_t type) {
  NameList datelist;
  return InitPeoNameList(datelist, type);
}

std::string PeopleName::GetSur_Name(int32_t type, int32_t index) {
  NameList datelist;
  InitPeoNameList(datelist, type);
  if (datelist.empty()) return std::string(unKnowStr);
  int64_t start = 0;
  for (const auto& arr : datelist) {
    const auto length = static_cast<int64_t>(arr.size());
    // Skips whole arrays until the one holding the index. Surname 300 passes the first array of
    // 241, so start is 241 and k is 59 in the second.
    if (start + length > index) {
      const int64_t k = static_cast<int64_t>(index) - start;
      // A negative index stops at the first non-empty array with k below zero, so this test turns
      // it into the placeholder.
      if (k >= 0 && k < length) return std::string(arr[static_cast<size_t>(k)]);
      return std::string(unKnowStr);
    }
    start += length;
  }
  return std::string(unKnowStr);
}

std::string PeopleName::GetSurName(int32_t surname) { return GetSur_Name(0, surname); }

std::string PeopleName::GetName(bool sex, int32_t name) { return GetSur_Name(sex ? 1 : 2, name); }

std::string PeopleName::GetFullName(bool sex, int32_t surname, int32_t name) {
  return GetSurName(surname) + GetName(sex, name);
}

int32_t PeopleName::RandomSurName() { return platform::sys::EngineRandom().Range(0, GetSur_NameSize(0)); }

int32_t PeopleName::RandomName(bool sex) {
  return platform::sys::EngineRandom().Range(0, GetSur_NameSize(sex ? 1 : 2));
}

void PeopleName::RandomFullName(bool sex, int32_t& surname, int32_t& name) {
  surname = RandomSurName();
  name = RandomName(sex);
}
