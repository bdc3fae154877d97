// The dish and decoration panels, played through the main screen's buttons.
#include <string>

#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CaiInfo.h"
#include "sim/ProduceManager.h"
#include "sim/RoomItemInfo.h"
#include "tests/ui/panels_fixture.h"

namespace {

// Covers the dish and decoration panels: unlocking, single upgrades, the one-key upgrade, and the
// limits set by star rank, top level and money. Tests write levels directly into the produce data,
// set money and rank on the company, and call Tick so the open panel redraws before they read or
// tap a cell. Some change the data after that redraw and tap at once, to prove that a tap goes by
// the present state and not by what was drawn.
class DishPanel : public panelstest::Started {
 public:
  // Levels are stored under the enum's number; a dish at level 0 is a locked one. No cap is
  // checked here, so a test can set levels that play would not allow at that rank.
  void SetCai(CaiType t, int32_t lvl) { SetLevel(produce().cailist, static_cast<int32_t>(t), lvl); }
  void SetRoom(ProductItemType t, int32_t lvl) { SetLevel(produce().zhuanxiulist, static_cast<int32_t>(t), lvl); }
  // Sets the stored level of `key`, adding the entry when the game has none yet.
  template <class Levels>
  static void SetLevel(Levels& m, int32_t key, int32_t lvl) {
    // An existing entry is changed in place and an entry is added only when the key is missing, so
    // a key is never added twice.
    if (TempData* v = m.Find(key)) {
      v->SetValue(lvl);
    } else {
      TempData d;
      d.SetValue(lvl);
      m.Add(key, d);
    }
  }
  // The cell of the dish list in use that shows dish `t`.
  std::string DishCell(CaiType t) {
    const auto& items = gm().cailistui->Items();
    // Searched by dish and not by index, because the items depend on the kind that is open and a
    // dish's place in them is not its enum value.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (static_cast<CaiInfo*>(items[i].get())->CaiType == t) {
        // The panel has two layouts and shows one at a time; the path has to go through the list
        // that is active now.
        bool icon = h->IsActive("CaiListUI/cailist");
        return CellOf(icon ? "CaiListUI/cailist" : "CaiListUI/guodilist", items, i);
      }
    // ASSERT macros cannot be used in a function that returns a value. This one records the
    // failure and goes on with an empty path.
    ADD_FAILURE() << "dish not listed";
    return "";
  }
  std::string RoomCell(ProductItemType t) {
    // Here the enum value is the index, so the list must keep the enum's order.
    return CellOf("RoomItemsListUI/list", gm().roomitemslistui->Items(), static_cast<std::size_t>(t));
  }
  // Lets the tick redraw the open panel.
  void Tick() { h->Advance(0.2); }
};

