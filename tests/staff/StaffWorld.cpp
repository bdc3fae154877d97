/*
 * Builds a fresh data owner for each test and hands out references into it. SetUp has to run
 * before any accessor, since they all go through that one shared object, and departments, leisure
 * and loans are reached through the company. TearDown drops the owner, so a reference must not be
 * kept beyond its test.
 */
#include "StaffWorld.h"

#include "core/GameDataManager.h"
#include "sim/CompanyManager.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentManager.h"
#include "staff/HouseManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/YuLeManager.h"
#include "support/GameDataFixture.h"

namespace {
// One data side per test, made in SetUp and dropped in TearDown.
std::unique_ptr<GameDataFixture> g_game;
}  // namespace

void StaffWorld::SetUp() {
  g_game = std::make_unique<GameDataFixture>(true);
  platform::sys::SetEngineRandom(&rng);
}

void StaffWorld::TearDown() {
  // The generator is a member of the test object, so the engine has to let go of it before that
  // object is destroyed.
  platform::sys::SetEngineRandom(nullptr);
  g_game.reset();
  docs_.clear();
}

PeopleManager& StaffWorld::People() { return *g_game->Data().PeopleM(); }
HouseManager& StaffWorld::Houses() { return *g_game->Data().HouseM(); }
CompanyManager& StaffWorld::Company() { return *g_game->Data().CompanyM(); }
DepartmentManager& StaffWorld::Deps() { return *Company().DepartmentM(); }
YuLeManager& StaffWorld::YuLe() { return *Company().YuLeM(); }
DaiKuanmanager& StaffWorld::Loans() { return *Company().DaiKuanM(); }

void StaffWorld::SetGameDay(int day) {
  while (g_game->Data().GameDay() < day) g_game->Data().AddGameDay();
  ASSERT_EQ(g_game->Data().GameDay(), day);
}

std::shared_ptr<PeopleInfo> StaffWorld::AddPerson(int ability) {
  auto p = People().GeneralPeopleInfo(true);
  p->SetPeoAttr(PeoAttr::PeoAttr_nl, ability);
  return p;
}

XmlElement StaffWorld::Parse(const std::string& text) {
  docs_.push_back(platform::xml::Document::Parse(text));
  EXPECT_TRUE(docs_.back().ok()) << text;
  return docs_.back().Root();
}
