// The tour shows only states the game's own rules can make. At every stop the star rank was
// earned (every term of every rank up to it is met), nothing is owned or levelled beyond what
// the rank opens, the queue, the double speed and the tenfold tap stay within their limits, and
// every started branch store and open department had the rank (and reputation) it needs, and
// the diamonds on hand are no more than a year of play brings in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/PingJiTerms.h"
#include "tests/ui/ui_tour.h"

namespace {

using uitest::Game;

// What in the current state no play could make, one line each.
std::vector<std::string> Unreachable(Game& g) {
  std::vector<std::string> out;
  CompanyManager& c = g.company();
  ProduceManager& p = g.produce();
  const int32_t rank = c.GetStarRank();
  auto say = [&out](const std::string& s) { out.push_back(s); };

  for (int32_t h = 1; h <= rank; ++h) {
    std::vector<PingJiTerms> terms;
    PingJiTermRules::GetPingJiTermsList(h, terms);
    for (const PingJiTerms& set : terms)
      for (const PingJiTerm& t : set.pingjitermlist)
        if (!PingJiTermRules::IsFinishPingJiTerm(t))
          say("star rank " + std::to_string(rank) + " without the term of rank " + std::to_string(h) + ": " +
              t.GetDes());
  }
  for (int kind = 0; kind < 4; ++kind)
    for (int i = 0; i < uitest::kDishCounts[kind]; ++i) {
      const CaiType t = uitest::DishAt(kind, i);
      const int32_t l = p.GetCaiLvl(t);
      if (l > 0 && ProduceCatalog::GetCaiConfigInfo(t).unlocklvl > rank)
        say("dish " + std::to_string(EnumInt(t)) + " unlocked below its rank");
      if (l > ProduceCatalog::GetCaiLvlLimit(rank))
        say("dish " + std::to_string(EnumInt(t)) + " at level " + std::to_string(l) + " past the rank's cap");
    }
  for (int i = 0; i < EnumInt(ProductItemType::count); ++i)
    if (const int32_t l = p.GetZhuangXiuLvl(static_cast<ProductItemType>(i));
        l > ProduceCatalog::GetZhuangXiuLvlLimit(rank))
      say("room item " + std::to_string(i) + " at level " + std::to_string(l) + " past the rank's cap");
  for (int i = 0; i < EnumInt(OtherProductType::type_count); ++i) {
    const auto t = static_cast<OtherProductType>(i);
    if (const OtherProductInfo* b = p.GetOtherProduceInfo(t)) {
      if (ProduceCatalog::GetOtherProductConfigInfo(t).unlocklvl > rank)
        say("business " + std::to_string(i) + " owned below its rank");
      if (b->GetLevel() > ProduceCatalog::GetOtherProductLvlLimit(rank))
        say("business " + std::to_string(i) + " at level " + std::to_string(b->GetLevel()) + " past the rank's cap");
    }
  }
  for (int i = 0; i < EnumInt(ProductType::type_count); ++i) {
    const auto t = static_cast<ProductType>(i);
    if (p.GetProduceInfo(t) && ProduceCatalog::GetProductConfigInfo(t).unlocklvl > rank)
      say("table " + std::to_string(i + 1) + " owned below its rank");
  }
  if (p.GetWaitNum() > CommonData::InitLvlExtenInfo(rank).waitnum)
    say("a queue of " + std::to_string(p.GetWaitNum()) + " groups past the rank's limit");
  if (c.jiasutime.GetShowValue() > 2 * 3600 + 0.5f) say("more than two hours of double speed");
  if (g.cds().GetCd(TimeCDType::jinshouzhi_ads) > 4 * 3600 + 0.5f) say("more than four hours of the tenfold tap");
  for (int i = 0; i < EnumInt(FenDianType::count); ++i) {
    const FenDianCellInfo store(static_cast<FenDianType>(i));
    if (!c.FenDianM()->fendianlist.Find(i)) continue;
    if (store.UnLockLvl() > rank || store.GetNeddSW() > c.GetSW())
      say("branch store " + std::to_string(i) + " started without its rank or reputation");
  }
  CellItemList deps;
  c.DepartmentM()->GetDepList(deps, true);
  for (const auto& item : deps)
    if (auto* d = dynamic_cast<DepartmentInfo*>(item.get());
        d && DepartmentManager::GetDepTempInfo(d->DepType).unlocklvl > rank)
      say("department " + std::to_string(static_cast<int>(d->DepType)) + " open below its rank");
  if (c.GetMoney() < 0 || c.GetZhuanShi() < 0 || c.GetSW() < 0) say("a negative balance");
  if (c.GetZhuanShi() > 365 * uitest::DiamondsOfADay(g)) say("more diamonds than a year of play brings in");
  return out;
}

uitest::Visit StateChecker() {
  return [](Game& g, const std::string& stop) {
    for (const std::string& p : Unreachable(g)) ADD_FAILURE() << stop << ": " << p;
  };
}

TEST(TourStates, StartScreens) { uitest::TourStartScreens(StateChecker()); }
TEST(TourStates, MainScreenAndBoxes) { uitest::TourMainScreen(StateChecker()); }
TEST(TourStates, EveryPanel) { uitest::TourPanels(StateChecker()); }
TEST(TourStates, ItemPanelsFullOfItems) { uitest::TourItemPictures(StateChecker()); }
TEST(TourStates, LongGame) { uitest::TourLongGame(StateChecker()); }

// States set by hand, as the tour once made them: each is told, and a played game is not.
TEST(TourStates, FindsStatesNoPlayMakes) {
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
    const char* said;
  };
  const Case cases[] = {
      {"a rank set", [](Game& g) { g.company().SetStarRank(12); }, "without the term of rank 1"},
      {"a dish past the cap", [](Game& g) { g.produce().cailist.Find(EnumInt(uitest::DishAt(0, 0)))->SetValue(40); },
       "past the rank's cap"},
      {"a table of a higher rank",
       [](Game& g) { g.produce().UnLockProduce(std::make_shared<ProduceCellInfo>(ProductType::type_20), false); },
       "table 21 owned below its rank"},
      {"a queue past the limit", [](Game& g) { g.produce().SetWaitNum(20); }, "past the rank's limit"},
      {"a day of the tenfold tap", [](Game& g) { g.cds().SetCd(TimeCDType::jinshouzhi_ads, 24 * 3600); },
       "four hours of the tenfold tap"},
      {"a trillion diamonds", [](Game& g) { g.company().SetZhuanShi(999'999'999'999); },
       "more diamonds than a year of play"},
      {"a branch store started at rank 0",
       [](Game& g) { g.company().FenDianM()->BeginExpendFenDian(FenDianType::type_0); }, "branch store 0 started"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uitest::StartedGame g;
    EXPECT_TRUE(Unreachable(g).empty());
    c.set(g);
    const std::vector<std::string> said = Unreachable(g);
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.front().find(c.said), std::string::npos) << said.front();
  }
  // Three ranks climbed by the play itself break no rule.
  uitest::StartedGame g;
  uitest::ClimbTo(g, 3);
  EXPECT_EQ(g.company().GetStarRank(), 3);
  EXPECT_TRUE(Unreachable(g).empty());
}

}  // namespace