TEST_F(DishPanel, KindButtonsOpenTheirListInItsLayout) {
  struct Case {
    const char* button;
    const char* title;
    const char* shownList;
    const char* hiddenList;
    std::size_t count;
  };
  // Broths and dips share one layout, dishes and drinks the other. The counts are the full lists,
  // locked entries included.
  const Case cases[] = {
      {"FuncUI//guodi", "锅底", "CaiListUI/guodilist", "CaiListUI/cailist", 38},
      {"FuncUI//zhanliao", "蘸料", "CaiListUI/guodilist", "CaiListUI/cailist", 10},
      {"FuncUI//caipin", "菜品", "CaiListUI/cailist", "CaiListUI/guodilist", 63},
      {"FuncUI//yinliao", "饮料", "CaiListUI/cailist", "CaiListUI/guodilist", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(h->Tap(c.button));
    EXPECT_TRUE(gm().cailistui->IsShowIng());
    EXPECT_EQ(h->TextOf("CaiListUI/plane/title"), c.title);
    EXPECT_TRUE(h->IsActive(c.shownList));
    EXPECT_FALSE(h->IsActive(c.hiddenList));
    EXPECT_EQ(gm().cailistui->Items().size(), c.count);
    // Closed before the next row, so each kind is opened from the main screen.
    ASSERT_TRUE(h->Tap("CaiListUI/plane/back"));
    EXPECT_FALSE(gm().cailistui->IsShowIng());
  }
}

TEST_F(DishPanel, CellsShowLevelProfitScoreAndLockedOverlay) {
  company().SetMoney(1234);
  ASSERT_TRUE(h->Tap("FuncUI//guodi"));
  EXPECT_EQ(h->TextOf("CaiListUI/plane/money"), "资金: ¥1,234");
  // The 11 starting dishes at level 1 score 47.
  EXPECT_EQ(h->TextOf("CaiListUI/plane/myd"), "已解锁: 2/38  美食评分: 47");
  // One of the two unlocked broths, so its cell has no locked overlay.
  std::string c = DishCell(CaiType::guodi_bp_1);
  EXPECT_FALSE(h->IsActive(c + "/unlocknode"));
  EXPECT_EQ(h->TextOf(c + "/text1"), "老北京涮羊肉火锅");
  EXPECT_EQ(h->TextOf(c + "/lvl"), "等级: Lv.1");
  EXPECT_EQ(
      h->TextOf(c + "/des"),
      "老北京涮羊肉，正宗老北京火锅的风味，传承老北京涮羊肉的特点，采用铜锅炭火，羊肉讲究肉质细且无膻味，鲜嫩无比!");
  // Price 120 + 10 per level, score 10 + 7 per level above the first.
  EXPECT_EQ(h->TextOf(c + "/text2"), "利润：¥130 → <color=green>¥140</color>\n美食评分：10 → <color=green>17</color>");
  // Locked and above the star rank: the rank it needs, button disabled.
  std::string l = DishCell(CaiType::guodi_bp_3);
  EXPECT_TRUE(h->IsActive(l + "/unlocknode"));
  EXPECT_EQ(h->TextOf(l + "/unlocknode/unlockbtn/text"), "点击解锁「东北白肉火锅」");
  EXPECT_EQ(h->TextOf(l + "/unlocknode/unlockbtn/limit"), "解锁限制:黑铁2星");
  EXPECT_FALSE(Interactable(l + "/unlocknode/unlockbtn"));
  // At its rank: the price, red and disabled while the money is short, plain once it is not.
  const int64_t cost = ProduceManager::GetCaiUnLockCost(CaiType::guodi_bp_3);
  // Meeting the rank makes the price appear in place of the rank limit. The money is one short,
  // which tests the boundary exactly.
  company().SetStarRank(2);
  company().SetMoney(cost - 1);
  Tick();
  // Broth multiplier 100 x 150, x 3 for the third row, x 3 for its rank 2: 135,000.
  EXPECT_EQ(h->TextOf(l + "/unlocknode/unlockbtn/limit"), "<color=#DE3163FF>花费: ¥135,000</color>");
  EXPECT_FALSE(Interactable(l + "/unlocknode/unlockbtn"));
  // One more coin makes it exactly the price, and having exactly the price is enough.
  company().SetMoney(cost);
  Tick();
  EXPECT_EQ(h->TextOf(l + "/unlocknode/unlockbtn/limit"), "花费: ¥135,000");
  EXPECT_TRUE(Interactable(l + "/unlocknode/unlockbtn"));
}

TEST_F(DishPanel, UnlockPaysGivesLevelOneAndCountsTheKindsTask) {
  company().TaskM()->AddTaskInfo(TaskType::task_unlock_guodi, TaskRewardType::money, 10, 5);
  const int64_t cost = ProduceManager::GetCaiUnLockCost(CaiType::guodi_bp_3);
  company().SetStarRank(2);
  // The 7 on top shows that exactly the cost is taken and not the whole balance.
  company().SetMoney(cost + 7);
  ASSERT_TRUE(h->Tap("FuncUI//guodi"));
  ASSERT_TRUE(h->Tap(DishCell(CaiType::guodi_bp_3) + "/unlocknode/unlockbtn"));
  EXPECT_EQ(company().GetMoney(), 7);
  EXPECT_EQ(produce().GetCaiLvl(CaiType::guodi_bp_3), 1);
  // An unlock raises the level from 0 to 1 and shows the same toast as an upgrade.
  EXPECT_EQ(Toast(), "「东北白肉火锅」升级啦～");
  EXPECT_EQ(Task(TaskType::task_unlock_guodi)->GetCurProcess(), 1);
  std::string c = DishCell(CaiType::guodi_bp_3);
  EXPECT_FALSE(h->IsActive(c + "/unlocknode"));
  EXPECT_EQ(h->TextOf(c + "/lvl"), "等级: Lv.1");
}

TEST_F(DishPanel, DrinksOfTheAllKindCountTheDrinkUnlockTask) {
  company().TaskM()->AddTaskInfo(TaskType::task_unlock_yinliao, TaskRewardType::money, 10, 5);
  // A high rank and exactly the price leave no reason to refuse the unlock.
  company().SetStarRank(66);
  company().SetMoney(ProduceManager::GetCaiUnLockCost(CaiType::yinliao_3));
  // Shown directly with the kind `all`, not through one of the main screen's buttons.
  gm().cailistui->Show(CaiBigType::all);
  EXPECT_EQ(h->TextOf("CaiListUI/plane/title"), "评分");
  EXPECT_TRUE(h->IsActive("CaiListUI/cailist"));
  ASSERT_EQ(gm().cailistui->Items().size(), 10u);
  ASSERT_TRUE(h->Tap(DishCell(CaiType::yinliao_3) + "/unlocknode/unlockbtn"));
  EXPECT_EQ(produce().GetCaiLvl(CaiType::yinliao_3), 1);
  // The panel was opened for `all` and yet the drink task counts, so the task follows the dish
  // that was unlocked and not the kind on show.
  EXPECT_EQ(Task(TaskType::task_unlock_yinliao)->GetCurProcess(), 1);
}

TEST_F(DishPanel, ACellReusedFurtherDownTheListActsOnItsOwnDish) {
  // Dish 41 of 63 is far below the first screen: its cell is a reused one.
  const CaiType far = static_cast<CaiType>(static_cast<int>(CaiType::caipin_1) + 40);
  company().SetStarRank(66);
  // Money for this one dish, so the 0 left at the end means a single purchase at its own price.
  company().SetMoney(ProduceManager::GetCaiUnLockCost(far));
  ASSERT_TRUE(h->Tap("FuncUI//caipin"));
  std::string c = DishCell(far);
  // The reused cell must carry the text of the dish it shows now.
  EXPECT_EQ(h->TextOf(c + "/unlocknode/unlockbtn/text"), "点击解锁「" + ProduceManager::GetCaiName(far) + "」");
  ASSERT_TRUE(h->Tap(c + "/unlocknode/unlockbtn"));
  EXPECT_EQ(produce().GetCaiLvl(far), 1);
  EXPECT_EQ(company().GetMoney(), 0);
  // Index 40 is the dish just bought. The others from index 5 on must still be at level 0; a tap
  // that acted on a dish the cell showed earlier would raise one of them.
  for (int i = 5; i < 63; ++i) {
    if (i != 40) {
      EXPECT_EQ(produce().GetCaiLvl(static_cast<CaiType>(static_cast<int>(CaiType::caipin_1) + i)), 0) << i;
    }
  }
  // The list kept its place: the unlocked dish's cell now shows its level.
  EXPECT_EQ(h->TextOf(DishCell(far) + "/lvl"), "等级: Lv.1");
}

TEST_F(DishPanel, UpgradeButtonFollowsLevelCapsAndMoney) {
  // The first rows fit a cap of 3 x (rank + 1): 3 at rank 0 and 6 at rank 1. A shown button names
  // the rank limit first and the price only when the level is under the cap.
  struct Case {
    int32_t level;
    int32_t rank;
    bool rich;
    bool shown;
    bool enabled;
    const char* text;  // of the shown button; raising 老北京涮羊肉火锅 from level 3 costs 3946
  };
  const Case cases[] = {
      {3, 0, true, true, false, "升级限制:黑铁1星"},  // the cap of rank 0 is 3
      {3, 1, true, true, true, "花费: ¥3,946"},       // rank 1 raises it to 6
      {3, 1, false, true, false, "花费: ¥3,946"},     // the money decides again
      {1000, 66, true, false, false, ""},             // the highest level
      {1000, 0, true, false, false, ""},              // full level is tested before the cap
  };
  ASSERT_TRUE(h->Tap("FuncUI//guodi"));
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "level " << k.level << " rank " << k.rank << " rich " << k.rich);
    SetCai(CaiType::guodi_bp_1, k.level);
    company().SetStarRank(k.rank);
    // The cost depends on the level, so it is worked out for each row. A poor row gets one less
    // than that, 3945 against 3946 at level 3.
    const int64_t cost = ProduceManager::GetUpLvlCaiCost(CaiType::guodi_bp_1, k.level);
    company().SetMoney(k.rich ? cost : cost - 1);
    Tick();
    std::string b = DishCell(CaiType::guodi_bp_1) + "/uplvl";
    ASSERT_EQ(h->IsActive(b), k.shown);
    // A hidden button has no state or text to compare.
    if (!k.shown) continue;
    EXPECT_EQ(Interactable(b), k.enabled);
    EXPECT_EQ(h->TextOf(b + "/num"), k.text);
  }
}

