/*
 * Answers the staff module's questions about the running game by forwarding them to the data
 * owner, the company, the name lists or the text table. The manager lookups form a chain, from
 * data owner to company to department or YuLe manager, and a missing link gives nullptr or a fixed
 * default.
 */
#include "staff/StaffEnv.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/LgManager.h"
#include "names/GirlName.h"
#include "names/PeopleName.h"
#include "sim/CompanyManager.h"

namespace {

// Asked anew on each call and never stored, so no pointer to an earlier data owner is kept here.
GameDataManager* Data() { return GameManager::GetGameDataManager(); }

}  // namespace

int32_t StaffEnv::GameDay() {
  GameDataManager* d = Data();
  return d ? d->GameDay() : 1;
}

// Without a data owner this splits day 1, the fallback of GameDay.
TimeInfo StaffEnv::GetTimeInfo() { return CommonData::GetTimeInfo(GameDay()); }

PeopleManager* StaffEnv::People() {
  GameDataManager* d = Data();
  return d ? d->PeopleM() : nullptr;
}

HouseManager* StaffEnv::Houses() {
  GameDataManager* d = Data();
  return d ? d->HouseM() : nullptr;
}

CompanyManager* StaffEnv::Company() {
  GameDataManager* d = Data();
  return d ? d->CompanyM() : nullptr;
}

// The result is nullptr in two cases, no company or a company without this manager, so callers
// have to test it each time.
DepartmentManager* StaffEnv::Departments() {
  CompanyManager* c = Company();
  return c ? c->DepartmentM() : nullptr;
}

YuLeManager* StaffEnv::YuLe() {
  CompanyManager* c = Company();
  return c ? c->YuLeM() : nullptr;
}

int32_t StaffEnv::StarRank() {
  CompanyManager* c = Company();
  return c ? c->GetStarRank() : 0;
}

std::string StaffEnv::SurName(int32_t surnameId) { return PeopleName::GetSurName(surnameId); }

std::string StaffEnv::GivenName(bool sex, int32_t nameId) { return PeopleName::GetName(sex, nameId); }

int32_t StaffEnv::RandomSurName() { return PeopleName::RandomSurName(); }

int32_t StaffEnv::RandomName(bool sex) { return PeopleName::RandomName(sex); }

// The Chinese lists, the only ones with entries (the draws of every other language give 0).
int32_t StaffEnv::SurnameCount() {
  // The list is stored in two arrays, and the count has to cover both; an array added to the list
  // must be added here too.
  return static_cast<int32_t>(PeopleName::surnameArr_cn_0.size() + PeopleName::surnameArr_cn_1.size());
}

// Female names are spread over five arrays in GirlName, male names over three in PeopleName.
int32_t StaffEnv::NameCount(bool sex) {
  if (sex)
    return static_cast<int32_t>(GirlName::girlNameArr_cn_0.size() + GirlName::girlNameArr_cn_1.size() +
                                GirlName::girlNameArr_cn_2.size() + GirlName::girlNameArr_cn_3.size() +
                                GirlName::girlNameArr_cn_4.size());
  return static_cast<int32_t>(PeopleName::boyNameArr_cn_0.size() + PeopleName::boyNameArr_cn_1.size() +
                              PeopleName::boyNameArr_cn_2.size());
}

std::string StaffEnv::Text(int32_t id) { return LgManager::GetLgById(id); }

bool StaffEnv::IsEnglish() { return GameManager::GetCurLgType() == LgType::en; }
