// The scene root: start-up, screen fitting, language choice, slot start and saving, and the
// whole run of a slot: new game, ticks, background, return, quit and a reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/NetWorkTime.h"
#include "core/PanelIncludes.h"
#include "core/PanelRoster.h"
#include "core/TimeCdManager.h"
#include "core/TurnBased.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceManager.h"
#include "staff/HouseManager.h"
#include "staff/PeopleManager.h"
#include "tests/core/rt_scene_fixture.h"
#include "tests/support/GameDataFill.h"

using platform::sys::DateTime;

TEST(SceneStartUp, BuildsEveryPanelInFieldOrderHiddenAndShowsConsentOnTheFirstFrame) {
  RtScene scene;
  scene.Boot();
  GameManager& gm = scene.Game();
  EXPECT_EQ(GameManager::Instance, &gm);
  EXPECT_FALSE(gm.IsBeginGame);
  EXPECT_EQ(scene.root->Data().GameDay(), 1);
  // The canvas holds one panel per roster line, in the roster's order.
#define KV_PANEL_NAME(Class, field, Accessor, Queue, Tick) #Class,
  const std::vector<std::string> order = {KV_PANEL_ROSTER(KV_PANEL_NAME)};
#undef KV_PANEL_NAME
  ASSERT_EQ(order.size(), 36u);
  std::vector<std::string> names;
  for (auto* child : scene.canvas->Children()) {
    names.push_back(child->Name());
    EXPECT_FALSE(child->ActiveSelf()) << child->Name();
  }
  EXPECT_EQ(names, order);
  EXPECT_EQ(gm.CaiDanListUI(), gm.caidanlistui.get());

  scene.Frame();
  EXPECT_TRUE(gm.initsdkui->IsShowIng());
  gm.FinishInitSdkEvent();
  EXPECT_TRUE(gm.loadui->IsShowIng());
  // The panel shown last is on top.
  EXPECT_EQ(scene.canvas->Children().back()->Name(), "LoadUI");
  EXPECT_FALSE(gm.SaveGame());
  EXPECT_FALSE(platform::storage::Exists(scene.folder + "/mavelo_0.xml"));

  scene.StartSlot(0);
  EXPECT_TRUE(gm.IsBeginGame);
  EXPECT_FALSE(gm.loadui->IsShowIng());
  EXPECT_TRUE(gm.funcui->IsShowIng());
}

