#pragma once
// A company made directly (no panels, no data owner), the engine generator swapped for a
// scripted or seeded one, and the simulation's hooks recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/common/DataEnum.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "sim/CompanyManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/SimHooks.h"
#include "sim/TaskManager.h"
#include "sim/ZSProductcellinfo.h"

struct HookRecord {
  std::vector<std::pair<std::string, LogType>> logs;
  int taskPointOn = 0;
  int zhuanshiPointOn = 0;
};

class SimFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::sys::SetEngineRandom(&script);
    SimHooks::Table hooks;
    hooks.showLog = [this](const std::string& text, LogType type) { record.logs.emplace_back(text, type); };
    hooks.updateTaskPoint = [this](bool on) { record.taskPointOn += on ? 1 : 0; };
    hooks.updateZhuanShiPoint = [this](bool on) { record.zhuanshiPointOn += on ? 1 : 0; };
    SimHooks::Install(std::move(hooks));
    company = std::make_unique<CompanyManager>();
    company->Init();
  }
  void TearDown() override {
    company.reset();
    SimHooks::Reset();
    platform::sys::SetEngineRandom(nullptr);
  }

  ProduceManager& pm() { return *company->ProduceM(); }
  TaskManager& tasks() { return *company->TaskM(); }

  // Owns a table that is ready at once (no build time).
  ProduceCellInfo* OwnTable(ProductType type) {
    auto cell = std::make_shared<ProduceCellInfo>(type);
    pm().UnLockProduce(cell, false);
    return pm().GetProduceInfo(type);
  }
  void OwnRobot() { pm().UnLockZSProduce(std::make_shared<ZSProductcellinfo>(ZSProductType::type_0)); }
  // Owns a business that is built (usable) at the given level.
  void OwnBusiness(OtherProductType type, int level) {
    auto info = std::make_shared<OtherProductInfo>(type);
    pm().UnLockOtherProduce(info, false);
    info->level.SetValue(level);
  }
  // One seating at table index 0 of the free tables, a group of one guest, every dish the
  // first unlocked one of its kind, mean durations (ordering 4 s, eating 11 s).
  void ScriptOneGuestSeating() {
    script.PushInt(0);                                          // which free table
    script.PushInt(0);                                          // group size draw: index 0, one guest
    for (int i = 0; i < 1 + 1 + 3 + 1; ++i) script.PushInt(0);  // broth, sauce, 3 dishes, drink
    for (int i = 0; i < 2; ++i) {
      script.PushFloat(1.0f);  // normal draw with a = 1 gives the mean
      script.PushFloat(0.0f);
    }
  }

  platform::sys::LogCapture logs;  // diagnostic lines of the test
  platform::sys::ScriptedRandom script;
  HookRecord record;
  std::unique_ptr<CompanyManager> company;
};
