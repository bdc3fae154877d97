// One player's road from a fresh data folder: consent, a new game in slot 0, the first table
// unlocked and built, guests that arrive, eat and wait, the bill tapped and paid, quitting,
// and the next start that loads slot 0 and offers the offline income.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameEventManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/ProduceCellInfo.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ui_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(PlayerRoad, FromConsentToTheOfflineIncomeOfTheNextStart) {
  kvtest::TempFolder temp("korsavin-e2e");
  ASSERT_TRUE(temp.ok());
  const std::string folder = temp.Path();
  int64_t moneyAtQuit = 0;
  {
    uitest::Game g(platform::sys::SystemLanguage::ChineseSimplified, false, folder);
    auto& h = *g.h;
    // Consent.
    ASSERT_TRUE(h.IsActive("InitSDKUI/yonghuxieyinode"));
    ASSERT_TRUE(h.SetToggle("InitSDKUI//agreetog", true));
    ASSERT_TRUE(h.Tap("InitSDKUI//agreebtn"));
    ASSERT_TRUE(h.IsActive("LoadUI"));
    // Network time, the bar, the slot list; a new game in slot 0.
    h.Frames(1);
    h.AnswerHttp("Fri, 18 Dec 2026 05:00:00 GMT");
    h.Frames(205);
    ASSERT_TRUE(h.IsActive("LoadUI/list"));
    ASSERT_EQ(h.TextOf(g.Cell(0) + "/text1"), "点击开始新游戏");
    ASSERT_TRUE(h.Tap(g.Cell(0)));
    ASSERT_TRUE(h.Tap("PopBoxUI/plane/btnlist/0"));
    ASSERT_TRUE(h.IsActive("FuncUI"));
    ASSERT_FALSE(h.IsActive("LoadUI"));

    // A tap for money, then the first table unlocked with the starting money.
    const std::string table = g.TableCell(0);
    const int64_t start = g.company().GetMoney();
    EXPECT_EQ(start, 10000);  // a new game's money
    ASSERT_TRUE(h.Tap("FuncUI//jinshouzhi"));
    EXPECT_EQ(g.company().GetMoney(), start + 10);
    ASSERT_TRUE(g.Interactable(table + "/unlocknode/unlockbtn"));
    const int64_t before = g.company().GetMoney();
    ASSERT_TRUE(h.Tap(table + "/unlocknode/unlockbtn"));
    EXPECT_EQ(g.company().GetMoney(), before - 500);
    EXPECT_TRUE(h.IsActive(table + "/unlocknode/ing"));
    h.Advance(6);
    EXPECT_FALSE(h.IsActive(table + "/unlocknode"));

    // Guests arrive, order, eat and wait for the bill.
    double waited = 0;
    while (!h.IsActive(table + "/notnullinfo") && waited < 60) {
      h.Advance(0.5);
      waited += 0.5;
    }
    ASSERT_TRUE(h.IsActive(table + "/notnullinfo")) << "no guests after " << waited << " s";
    while (h.TextOf(table + "/notnullinfo/statetext").empty() && waited < 120) {
      h.Advance(0.5);
      waited += 0.5;
    }
    ASSERT_NE(h.TextOf(table + "/notnullinfo/statetext").find("(点击结账)"), std::string::npos);
    ProduceCellInfo* t = g.produce().GetProduceInfo(ProductType::type_0);
    const int64_t bill = t->GetFinalCaiPrice();
    ASSERT_GT(bill, 0);

    // Tap the table, confirm the bill: the money rises by it.
    ASSERT_TRUE(h.Tap(table));
    ASSERT_TRUE(h.IsActive("CanDanListUI"));
    h.Advance(2.0);  // the open bill holds the table
    EXPECT_EQ(t->HuoguoState, HuoGuoState::jiesuan);
    const int64_t beforeBill = g.company().GetMoney();
    ASSERT_TRUE(h.Tap("CanDanListUI/Panel/sure"));
    EXPECT_EQ(g.company().GetMoney(), beforeBill + bill);
    h.Advance(0.2);
    EXPECT_EQ(h.TextOf("FuncUI//moneytext"), "资金: " + CommonData::MoneySplit(g.company().GetMoney()));
    moneyAtQuit = g.company().GetMoney();

    h.Quit();
    EXPECT_TRUE(h.HasQuit());
    EXPECT_TRUE(fs::exists(folder + "/mavelo_0.xml"));
  }
  {
    // The next start, two hours later: consent is stored, slot 0 holds the game.
    uitest::Game g(platform::sys::SystemLanguage::ChineseSimplified, true, folder);
    auto& h = *g.h;
    ASSERT_TRUE(h.IsActive("LoadUI"));
    h.Frames(1);
    h.AnswerHttp("Fri, 18 Dec 2026 07:05:00 GMT");
    h.Frames(205);
    EXPECT_EQ(h.TextOf(g.Cell(0) + "/tips"), "点击加载该存档");
    EXPECT_TRUE(h.IsActive(g.Cell(0) + "/new"));
    ASSERT_TRUE(h.Tap(g.Cell(0)));
    EXPECT_EQ(h.TextOf("PopBoxUI//destext"), "是否读取「0」号存档？");
    ASSERT_TRUE(h.Tap("PopBoxUI/plane/btnlist/0"));
    ASSERT_TRUE(h.IsActive("FuncUI"));
    EXPECT_EQ(g.company().GetMoney(), moneyAtQuit);
    EXPECT_TRUE(g.produce().GetProduceInfo(ProductType::type_0) != nullptr);

    // The offline-income box: two hours away at star rank 0 credit the cap of 60 minutes, 3600 s.
    // Income per second of one table with the 11 starting dishes at level 1: the kind averages are
    // broth (130 + 140) / 2 = 135, sauce (10 + 10) / 2 = 10, dish (10 + 12 + 14 + 14 + 12) / 5 = 12
    // and drink (5 + 6) / 2 = 5; a standard order of 135 + 4 x (10 + 3 x 12 + 5) = 339, no bonus
    // at rank 0, one table, divided by 48 s: 7 per second, so 7 x 3600 = 25,200.
    const int64_t profit = g.company().GetOffLineProfit();
    ASSERT_EQ(profit, 25200);
    h.Advance(1.0);
    ASSERT_TRUE(g.gm().popboxui->IsShowIng());
    EXPECT_EQ(h.TextOf("PopBoxUI//destext"),
              "大大，你已经离开超过 60 分钟！\n获得离线收益：¥25,200"
              "\n（当前星级离线时长上限 60 分钟）\n(～星级越高离线时长上限越大哦～)");
    EXPECT_EQ(h.TextOf("PopBoxUI/plane/btnlist/0/Text"), "收入翻倍(看视频)");
    const int64_t before = g.company().GetMoney();
    ASSERT_TRUE(h.Tap("PopBoxUI/plane/btnlist/1"));
    EXPECT_FALSE(g.gm().popboxui->IsShowIng());
    EXPECT_EQ(g.company().GetMoney(), before + 25200);
  }
}

}  // namespace
