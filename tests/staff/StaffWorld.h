#pragma once
// Test fixture of the staff tests: a data owner with its managers (people, houses, recruiting,
// company with departments, leisure and loans), a game day that tests can move, and a scripted
// random generator installed for the test's lifetime.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/IDataManager.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "platform/xml/Xml.h"

class CompanyManager;
class DepartmentManager;
class GameDataManager;
class HouseManager;
class PeopleManager;
class PeopleInfo;
class YuLeManager;
class DaiKuanmanager;

class StaffWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  PeopleManager& People();
  HouseManager& Houses();
  CompanyManager& Company();
  DepartmentManager& Deps();
  YuLeManager& YuLe();
  DaiKuanmanager& Loans();

  // Advances the data owner's game day to `day` (it starts at 1 and only moves forward).
  void SetGameDay(int day);

  // Registers an active person with the given ability (other attributes 0).
  std::shared_ptr<PeopleInfo> AddPerson(int ability = 0);

  // Parses `text` and returns its root element (the document is kept by the fixture).
  XmlElement Parse(const std::string& text);

  platform::sys::ScriptedRandom rng;
  platform::sys::LogCapture log;

 private:
  std::vector<platform::xml::Document> docs_;
};