TEST_F(DishPanel, UpgradeTapPaysRaisesOneLevelAndToasts) {
  const int64_t cost = ProduceManager::GetUpLvlCaiCost(CaiType::caipin_1, 1);
  // The 3 on top is left over after payment and is too little for the next level, which the last
  // check uses.
  company().SetMoney(cost + 3);
  ASSERT_TRUE(h->Tap("FuncUI//caipin"));
  std::string c = DishCell(CaiType::caipin_1);
  ASSERT_TRUE(h->Tap(c + "/uplvl"));
  EXPECT_EQ(company().GetMoney(), 3);
  EXPECT_EQ(produce().GetCaiLvl(CaiType::caipin_1), 2);
  EXPECT_EQ(Toast(), "「" + ProduceManager::GetCaiName(CaiType::caipin_1) + "」升级啦～");
  EXPECT_EQ(h->TextOf(DishCell(CaiType::caipin_1) + "/lvl"), "等级: Lv.2");
  // With 3 left the next level is out of reach: the button is disabled.
  EXPECT_FALSE(Interactable(DishCell(CaiType::caipin_1) + "/uplvl"));
}

TEST_F(DishPanel, UpgradeTapChecksAndPricesTheLevelTheDishHasNow) {
  // The cell is drawn with one level, the dish has another when the button is tapped.
  struct Case {
    const char* what;
    int32_t shownLevel;
    int32_t rank;
    int32_t levelAtTap;
    bool upgrades;
  } cases[] = {
      {"rank cap reached after drawing", 1, 0, 3, false},
      {"highest level reached after drawing", 1, 66, 1000, false},
      {"a level higher, priced at that level", 1, 0, 2, true},
  };
  ASSERT_TRUE(h->Tap("FuncUI//guodi"));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    company().SetStarRank(k.rank);
    SetCai(CaiType::guodi_bp_1, k.shownLevel);
    // Priced at the level the dish will have when tapped, not at the one drawn.
    const int64_t atTap = ProduceManager::GetUpLvlCaiCost(CaiType::guodi_bp_1, k.levelAtTap);
    // If both levels cost the same, charging the drawn price would go unnoticed.
    ASSERT_GT(atTap, ProduceManager::GetUpLvlCaiCost(CaiType::guodi_bp_1, k.shownLevel));
    // Covers the dearer level and so the drawn one too, which keeps the button enabled for the
    // tap.
    company().SetMoney(atTap);
    Tick();
    const std::string b = DishCell(CaiType::guodi_bp_1) + "/uplvl";
    ASSERT_TRUE(Interactable(b));
    // No Tick follows, so the button on screen still belongs to the old level.
    SetCai(CaiType::guodi_bp_1, k.levelAtTap);
    ASSERT_TRUE(h->Tap(b));
    // In the last row the dish is drawn at 1 and tapped at 2: it ends at 3 and the level 2 price
    // takes all the money. The first two rows keep both level and money.
    EXPECT_EQ(produce().GetCaiLvl(CaiType::guodi_bp_1), k.levelAtTap + (k.upgrades ? 1 : 0));
    EXPECT_EQ(company().GetMoney(), k.upgrades ? 0 : atTap);
  }
}