TEST(SceneStartUp, ScreenFitting) {
  struct Case {
    float w, h, match;
  };
  const Case cases[] = {{1080, 1920, 0.0f},      {1080, 2400, 0.0f},      {1080, 1910, 0.0f},
                        {1080, 1900, 0.068518f}, {1536, 2048, 0.494444f}, {1920, 1080, 1.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(GameManager::ComputeMatchFactor(c.w, c.h), c.match, 1e-4) << c.w << "x" << c.h;

  RtScene scene;
  scene.app.width = 1080;
  scene.app.height = 2340;
  scene.app.safeArea = {0, 90, 1080, 2160};  // 90 px cut off at the top and at the bottom
  scene.Boot();
  EXPECT_NEAR(scene.Game().saferect.anchorMinY, 0.03846f, 1e-4);
  EXPECT_NEAR(scene.Game().saferect.anchorMaxY, 0.96154f, 1e-4);
  EXPECT_EQ(scene.Game().saferect.anchorMinX, 0.0f);
  EXPECT_EQ(scene.Game().saferect.anchorMaxX, 1.0f);
  EXPECT_FLOAT_EQ(scene.Game().matchWidthOrHeight, 0.0f);
}

TEST(SceneStartUp, LanguageChoiceChangesNoText) {
  struct Case {
    int stored;  // -2: nothing stored
    platform::sys::SystemLanguage system;
    LgType expected;
  };
  using SL = platform::sys::SystemLanguage;
  const Case cases[] = {{7, SL::ChineseSimplified, LgType::en},
                        {-2, SL::ChineseTraditional, LgType::t_cn},
                        {-1, SL::ChineseSimplified, LgType::cn},
                        {-2, SL::Other, LgType::en},
                        {2, SL::Other, LgType::t_cn},
                        {0, SL::Other, LgType::cn}};
  for (const Case& c : cases) {
    RtScene scene;
    if (c.stored != -2) scene.prefs.SetInt("gamelgset", c.stored);
    scene.app.language = c.system;
    scene.Boot();
    EXPECT_EQ(scene.Game().curLgType, c.expected) << c.stored;
    EXPECT_EQ(GameManager::GetCurLgType(), LgType::cn);
    EXPECT_EQ(scene.prefs.HasKey("gamelgset"), c.stored != -2);
  }
}

TEST(SceneStartUp, OfflineEventIsQueuedOnlyWhenNonePendsAndSlotLabel) {
  RtScene scene;
  scene.Boot();
  scene.StartSlot(3);
  GameEventManager* events = scene.root->Data().GameEventM();
  EXPECT_TRUE(GameManager::TryAddOffLineEvent());
  EXPECT_FALSE(GameManager::TryAddOffLineEvent());
  EXPECT_EQ(events->GetGameEventListSize(), 1);
  events->Events()[0]->Stop();
  EXPECT_TRUE(GameManager::TryAddOffLineEvent());
  EXPECT_EQ(scene.Game().GetCunDangIndex(), FormatText(LgManager::GetLgById(21), 3));
  EXPECT_EQ(scene.Game().GetCunDangIndex(), "（ 3号存档 ）");
}

TEST(SceneStartUp, AFailedSaveReportsFalseAndKeepsTheOldFile) {
  RtScene scene;
  scene.Boot();
  scene.StartSlot(0);
  ASSERT_TRUE(scene.Game().SaveGame());
  std::string before = *platform::storage::ReadText(scene.folder + "/mavelo_0.xml");
  scene.root->Data().CompanyM()->SetMoney(1);
  platform::storage::FailNextReplacesForTest(2);
  EXPECT_FALSE(scene.Game().SaveGame());
  EXPECT_EQ(*platform::storage::ReadText(scene.folder + "/mavelo_0.xml"), before);
}

namespace {
// Every section's text apart from the exit time stamp.
std::vector<std::string> Sections(GameDataManager& d) {
  std::string cd = d.TimecdM()->Save(GameManager::CurrentTime());
  cd.erase(0, cd.find('>'));
  return {d.PeopleM()->Save(), cd, d.HouseM()->Save(), d.CompanyM()->Save()};
}
}  // namespace

TEST(SceneScenario, NewGameTicksBackgroundReturnQuitAndReload) {
  platform::sys::LogCapture log;
  platform::prefs::MemoryPrefs prefs;  // the settings outlive the app run
  std::string folder;
  std::vector<std::string> atQuit;
  DateTime quitDeviceUtc;
  float boostAtQuit = 0.0f;
  {
    RtScene run1("", &prefs);
    run1.keepFolder = true;
    folder = run1.folder;
    run1.Boot();
    run1.Frames(30);                   // consent and load screens
    EXPECT_EQ(run1.StartSlot(0), -1);  // no file yet: a new game
    GameDataManager& d = run1.root->Data();
    FillEverySection(d);
    d.CompanyM()->SetStarRank(0);
    TimeCdManager& cd = *d.TimecdM();
    cd.cdlist.clear();
    cd.SetCd(TimeCDType::money_ads, 120);
    cd.SetCd(TimeCDType::jinshouzhi_ads, 20000);

    // Ten seconds of play at 60 frames a second: a tick every sixth or seventh frame.
    run1.Frames(600);
    EXPECT_NEAR(cd.GetCd(TimeCDType::money_ads), 110.0f, 0.15f);

    // To the background: the slot is saved with the exit time.
    run1.root->OnBackground();
    EXPECT_TRUE(log.Contains("暂停"));
    std::string saved = *platform::storage::ReadText(folder + "/mavelo_0.xml");
    EXPECT_NE(saved.find("lastExitTime=\"" + run1.root->Time().GetCurrentTime().ToInvariantString() + "\""),
              std::string::npos);
    EXPECT_TRUE(platform::storage::Exists(folder + "/mavelo_resport_0.xml"));
    EXPECT_TRUE(platform::storage::Exists(folder + "/mavelo_achieve.xml"));

    // Three hours away at star rank 0: the cap of 60 minutes is credited.
    run1.clock.Advance(3 * 3600);
    log.Clear();
    run1.root->OnReturn();
    EXPECT_TRUE(log.Contains("运行"));
    EXPECT_TRUE(log.Contains("真实离线时长：3600秒 ； 转换后的离线：60分钟 "));
    EXPECT_EQ(d.CompanyM()->GetOffLineTime(), 60);
    EXPECT_EQ(d.CompanyM()->CurTempOffLineTimeMax, 60);
    int64_t profit = d.CompanyM()->GetOffLineProfit();
    // Nothing counted down yet; the next tick carries the whole absence.
    EXPECT_NEAR(cd.GetCd(TimeCDType::jinshouzhi_ads), 19990.0f, 0.2f);
    run1.Frame();
    EXPECT_EQ(cd.GetCd(TimeCDType::money_ads), 0.0f);
    EXPECT_NEAR(cd.GetCd(TimeCDType::jinshouzhi_ads), 19990.0f - 3 * 3600, 0.5f);
    // The box comes with the fifth tick the queue is not held; it states the cap was reached.
    run1.Frames(40);
    PopBoxUI& box = *run1.Game().popboxui;
    ASSERT_TRUE(box.IsShowIng());
    EXPECT_EQ(box.ShownInfo().des, FormatText(LgManager::GetLgById(234), 60, CommonData::MoneySplit(profit)));
    int64_t money = d.CompanyM()->GetMoney();
    box.BtnClickEvent(1);
    EXPECT_EQ(d.CompanyM()->GetMoney(), money + profit);

    run1.Frames(10);
    run1.root->OnQuit();
    EXPECT_TRUE(log.Contains("游戏退出了！！"));
    atQuit = Sections(d);
    boostAtQuit = cd.GetCd(TimeCDType::jinshouzhi_ads);
    quitDeviceUtc = run1.clock.UtcNow();
  }
  {
    // The next app run, half a minute later by the device clock: every section as it was.
    RtScene run2(folder, &prefs);
    run2.keepFolder = true;
    run2.clock.SetUtcNow(quitDeviceUtc.AddSeconds(30));
    run2.Boot();
    log.Clear();
    EXPECT_EQ(run2.StartSlot(0), 0);
    EXPECT_TRUE(log.Contains("游戏存档合法"));
    // The timing lines are built whenever a sink takes plain lines.
    EXPECT_TRUE(log.Contains(" 读取存档文本时间 ="));
    EXPECT_TRUE(log.Contains(" 计算文本md5时间 ="));
    EXPECT_EQ(Sections(run2.root->Data()), atQuit);
    EXPECT_FALSE(run2.root->Data().GameEventM()->IsHaveGameEvent(GameEventType::event_offlineProfit));
  }
  {
    // Two hours after the quit: the capped hour is credited at the load.
    RtScene run3(folder, &prefs);
    run3.ownsFolder = true;
    run3.clock.SetUtcNow(quitDeviceUtc.AddHours(2));
    run3.Boot();
    log.Clear();
    EXPECT_EQ(run3.StartSlot(0), 0);
    GameDataManager& d = run3.root->Data();
    EXPECT_TRUE(log.Contains("真实离线时长：3600秒 ； 转换后的离线：60分钟 "));
    // The catch-up after the load counted the cool-downs down by the credited hour.
    EXPECT_NEAR(d.TimecdM()->GetCd(TimeCDType::jinshouzhi_ads), boostAtQuit - 3600.0f, 0.5f);
    EXPECT_EQ(Sections(d)[0], atQuit[0]);
    EXPECT_TRUE(d.GameEventM()->IsHaveGameEvent(GameEventType::event_offlineProfit));
    EXPECT_EQ(d.CompanyM()->GetOffLineTime(), 60);
  }
}
