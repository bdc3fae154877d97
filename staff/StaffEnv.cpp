#include "staff/StaffEnv.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/LgManager.h"
#include "platform/sys/Random.h"
#include "sim/CompanyManager.h"

namespace {

GameDataManager* Data() { return GameManager::GetGameDataManager(); }

// Sizes of the name lists (surnames, female and male given names).
constexpr int32_t kSurNameCount = 496;
constexpr int32_t kGirlNameCount = 4159;
constexpr int32_t kBoyNameCount = 2306;

}  // namespace

int32_t StaffEnv::GameDay() {
  GameDataManager* d = Data();
  return d ? d->GameDay() : 1;
}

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

// Until the name generator is in place every name reads as its placeholder; the draws
// already take the generator's ranges so that the order of random numbers stays the same.
std::string StaffEnv::SurName(int32_t) { return "qu"; }

std::string StaffEnv::GivenName(bool, int32_t) { return "qu"; }

int32_t StaffEnv::RandomSurName() { return platform::sys::EngineRandom().Range(0, kSurNameCount); }

int32_t StaffEnv::RandomName(bool sex) {
  return platform::sys::EngineRandom().Range(0, sex ? kGirlNameCount : kBoyNameCount);
}

std::string StaffEnv::Text(int32_t id) { return LgManager::GetLgById(id); }

bool StaffEnv::IsEnglish() { return GameManager::GetCurLgType() == LgType::en; }