TEST_F(DishPanel, OneKeyUpgradeSkipsWhatItCannotPayAndRaisesEachOnce) {
  company().SetStarRank(66);
  // A high level makes the first broth too dear, while the second at level 1 stays cheap.
  SetCai(CaiType::guodi_bp_1, 190);
  SetCai(CaiType::guodi_bp_2, 1);
  const int64_t dear = ProduceManager::GetUpLvlCaiCost(CaiType::guodi_bp_1, 190);
  const int64_t cheap = ProduceManager::GetUpLvlCaiCost(CaiType::guodi_bp_2, 1);
  // Three times the cheap price, so money is left after one upgrade and a second one on the same
  // dish would be noticed.
  const int64_t money = cheap * 3;
  // The test means nothing unless the first broth is really out of reach.
  ASSERT_GT(dear, money);
  company().SetMoney(money);
  ASSERT_TRUE(h->Tap("FuncUI//guodi"));
  ASSERT_TRUE(h->Tap("CaiListUI/plane/yijian"));
  EXPECT_EQ(produce().GetCaiLvl(CaiType::guodi_bp_1), 190);
  // The pass went on after the dish it could not pay for, and raised this one from 1 to 2 only
  // once.
  EXPECT_EQ(produce().GetCaiLvl(CaiType::guodi_bp_2), 2);
  EXPECT_EQ(company().GetMoney(), money - cheap);
  EXPECT_EQ(produce().GetCaiLvl(CaiType::guodi_bp_3), 0);  // locked dishes stay locked
}

