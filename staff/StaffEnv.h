#pragma once
// The staff module's few points of contact with the rest of the game: the data owner, the
// company, the name generator and the text table. Everything else in staff/ goes through here,
// so that each outside call sits in one place.
#include <cstdint>
#include <string>

#include "core/common/CommonStruct.h"

class CompanyManager;
class DepartmentManager;
class HouseManager;
class PeopleManager;
class YuLeManager;

struct StaffEnv {
  // The current game day (GameDataManager::GameDay); 1 while no data owner exists.
  static int32_t GameDay();
  // The calendar split of the game day.
  static TimeInfo GetTimeInfo();

  // The running game's managers; nullptr while none exists.
  static PeopleManager* People();
  static HouseManager* Houses();
  static CompanyManager* Company();
  static DepartmentManager* Departments();
  static YuLeManager* YuLe();

  // The company's star rank (0 without a company).
  static int32_t StarRank();

  // Person names from the name generator.
  static std::string SurName(int32_t surnameId);
  static std::string GivenName(bool sex, int32_t nameId);
  static int32_t RandomSurName();
  static int32_t RandomName(bool sex);
  // The sizes of the surname list and of the given-name list of a sex (true = female) that
  // the draws above pick from: every stored name number lies below them.
  static int32_t SurnameCount();
  static int32_t NameCount(bool sex);

  // The built-in text table.
  static std::string Text(int32_t id);
  // Whether the current text language is English (never, in this game).
  static bool IsEnglish();
};
