// Star-rank requirement terms: targets and current values, the term sets by rank, texts.
#include <algorithm>
#include <vector>

#include "core/common/CommonData.h"
#include "sim/PingJiTerms.h"
#include "tests/sim/sim_fixture.h"

namespace {

// Checks the requirement sets for reaching each star rank. TermsOf asks PingJiTermRules for the
// set of one rank and Kinds reduces a set to its term types, so a test can compare which terms
// appear and in what order. The tests start from the fixture's new game, change tables, dishes,
// room items or businesses through the production manager, and then fetch the terms again to see
// the current values move against the targets. The last tests cover all ranks at once and the edge
// cases of an empty set and an unknown kind.
class PingJiTest : public SimFixture {
 protected:
  // EXPECT is used because gtest's ASSERT macros only work in functions returning void. On an
  // empty list the helper hands back an empty set, which the rules count as met, so the size check
  // is what exposes that case.
  PingJiTerms TermsOf(int rank) {
    std::vector<PingJiTerms> list;
    PingJiTermRules::GetPingJiTermsList(rank, list);
    EXPECT_EQ(list.size(), 1u);
    return list.empty() ? PingJiTerms{} : list[0];
  }
  static std::vector<PingJiTermType> Kinds(const PingJiTerms& terms) {
    std::vector<PingJiTermType> out;
    for (const auto& t : terms.pingjitermlist) out.push_back(t.termtype);
    return out;
  }
};

TEST_F(PingJiTest, RankOneOfANewGame) {
  const PingJiTerms terms = TermsOf(1);
  ASSERT_EQ(Kinds(terms), (std::vector<PingJiTermType>{PingJiTermType::foodscore, PingJiTermType::roomscore,
                                                       PingJiTermType::tablenum}));
  // Food target: the eleven rank-0 dishes at level 3 (24 + 34 + 7 + 7 + 4 + 4 + 5 + 5 + 5 +
  // 5 + 5); current: their level-1 scores. Facility target: 13 room items at level 2.
  const struct {
    long long cur, max;
    const char* text;
  } want[] = {
      {47, 105, "美食评分「47/105」"},
      {0, 140, "设施评分「0/140」"},
      {0, 3, "解锁餐桌的数量「0/3」"},
  };
  // The ASSERT on the kinds above has already fixed the size at three, so these indexes are valid.
  for (size_t i = 0; i < 3; ++i) {
    const PingJiTerm& t = terms.pingjitermlist[i];
    EXPECT_EQ(t.data.cur, want[i].cur);
    EXPECT_EQ(t.data.max, want[i].max);
    EXPECT_EQ(t.GetDes(), want[i].text);
    EXPECT_FALSE(PingJiTermRules::IsFinishPingJiTerm(t));
  }
  EXPECT_FALSE(PingJiTermRules::IsFinishPingJiTerms(terms));
}

TEST_F(PingJiTest, RankOneIsMetWhenEverythingRankZeroAllowsIsMaxed) {
  for (int i = 0; i < 3; ++i) OwnTable(static_cast<ProductType>(i));
  // Room items start at level 0, so two raises bring all 13 to level 2, the level the facility
  // target is built from.
  for (int item = 0; item < 13; ++item) {
    for (int l = 0; l < 2; ++l) pm().UpLvlZhuangXiu(static_cast<ProductItemType>(item));
  }
  // Dishes start at level 1 and need two raises to reach level 3. Drink 3001 is left out so that
  // the set is short by exactly one dish.
  for (int dish : {0, 1, 1000, 1001, 2000, 2001, 2002, 2003, 2004, 3000}) {
    for (int l = 0; l < 2; ++l) pm().UpLvlCai(static_cast<CaiType>(dish));
  }
  EXPECT_FALSE(PingJiTermRules::IsFinishPingJiTerms(TermsOf(1)));  // drink 3001 still at 1
  pm().UpLvlCai(CaiType::yinliao_2);
  // One raise puts the drink at level 2, still below the level 3 score in the target, so the set
  // must stay unmet until the second raise.
  EXPECT_FALSE(PingJiTermRules::IsFinishPingJiTerms(TermsOf(1)));
  pm().UpLvlCai(CaiType::yinliao_2);
  EXPECT_TRUE(PingJiTermRules::IsFinishPingJiTerms(TermsOf(1)));
}

TEST_F(PingJiTest, DishesAboveTheRankAddToTheCurrentScoreOnly) {
  pm().UnLockCai(CaiType::caipin_6);  // unlock rank 1, score 3 at level 1
  const PingJiTerm food = TermsOf(1).pingjitermlist[0];
  // 47 from the starting dishes plus 3 for the new one; the target stays at 105 because it counts
  // rank-0 dishes only.
  EXPECT_EQ(food.data.cur, 50);
  EXPECT_EQ(food.data.max, 105);
}

TEST_F(PingJiTest, LimitInfoResetClearsTheTermsAndKeepsTheBonuses) {
  PingJiLimitInfo info = pm().GetPingJiLimitInfo(5);
  // The bonuses are copied in from the rank table so that Reset has known non-zero values to
  // preserve.
  const PingJiLimitInfo bonuses = CommonData::InitLvlExtenInfo(5);
  info.laikesudu = bonuses.laikesudu;
  info.waitnum = bonuses.waitnum;
  info.offlinetime = bonuses.offlinetime;
  info.incomeaddrate = bonuses.incomeaddrate;
  info.moneyaddrate = bonuses.moneyaddrate;
  ASSERT_EQ(info.lvl, 5);
  // Without non-zero targets beforehand, the checks for zero after Reset would prove nothing.
  ASSERT_GT(info.foodscore.max, 0);
  ASSERT_GT(info.tablenum.max, 0);
  info.Reset();
  EXPECT_EQ(info.lvl, 0);
  for (const CommonStruct2& pair :
       {info.foodscore, info.roomscore, info.tablenum, info.unlockotherproduct, info.otherproductlvl}) {
    EXPECT_EQ(pair.cur, 0);
    EXPECT_EQ(pair.max, 0);
  }
  // The bonuses of rank 5: arrival 5 x 5 %, queue 5 + 3, offline 10 x 5 + 60 min, bills 10 x 5 %,
  // rank-up reward 5 x 5 %.
  EXPECT_EQ(info.laikesudu, 25);
  EXPECT_EQ(info.waitnum, 8);
  EXPECT_EQ(info.offlinetime, 110);
  EXPECT_EQ(info.incomeaddrate, 50);
  EXPECT_EQ(info.moneyaddrate, 25);
}

TEST_F(PingJiTest, BusinessLevelTermIsMetWhileNoBusinessIsAvailable) {
  const PingJiTerms terms = TermsOf(2);
  ASSERT_EQ(terms.pingjitermlist.size(), 4u);
  const PingJiTerm& level = terms.pingjitermlist[3];
  EXPECT_EQ(level.termtype, PingJiTermType::otherproductlvl);
  EXPECT_EQ(level.data.max, 2);
  // The target is 2 and no business is owned, yet the term passes; otherwise rank 2 would ask for
  // something the player cannot get yet.
  EXPECT_TRUE(PingJiTermRules::IsFinishPingJiTerm(level));
  EXPECT_EQ(level.GetDes(), "所有已解锁的其他产业「Lv.2」以上");
}

TEST_F(PingJiTest, RankSixAsksForTheCardRoomAtLevelSix) {
  struct Case {
    int level;  // 0: not owned
    long long ownCur;
    long long levelCur;
  };
  // The ownership term has target 0 and goes from -1 to 0 once the card room is owned. The level
  // term reports either -1 or the target itself: level 5 gives -1, while levels 6 and 9 both give
  // 6.
  for (const Case c : {Case{0, -1, -1}, Case{5, 0, -1}, Case{6, 0, 6}, Case{9, 0, 6}}) {
    SCOPED_TRACE(testing::Message() << "card room level " << c.level);
    // Starts each case without the card room that the case before unlocked.
    company->Init();
    if (c.level > 0) OwnBusiness(OtherProductType::qipai, c.level);
    const PingJiTerms terms = TermsOf(6);
    ASSERT_EQ(Kinds(terms), (std::vector<PingJiTermType>{PingJiTermType::foodscore, PingJiTermType::roomscore,
                                                         PingJiTermType::tablenum, PingJiTermType::unlockotherproduct,
                                                         PingJiTermType::otherproductlvl}));
    const PingJiTerm& own = terms.pingjitermlist[3];
    EXPECT_EQ(own.data.max, 0);
    EXPECT_EQ(own.data.cur, c.ownCur);
    EXPECT_EQ(own.GetDes(), "解锁「棋牌室」");
    const PingJiTerm& level = terms.pingjitermlist[4];
    EXPECT_EQ(level.data.max, 6);
    EXPECT_EQ(level.data.cur, c.levelCur);
  }
}

TEST_F(PingJiTest, AllRanksAndWhereTheBusinessTermStands) {
  std::vector<PingJiTerms> all;
  PingJiTermRules::GetPingJiTermsList(all);
  ASSERT_EQ(all.size(), 66u);
  std::vector<int> withBusiness;
  for (size_t i = 0; i < all.size(); ++i) {
    const auto kinds = Kinds(all[i]);
    // The list begins with rank 1, so index 0 is rank 1 and index 65 is rank 66.
    const int rank = static_cast<int>(i) + 1;
    if (std::find(kinds.begin(), kinds.end(), PingJiTermType::unlockotherproduct) != kinds.end()) {
      withBusiness.push_back(rank);
    }
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), PingJiTermType::tablenum), 1) << rank;
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), PingJiTermType::otherproductlvl), rank >= 2 ? 1 : 0) << rank;
  }
  // Every fifth rank from 6 to 56 asks for a business, then 57 and 58 directly after.
  EXPECT_EQ(withBusiness, (std::vector<int>{6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 57, 58}));
  // The targets follow the caps of the rank before: tables with an unlock rank below 66 (all
  // 21), the business-level target equal to the rank.
  const PingJiLimitInfo top = pm().GetPingJiLimitInfo(66);
  EXPECT_EQ(top.tablenum.max, 21);
  EXPECT_EQ(top.otherproductlvl.max, 66);
  // The cap at rank 1 is 2, the target seen in the rank 2 term. At rank 0 it is 0, and rank 1 has
  // no business-level term.
  EXPECT_EQ(ProduceManager::GetCurLvlOtherProductLvlLimit(0), 0);
  EXPECT_EQ(ProduceManager::GetCurLvlOtherProductLvlLimit(1), 2);
}

TEST_F(PingJiTest, EmptyTermSetCountsAsMetAndUnknownKindsHaveAPlaceholderText) {
  EXPECT_TRUE(PingJiTermRules::IsFinishPingJiTerms(PingJiTerms{}));
  // 9 lies outside the kinds used by the rules, so GetDes takes its fallback.
  const PingJiTerm odd(static_cast<PingJiTermType>(9), CommonStruct2{});
  EXPECT_EQ(odd.GetDes(), "xxxxx");
  const PingJiTerm big(PingJiTermType::foodscore, CommonStruct2{1234567, 2000000});
  EXPECT_EQ(big.GetDes(), "美食评分「1,234,567/2,000,000」");
}

}  // namespace