TEST_F(DishPanel, RoomItemsShowScoreCapAndUpgrade) {
  company().TaskM()->AddTaskInfo(TaskType::task_uplvlzhuanxiu, TaskRewardType::money, 10, 5);
  ASSERT_TRUE(h->Tap("FuncUI//zhuangxiu"));
  ASSERT_TRUE(gm().roomitemslistui->IsShowIng());
  EXPECT_EQ(gm().roomitemslistui->Items().size(), 13u);
  EXPECT_EQ(h->TextOf("RoomItemsListUI/plane/tips"), "（一键自动从上到下依次升级一次，资金不足则会停止）");
  EXPECT_EQ(h->TextOf("RoomItemsListUI/plane/myd"), "设施评分: 0");  // no room item raised yet
  // Level 2 at rank 0 is the cap; level 1000 hides the button whatever the rank.
  SetRoom(ProductItemType::zhuoyi, 2);
  // So much that the money cannot be what disables the button; the cap is.
  company().SetMoney(1'000'000'000);
  Tick();
  std::string c = RoomCell(ProductItemType::zhuoyi);
  EXPECT_FALSE(Interactable(c + "/uplvl"));
  EXPECT_EQ(h->TextOf(c + "/uplvl/num"), "升级限制:黑铁1星");
  SetRoom(ProductItemType::zhuoyi, 1000);
  // The top rank is set so that the hidden button comes from the level and not from a low rank.
  company().SetStarRank(66);
  Tick();
  EXPECT_FALSE(h->IsActive(RoomCell(ProductItemType::zhuoyi) + "/uplvl"));
  // The money alone decides again while the list shows: one short, then enough.
  SetRoom(ProductItemType::zhuoyi, 1);
  // The cost is read for level 1, the level just set. The rank is still 66, so the cap plays no
  // part in the two checks that follow.
  const int64_t cost = ProduceManager::GetUpLvlZhuangXiuCost(ProductItemType::zhuoyi, 1);
  company().SetMoney(cost - 1);
  Tick();
  EXPECT_FALSE(Interactable(RoomCell(ProductItemType::zhuoyi) + "/uplvl"));
  company().SetMoney(cost);
  Tick();
  c = RoomCell(ProductItemType::zhuoyi);
  EXPECT_TRUE(Interactable(c + "/uplvl"));
  // An upgrade: paid, one level, toast, task.
  // 桌椅 scores 1 + (level - 1) x 1.
  EXPECT_EQ(h->TextOf(c + "/text2"), "设施评分：1 → <color=green>2</color>");
  ASSERT_TRUE(h->Tap(c + "/uplvl"));
  // The money was exactly the cost.
  EXPECT_EQ(company().GetMoney(), 0);
  EXPECT_EQ(produce().GetZhuangXiuLvl(ProductItemType::zhuoyi), 2);
  EXPECT_EQ(Toast(), "「桌椅」升级啦～");
  EXPECT_EQ(Task(TaskType::task_uplvlzhuanxiu)->GetCurProcess(), 1);
  EXPECT_EQ(h->TextOf(RoomCell(ProductItemType::zhuoyi) + "/lvl"), "等级: Lv.2");
}

TEST_F(DishPanel, RoomItemUpgradeNeverPassesTheCap) {
  // Both tap levels are the caps themselves, 2 at rank 0 and 134 at rank 66, which fits 2 x (rank
  // + 1). The drawn level is one below, so the button starts out enabled.
  struct Case {
    const char* what;
    int32_t shownLevel;  // the level the cell is drawn with
    int32_t rank;
    int32_t levelAtTap;  // the level when the button is tapped
  } cases[] = {
      {"rank cap reached after drawing", 1, 0, 2},
      {"top rank cap reached after drawing", 133, 66, 134},
  };
  ASSERT_TRUE(h->Tap("FuncUI//zhuangxiu"));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    company().SetStarRank(k.rank);
    SetRoom(ProductItemType::zhuoyi, k.shownLevel);
    // Close to the largest 64-bit value of about 9.22 x 10^18, so that even the cost at level 133
    // is covered and only the cap can refuse.
    company().SetMoney(9'000'000'000'000'000'000LL);
    Tick();
    const std::string c = RoomCell(ProductItemType::zhuoyi);
    ASSERT_TRUE(Interactable(c + "/uplvl"));
    // Changed without a Tick, so the enabled button is still there to be tapped at the cap.
    SetRoom(ProductItemType::zhuoyi, k.levelAtTap);
    ASSERT_TRUE(h->Tap(c + "/uplvl"));
    EXPECT_EQ(produce().GetZhuangXiuLvl(ProductItemType::zhuoyi), k.levelAtTap);
    EXPECT_EQ(company().GetMoney(), 9'000'000'000'000'000'000LL);
  }
}

TEST_F(DishPanel, RoomOneKeyUpgradeGoesDownTheListOnce) {
  company().SetStarRank(66);
  // Room items start at level 0 and can be raised from there; no unlock comes first.
  const int64_t a = ProduceManager::GetUpLvlZhuangXiuCost(ProductItemType::zhuoyi, 0);
  const int64_t b = ProduceManager::GetUpLvlZhuangXiuCost(static_cast<ProductItemType>(1), 0);
  // Enough for the first two items once each. Raising the first one twice, or starting further
  // down, would leave different levels.
  company().SetMoney(a + b);
  ASSERT_TRUE(h->Tap("FuncUI//zhuangxiu"));
  ASSERT_TRUE(h->Tap("RoomItemsListUI/plane/yijian"));
  EXPECT_EQ(produce().GetZhuangXiuLvl(ProductItemType::zhuoyi), 1);
  EXPECT_EQ(produce().GetZhuangXiuLvl(static_cast<ProductItemType>(1)), 1);
  // The money ran out after the second item, so the third stays where it was.
  EXPECT_EQ(produce().GetZhuangXiuLvl(static_cast<ProductItemType>(2)), 0);
  EXPECT_EQ(company().GetMoney(), 0);
  ASSERT_TRUE(h->Tap("RoomItemsListUI/plane/back"));
  EXPECT_FALSE(gm().roomitemslistui->IsShowIng());
}

}  // namespace
