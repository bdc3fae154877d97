#pragma once
// A walk through every panel and box of the game in its main states, as a player reaches them
// by tapping and playing (the few panels that no button opens are shown directly, with the data
// their own module makes). At each stop the visitor is called with the game and the stop's name;
// the layout check looks at the screen there, the state check holds it to the game's rules and
// the screenshot tool draws it. A new stop is one more visit after the play that leads to it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/LgManager.h"
#include "platform/scene/ScrollRect.h"
#include "platform/text/Utf8.h"
#include "sim/FenDianCellInfo.h"
#include "sim/FenDianManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceCatalog.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/TaskInfo.h"
#include "sim/TaskManager.h"
#include "sim/ZSProductcellinfo.h"
#include "staff/DepListUI.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/GuPiaoCellInfo.h"
#include "staff/GuPiaoUI.h"
#include "staff/LineChatUI.h"
#include "staff/PeoPleListUI.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/StaffActions.h"
#include "staff/ZhaoPingManager.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ui_fixture.h"

namespace uitest {

using Visit = std::function<void(Game&, const std::string& stop)>;

// ---- Playing the game
// Every state the tour shows is made by the game's own actions (sim/PlayerActions.h,
// staff/StaffActions.h) and rules: tables are built, the menu and the room upgraded, the ranks
// climbed through the rank-up box, guests served by the running simulation. Only the three
// assets are credited directly: the bills, taps and videos of the hours a long game takes bring
// them in, and any balance below what was earned is one a player reaches by spending.

// Credits what the game's bills, taps and videos bring in.
inline void Earn(Game& g, int64_t money, int64_t diamonds = 0, int64_t reputation = 0) {
  if (money > 0) g.company().AddMoney(money);
  if (diamonds > 0) g.company().AddZhuanShi(diamonds);
  if (reputation > 0) g.company().AddSW(reputation);
}
// The balance a game has at that point: what was earned less what was spent.
inline void Balance(Game& g, int64_t money, int64_t diamonds) {
  g.company().SetMoney(money);
  g.company().SetZhuanShi(diamonds);
}

// The diamonds one day of play brings in at the current star rank: the diamond videos of the
// top-up panel up to their daily limit, and the diamond rewards of the day's task list (the ad
// ladder's steps, the robot, the tap takings and the rename).
inline int64_t DiamondsOfADay(Game& g) {
  int64_t n = CommonData::GetAddZCLimit() * actions::AdTopUpAmount(g.company(), ZiChanType::zs);
  for (const auto& t : g.company().TaskM()->taskList)
    if (t->RewardType == TaskRewardType::zhuanshi) n += t->GetRewardValue();
  return n;
}
// What a long game holds in diamonds: it spends them as they come, on the marketing items and
// on finishing builds and branch stores (each credited where it is bought), and keeps about what
// its last week of play brought in, enough for the dearest branch store's 1,000.
inline int64_t LongGameDiamonds(Game& g) { return 7 * DiamondsOfADay(g); }

// An upgrade the rank still allows (the money is earned first).
inline bool RankAllows(UpLvlState s) { return s == UpLvlState::canuplvl || s == UpLvlState::money_notenough; }

// Upgrades one item while its `level` is below `upto` and its upgrade `state` lets the rank
// allow it, earning each `cost` before the `upgrade`.
template <class Level, class State, class Cost, class Upgrade>
inline void RaiseItem(Game& g, int32_t upto, Level level, State state, Cost cost, Upgrade upgrade) {
  for (int32_t l = level(); l < upto && RankAllows(state(l)); l = level()) {
    Earn(g, cost(l));
    if (upgrade() != ActionStatus::done) break;
  }
}

inline constexpr int kDishCounts[4] = {38, 10, 63, 10};
inline CaiType DishAt(int kind, int i) { return static_cast<CaiType>(kind * ProduceCatalog::kCaiTypeMode + i); }

// Unlocks every dish of `kind` the rank opens and upgrades each to `upto` or as far as the rank
// lets it, paying each price.
inline void RaiseDishes(Game& g, int kind, int32_t upto = std::numeric_limits<int32_t>::max()) {
  CompanyManager& c = g.company();
  for (int i = 0; i < kDishCounts[kind]; ++i) {
    const CaiType t = DishAt(kind, i);
    if (g.produce().GetCaiLvl(t) == 0) {
      if (c.GetStarRank() < ProduceCatalog::GetCaiConfigInfo(t).unlocklvl) continue;
      Earn(g, ProduceCatalog::GetCaiUnLockCost(t));
      if (actions::UnlockCai(c, t) != ActionStatus::done) continue;
    }
    RaiseItem(
        g, upto, [&] { return g.produce().GetCaiLvl(t); }, [&](int32_t l) { return actions::CaiUpLvlState(c, t, l); },
        [&](int32_t l) { return ProduceCatalog::GetUpLvlCaiCost(t, l); }, [&] { return actions::UpgradeCai(c, t); });
  }
}

inline void RaiseRoomItems(Game& g, int32_t upto = std::numeric_limits<int32_t>::max()) {
  CompanyManager& c = g.company();
  for (int i = 0; i < EnumInt(ProductItemType::count); ++i) {
    const auto t = static_cast<ProductItemType>(i);
    RaiseItem(
        g, upto, [&] { return g.produce().GetZhuangXiuLvl(t); },
        [&](int32_t l) { return actions::RoomItemUpLvlState(c, t, l); },
        [&](int32_t l) { return ProduceCatalog::GetUpLvlZhuangXiuCost(t, l); },
        [&] { return actions::UpgradeRoomItem(c, t); });
  }
}

// Opens every business the rank allows and upgrades each to `upto` or the rank's cap; builds
// and upgrades are finished at once with diamonds.
inline void RaiseBusinesses(Game& g, int32_t upto = std::numeric_limits<int32_t>::max()) {
  CompanyManager& c = g.company();
  for (int i = 0; i < EnumInt(OtherProductType::type_count); ++i) {
    const auto t = static_cast<OtherProductType>(i);
    if (!g.produce().GetOtherProduceInfo(t)) {
      const OtherProductConfiginfo row = ProduceCatalog::GetOtherProductConfigInfo(t);
      if (c.GetStarRank() < row.unlocklvl) continue;
      Earn(g, row.unlockmoney);
      if (actions::UnlockBusiness(c, std::make_shared<OtherProductInfo>(t)) != ActionStatus::done) continue;
    }
    OtherProductInfo& b = *g.produce().GetOtherProduceInfo(t);
    if (b.GetExpendTime() > 0) {
      Earn(g, 0, ProduceCatalog::GetZSByTime(b.GetExpendTime()));
      actions::FinishBusinessBuild(c, b);
    }
    while (b.GetLevel() < upto && RankAllows(actions::BusinessUpLvlState(c, b))) {
      Earn(g, b.GetUpLvlCost());
      if (actions::UpgradeBusiness(c, b) != ActionStatus::done) break;
      Earn(g, 0, ProduceCatalog::GetZSByTime(b.GetUpLvlTime()));
      actions::FinishBusinessUpgrade(c, b);
    }
  }
}

// Builds every table the rank allows, finished at once with diamonds when `finish`.
inline void BuildTables(Game& g, bool finish) {
  CompanyManager& c = g.company();
  for (int i = 0; i < EnumInt(ProductType::type_count); ++i) {
    const auto t = static_cast<ProductType>(i);
    if (!g.produce().GetProduceInfo(t)) {
      const ProductConfiginfo row = ProduceCatalog::GetProductConfigInfo(t);
      if (c.GetStarRank() < row.unlocklvl) continue;
      Earn(g, row.unlockm);
      if (actions::UnlockTable(c, std::make_shared<ProduceCellInfo>(t)) != ActionStatus::done) continue;
    }
    ProduceCellInfo& table = *g.produce().GetProduceInfo(t);
    const int32_t left = TruncToInt32(table.expendtime.GetShowValue());
    if (finish && left >= 1) {
      Earn(g, 0, actions::TableFinishNowCost(left));
      actions::FinishTableNow(c, table);
    }
  }
}

// Everything the rank allows, bought and levelled to its caps: what the next rank asks for.
inline void RaiseEverything(Game& g) {
  BuildTables(g, true);
  for (int kind = 0; kind < 4; ++kind) RaiseDishes(g, kind);
  RaiseRoomItems(g);
  RaiseBusinesses(g);
}

// Lets the game run until the rank-up box comes and takes the rise. False (and a failure
// naming the rank) when the box does not come.
inline bool TakeRankUp(Game& g) {
  const int32_t rank = g.company().GetStarRank();
  for (int i = 0; i < 30 && !g.gm().popboxui->IsShowIng(); ++i) g.h->Advance(0.1);
  if (g.gm().popboxui->IsShowIng()) g.h->Tap("PopBoxUI/plane/btnlist/0");
  g.h->Frames(1);
  if (g.company().GetStarRank() == rank + 1) return true;
  ADD_FAILURE() << "the rise to star rank " << rank + 1 << " was not offered";
  return false;
}

// Climbs rank after rank to `rank`, each time buying and levelling what the rank allows and
// taking the rise its box offers. The rises' money rewards are spent meanwhile.
inline void ClimbTo(Game& g, int32_t rank) {
  while (g.company().GetStarRank() < rank) {
    const int64_t money = g.company().GetMoney();
    RaiseEverything(g);
    if (!TakeRankUp(g)) return;
    g.company().SetMoney(money);
  }
}

// Spends the money on the menu and the room, the dearest purchase first, until nothing is
// affordable: a new game's restaurant with little money left.
inline void SpendDown(Game& g) {
  CompanyManager& c = g.company();
  for (;;) {
    std::function<ActionStatus()> best;
    int64_t bestCost = 0;
    auto consider = [&](int64_t cost, std::function<ActionStatus()> act) {
      if (cost <= c.GetMoney() && cost > bestCost) {
        bestCost = cost;
        best = std::move(act);
      }
    };
    for (int kind = 0; kind < 4; ++kind)
      for (int i = 0; i < kDishCounts[kind]; ++i) {
        const CaiType t = DishAt(kind, i);
        const int32_t l = g.produce().GetCaiLvl(t);
        if (l > 0 && actions::CaiUpLvlState(c, t, l) == UpLvlState::canuplvl)
          consider(ProduceCatalog::GetUpLvlCaiCost(t, l), [&c, t] { return actions::UpgradeCai(c, t); });
      }
    for (int i = 0; i < EnumInt(ProductItemType::count); ++i) {
      const auto t = static_cast<ProductItemType>(i);
      const int32_t l = g.produce().GetZhuangXiuLvl(t);
      if (actions::RoomItemUpLvlState(c, t, l) == UpLvlState::canuplvl)
        consider(ProduceCatalog::GetUpLvlZhuangXiuCost(t, l), [&c, t] { return actions::UpgradeRoomItem(c, t); });
    }
    if (!best || best() != ActionStatus::done) return;
  }
}

// A rewarded video watched to its end for the main-screen offer behind `button`.
inline void WatchOffer(Game& g, const char* button) {
  g.h->Tap(button);
  g.h->Ads().FireLoadedAndCached();
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  g.h->Ads().FireWatchedToTheEnd();
  g.h->Frames(2);
}

// Buys the diamond item with the diamonds it costs.
inline void BuyDiamondItem(Game& g, ZSProductType type) {
  auto item = std::make_shared<ZSProductcellinfo>(type);
  Earn(g, 0, item->GetConfiginfo().unlockzs);
  actions::BuyZSProduct(g.company(), item, nullptr);
}

// `n` people recruited into the department, one channel after another: each round is paid and
// its candidate, drawn by the recruiting itself, joins the department.
inline void Recruit(Game& g, DepType dep, int n) {
  for (int i = 0; i < n; ++i) {
    const auto channel = static_cast<ZhaoPinType>(i % 3);
    Earn(g, ZhaoPingManager::GetZhaoPingCost(channel));
    if (staffactions::Recruit(g.company(), channel) != ActionStatus::done) continue;
    if (auto p = g.data().ZhaopinM()->RandomZhaoPinPeo(channel, dep)) g.company().DepartmentM()->AddStaff(dep, *p);
  }
}

// The list's cell that shows `item`, scrolled into view as a player would; empty when it never
// comes into view.
inline std::string ScrollToCell(Game& g, const std::string& list, const CellDataInfo* item) {
  for (int i = 0; i < 20; ++i) {
    if (std::string cell = g.CellShowing(list, item); !cell.empty()) return cell;
    auto* sr = g.h->Find(list)->GetComponent<platform::scene::ScrollRect>();
    if (!sr || !g.h->ScrollTo(list, sr->ContentY() + 300.0f)) break;
  }
  ADD_FAILURE() << "no cell of " << list << " comes to show the item";
  return list;
}

// The department panel opened and its recruiting asked for `dep`: the box of the three channels.
inline void OpenRecruitingBox(Game& g, DepType dep) {
  g.gm().deplistui->Show();
  g.h->Advance(0.1);
  const auto deps = g.gm().deplistui->Items();  // a copy: the tap may refresh the panel's list
  for (const auto& item : deps)
    if (auto* d = dynamic_cast<DepartmentInfo*>(item.get()); d && d->IsUnLock && d->DepType == dep)
      g.h->Tap(ScrollToCell(g, "DepListUI/Panel/list", item.get()) + "/zhaoping");
}

// The number box of buying shares from 0 to `max` at `num`, with the share panel's own
// description of the amount.
inline void ShowBuySharesBox(Game& g, int32_t max, int32_t num) {
  PoNumBoxInfo info("买入股票");
  info.btnTitle[0] = LgManager::GetLgById(0);
  info.btnTitle[1] = LgManager::GetLgById(1);
  info.SetMinNum(0);
  info.SetMaxNum(max);
  info.SetCurNum(num);
  g.gm().popnumboxui->Show(info);
  g.gm().gupiaoui->BuySliderBoxClick(num);
}

// The table grid's first table in view waiting for its bill, after letting the guests eat for up to
// `seconds`; -1 when none came.
inline int TableAtCheckout(Game& g, double seconds) {
  for (double t = 0; t <= seconds; t += 0.1) {
    const auto items = g.gm().produceui->Items();  // a copy: looking for a cell may scroll the list
    for (std::size_t i = 0; i < items.size(); ++i)
      if (auto* table = dynamic_cast<ProduceCellInfo*>(items[i].get());
          table && table->HuoguoState == HuoGuoState::jiesuan && !g.CellShowing("ProduceListUI/list", table).empty())
        return static_cast<int>(i);
    g.h->Advance(0.1);
  }
  return -1;
}

// A restaurant in full swing at star rank `rank`: climbed to it, the table the rank has just
// opened started, the checkout robot bought, half an hour of double speed and two hours of the
// tenfold tap bought with videos, a long name, and five minutes of guests served.
inline void PlayBusyRestaurant(Game& g, int32_t rank) {
  ClimbTo(g, rank);
  BuildTables(g, false);
  BuyDiamondItem(g, ZSProductType::type_0);
  g.company().SetName("蜀香阁麻辣火锅老字号连锁总店旗舰店");
  WatchOffer(g, "FuncUI//jiasubtn");
  WatchOffer(g, "FuncUI//tap/double");
  WatchOffer(g, "FuncUI//tap/double");
  g.h->Advance(300.0, 0.1f);
}

// The consent screen, the load screen with its network-time retry and progress bar, and the
// slot list new and with saved slots, with its three boxes.
inline void TourStartScreens(const Visit& visit) {
  const kvtest::TempFolder temp("korsavin-tour");
  const std::string& folder = temp.Path();
  {
    // A first run opens two more slots with videos on the locked entry and plays a new game in
    // slot 0; a second run plays one in slot 2. Each is saved as the app quits.
    Game g(platform::sys::SystemLanguage::Other, false, folder);
    g.FinishLoading();
    for (int slot = 1; slot <= 2; ++slot) {
      g.h->Ads().FireLoadedAndCached();
      g.h->Frames(1);
      g.h->Tap(g.Cell(slot));
      g.h->Frames(1);
      g.h->Ads().FireWatchedToTheEnd();
      g.h->Frames(3);
    }
    g.StartSlot(0);
    g.h->Quit();
  }
  {
    Game g(platform::sys::SystemLanguage::Other, false, folder);
    g.StartSlot(2);
    g.h->Quit();
  }
  {
    Game g;
    visit(g, "01_consent");
    g.h->SetToggle("InitSDKUI//agreetog", true);
    visit(g, "02_consent_ticked");
    g.h->Tap("InitSDKUI//agreebtn");
    g.h->Frames(1);
    g.h->AnswerHttp("");
    g.h->Frames(4);
    visit(g, "03_load_retry_box");
    g.h->Tap("PopBoxUI/plane/btnlist/0");
    g.h->Frames(1);
    g.h->AnswerHttp(kDate);
    g.h->Frames(100);
    visit(g, "04_load_progress");
    g.h->Frames(110);
    visit(g, "05_slot_list_new_player");
    g.h->Tap(g.Cell(0));
    visit(g, "06_create_slot_box");
  }
  {
    Game s(platform::sys::SystemLanguage::Other, false, folder);
    s.FinishLoading();
    visit(s, "07_slot_list_saved_slots");
    s.h->Tap(s.Cell(2) + "/del");
    visit(s, "08_delete_slot_box");
    s.h->Tap("PopBoxUI/plane/btnlist/1");
    s.h->Tap(s.Cell(0));
    visit(s, "09_load_slot_box");
  }
}

// The main screen new, spent down and earning, a table being built, the busy restaurant with
// its bill, the offers of the double-speed and bonus buttons, the offline-income box of a
// return, and the boxes of the department panel's recruiting and of buying shares.
inline void TourMainScreen(const Visit& visit) {
  Game g(platform::sys::SystemLanguage::Other);
  g.StartSlot(0);
  visit(g, "10_main_new_game");
  SpendDown(g);
  g.h->Advance(0.3);
  visit(g, "10b_main_unaffordable_table");
  Balance(g, 1234567, 50);
  g.h->Advance(0.3);
  visit(g, "11_main_affordable_table");
  g.h->Tap(g.TableCell(0) + "/unlocknode/unlockbtn");
  g.h->Advance(0.2);
  visit(g, "12_table_building_and_toast");
  PlayBusyRestaurant(g, 3);
  g.h->Tap("FuncUI//jinshouzhi");
  g.h->Advance(0.3);
  visit(g, "13_main_busy_restaurant");
  if (const int table = TableAtCheckout(g, 60.0); table >= 0) {
    g.h->Tap(g.TableCell(table));
    g.h->Advance(0.1);
    visit(g, "14_bill");
    g.h->Tap("CanDanListUI/Panel/sure");
    visit(g, "15_bill_paid_toast");
  } else {
    ADD_FAILURE() << "no table came to its bill";
  }
  g.h->Advance(2.0);
  g.h->Tap("FuncUI//jiasubtn");
  visit(g, "16_double_speed_offer");
  // A video that fails to show says so on the toast line while the offer stays open.
  g.h->Ads().FireLoadedAndCached();
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  g.h->Ads().FireShowFailed(5, "no fill");
  g.h->Frames(2);
  visit(g, "16b_offer_with_ad_toast");
  g.gm().logui->Hide();
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  g.h->Tap("FuncUI//tap/double");
  visit(g, "17_tap_bonus_offer");
  g.h->Tap("PopBoxUI/plane/btnlist/1");

  // Back after 42 minutes away: the event queue offers the offline income.
  g.h->Background();
  g.h->Clock().Advance(42 * 60);
  g.h->Return();
  g.h->Advance(1.5);
  visit(g, "18_offline_income_box");
  g.h->Tap("PopBoxUI/plane/btnlist/1");

  // The department panel's recruiting asks for the channel.
  OpenRecruitingBox(g, DepType::qianting);
  visit(g, "20_recruiting_choice_box");
  g.h->Tap("PopBoxUI2/plane/close");
  g.gm().deplistui->Hide();

  ShowBuySharesBox(g, GuPiaoUI::GetMaxCanBuyNum(), 120);
  visit(g, "21_number_box");
  g.gm().popnumboxui->Hide();
}

// One panel of the tour: the main-screen control that opens it (empty: `open` shows it) and
// how it is closed again.
struct PanelStop {
  const char* name;
  const char* tap;
  std::function<void(Game&)> open;
  std::function<void(Game&)> close;
};

inline std::vector<PanelStop> PanelStops() {
  auto hide = [](auto member) { return [member](Game& g) { ((g.gm().*member).get())->Hide(); }; };
  return {
      {"broth", "FuncUI//guodi", nullptr, hide(&GameManager::cailistui)},
      {"sauces", "FuncUI//zhanliao", nullptr, hide(&GameManager::cailistui)},
      {"dishes", "FuncUI//caipin", nullptr, hide(&GameManager::cailistui)},
      {"drinks", "FuncUI//yinliao", nullptr, hide(&GameManager::cailistui)},
      {"decoration", "FuncUI//zhuangxiu", nullptr, hide(&GameManager::roomitemslistui)},
      {"businesses", "FuncUI//chanye", nullptr, hide(&GameManager::otherproductlistui)},
      {"marketing", "FuncUI//yingxiao", nullptr, hide(&GameManager::zsproductlistui)},
      {"branches", "FuncUI//fendian", nullptr, hide(&GameManager::fendianlistui)},
      {"tasks", "FuncUI/main/bottom/task", nullptr, hide(&GameManager::taskui)},
      {"diamond_ladder", "FuncUI/main/bottom/zhuanshi", nullptr, hide(&GameManager::zhuanshiui)},
      {"loans", "FuncUI//daikuan", nullptr, hide(&GameManager::daikuanui)},
      {"leisure", "FuncUI//yule", nullptr, hide(&GameManager::yulelistui)},
      {"party", "FuncUI//bottom/jiuhui", nullptr, hide(&GameManager::jiuhuiui)},
      {"more", "FuncUI//more", nullptr, hide(&GameManager::morelistUI)},
      {"speed", "FuncUI//bottom/jiasu", nullptr, hide(&GameManager::jiasuset)},
      {"star_rank", "FuncUI//bottom/pingji", nullptr, hide(&GameManager::pingjiui)},
      {"name_box", "FuncUI/main/header/name", nullptr, hide(&GameManager::inputnameui)},
      {"settings", "FuncUI//set", nullptr, hide(&GameManager::setui)},
      {"achievements", "FuncUI//chengjiu", nullptr, hide(&GameManager::chengjiuui)},
      {"top_up", "FuncUI//money/add", nullptr, hide(&GameManager::addzcui)},
      {"other_games", "", [](Game& g) { g.gm().otherGameui->Show(); }, hide(&GameManager::otherGameui)},
      {"chooser", "",
       [](Game& g) {
         // Nothing in the game opens the chooser or makes its list: the widget with a list of its own.
         CommonStrInfo info("选择城市", "");
         for (const char* t : {"成都", "重庆", "北京", "上海", "广州", "深圳"}) {
           auto s = std::make_shared<CellStringInfo>();
           s->Title = t;
           s->IsYuXuan = s->Title == "重庆";
           info.celllist->push_back(s);
         }
         g.gm().commonstrlistui->Show(info);
       },
       hide(&GameManager::commonstrlistui)},
      {"departments", "", [](Game& g) { g.gm().deplistui->Show(); }, hide(&GameManager::deplistui)},
      {"staff", "",
       [](Game& g) { g.gm().stafflistui->Show(g.company().DepartmentM()->GetDepartInfo(DepType::qianting)); },
       hide(&GameManager::stafflistui)},
      {"people", "",
       [](Game& g) {
         // Candidates drawn by the recruiting itself, one channel after another.
         PeopleListInfo info;
         info.titleStr = "人才市场";
         info.iscanclick = true;
         for (int i = 0; i < 4; ++i)
           if (auto p = g.data().ZhaopinM()->RandomZhaoPinPeo(static_cast<ZhaoPinType>(i % 3), DepType::qianting))
             info.dateInfoList->push_back(p);
         g.gm().peoplelistui->Show(info);
       },
       hide(&GameManager::peoplelistui)},
      {"stocks", "", [](Game& g) { g.gm().gupiaoui->Show(); }, hide(&GameManager::gupiaoui)},
      {"share_prices", "",
       [](Game& g) {
         // Three shares with a hundred years of prices from the shares' own random walk.
         auto list = std::make_shared<CellItemList>();
         for (int i = 0; i < 3; ++i) {
           auto s = std::make_shared<GuPiaoCellInfo>();
           s->GupiaoType = static_cast<GuPiaoType>(i * 7);
           s->TestData2();
           list->push_back(s);
         }
         g.gm().linechatui->Show(list);
       },
       hide(&GameManager::linechatui)},
      {"dice", "", [](Game& g) { g.gm().saiziui->Show(); }, hide(&GameManager::saiziui)},
      {"month_bill", "", [](Game& g) { g.gm().selttelmentboxui->Show(); }, hide(&GameManager::selttelmentboxui)},
      {"month_bills", "", [](Game& g) { g.gm().settlementlistui->Show(); }, hide(&GameManager::settlementlistui)},
  };
}

// Every panel opened from the main screen, once in a new game whose money went on the menu and
// the room (locked and unaffordable items) and once in a rank-12 restaurant in full swing (open
// and affordable ones, tasks done by the play itself and two of them claimed, front-desk staff
// recruited).
inline void TourPanels(const Visit& visit) {
  for (bool rich : {false, true}) {
    Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
    g.StartSlot(0);
    const std::string state = rich ? "rich" : "new";
    if (rich) {
      PlayBusyRestaurant(g, 12);  // far enough up that businesses and branches open
      // Two of the tasks the play finished claimed in the task panel.
      g.h->Tap("FuncUI/main/bottom/task");
      int claimed = 0;
      const auto tasks = g.gm().taskui->Items();  // a copy: a claim refreshes the panel's list
      for (const auto& item : tasks)
        if (auto* t = dynamic_cast<TaskInfo*>(item.get()); claimed < 2 && t && t->IsFinish() && !t->IsLingQu)
          if (const std::string cell = g.CellShowing("TaskUI/list", t); !cell.empty() && g.h->Tap(cell + "/lingqu"))
            ++claimed;
      g.h->Tap("TaskUI/plane/back");
      Balance(g, 987654321, 888);
      Recruit(g, DepType::qianting, 4);
    } else {
      SpendDown(g);
    }
    g.h->Advance(0.5);
    for (const PanelStop& s : PanelStops()) {
      // The event queue may have put up a box (the offline income) meanwhile: answer it first.
      for (int i = 0; i < 3 && g.gm().popboxui->IsShowIng(); ++i) g.h->Tap("PopBoxUI/plane/btnlist/0");
      if (*s.tap)
        g.h->Tap(s.tap);
      else
        s.open(g);
      g.h->Advance(0.2);
      visit(g, "p_" + state + "_" + s.name);
      s.close(g);
      g.h->Advance(0.1);
    }
    if (rich) {
      // The star-rank ladder scrolled to the rank reached: its terms met above the next
      // rank's, still open.
      g.h->Tap("FuncUI//bottom/pingji");
      const std::string ladder = "PingJiUI/plane/scroll";
      auto* content = g.h->Find(ladder + "/Viewport/Content");
      auto* cell = g.h->Find(ladder + "/Viewport/Content/cells/cell" + std::to_string(g.company().GetStarRank()));
      if (content && cell) g.h->ScrollTo(ladder, content->WorldRect().yMax() - cell->WorldRect().yMax());
      g.h->Advance(0.2);
      visit(g, "p_rich_star_rank_reached");
      g.gm().pingjiui->Hide();
    }
  }
}

// The item panels with every item the rank opens, high up the ranks, and a company name typed
// with emoji: every item's picture and the name as it shows in the header.
inline void TourItemPictures(const Visit& visit) {
  Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
  g.StartSlot(0);
  ClimbTo(g, 40);
  // Everything rank 40 opens, bought at its first level.
  BuildTables(g, true);
  for (int kind = 0; kind < 4; ++kind) RaiseDishes(g, kind, 1);
  RaiseBusinesses(g, 1);
  BuyDiamondItem(g, ZSProductType::type_0);
  Balance(g, 9'000'000'000, 500);
  g.company().SetName("🔥川味火锅🌶️🍲");
  g.h->Advance(60.0, 0.1f);  // guests come in
  visit(g, "39_main_emoji_name");
  const struct {
    const char* button;
    const char* back;
    const char* name;
  } stops[] = {
      {"FuncUI//guodi", "CaiListUI/plane/back", "40_broth_bases"},
      {"FuncUI//zhanliao", "CaiListUI/plane/back", "41_sauces"},
      {"FuncUI//caipin", "CaiListUI/plane/back", "42_dishes"},
      {"FuncUI//yinliao", "CaiListUI/plane/back", "43_drinks"},
      {"FuncUI//zhuangxiu", "RoomItemsListUI/plane/back", "44_room_items"},
      {"FuncUI//chanye", "OtherProductList/plane/back", "45_businesses"},
      {"FuncUI//yingxiao", "ZSProductList/plane/back", "46_diamond_items"},
      {"FuncUI//fendian", "FenDianListUI/plane/back", "47_branch_stores"},
  };
  for (const auto& s : stops) {
    if (!g.h->Tap(s.button)) return;
    g.h->Advance(0.3);
    visit(g, s.name);
    if (!g.h->Tap(s.back)) return;
  }
}

// The item lists of a long game: the panels that show them, with their back buttons.
struct ItemListStop {
  const char* button;
  const char* back;
  const char* name;
};
inline const ItemListStop kItemLists[] = {
    {"FuncUI//guodi", "CaiListUI/plane/back", "broth"},
    {"FuncUI//zhanliao", "CaiListUI/plane/back", "sauces"},
    {"FuncUI//caipin", "CaiListUI/plane/back", "dishes"},
    {"FuncUI//yinliao", "CaiListUI/plane/back", "drinks"},
    {"FuncUI//zhuangxiu", "RoomItemsListUI/plane/back", "room_items"},
    {"FuncUI//chanye", "OtherProductList/plane/back", "businesses"},
    {"FuncUI//yingxiao", "ZSProductList/plane/back", "diamond_items"},
    {"FuncUI//fendian", "FenDianListUI/plane/back", "branch_stores"},
};

// What the list shows: a dish kind 0-3, the room items (4), the businesses (5), or things
// without levels (-1).
inline int ListKind(const ItemListStop& s) {
  const char* const kinds[] = {"broth", "sauces", "dishes", "drinks", "room_items", "businesses"};
  for (int k = 0; k < 6; ++k)
    if (std::string(s.name) == kinds[k]) return k;
  return -1;
}
// The rank's level cap of what the list shows.
inline int32_t LevelCapOf(const ItemListStop& s, int32_t rank) {
  switch (ListKind(s)) {
    case 4: return ProduceCatalog::GetZhuangXiuLvlLimit(rank);
    case 5: return ProduceCatalog::GetOtherProductLvlLimit(rank);
    default: return ProduceCatalog::GetCaiLvlLimit(rank);
  }
}
// Raises the items the list shows to `upto` or as far as the rank allows.
inline void RaiseItemsOf(Game& g, const ItemListStop& s, int32_t upto = std::numeric_limits<int32_t>::max()) {
  const int kind = ListKind(s);
  if (kind >= 0 && kind < 4) RaiseDishes(g, kind, upto);
  if (kind == 4) RaiseRoomItems(g, upto);
  if (kind == 5) RaiseBusinesses(g, upto);
}

// A group of eight that takes, in every kind, the dearest unlocked item at its current level:
// the longest bill the table can show (a group the table's own draw can seat, however rarely).
inline void OrderTheDearest(Game& g, ProduceCellInfo& table) {
  table.RandomKeRen();
  table.peonum.SetValue(8);
  table.cailist.Clear();
  const int servings[4] = {1, 8, 24, 8};
  for (int kind = 0; kind < 4; ++kind) {
    CaiType dearest{};
    int64_t price = -1;
    for (CaiType type : g.produce().GetUnLockCaiTypes(static_cast<CaiBigType>(kind)))
      if (const int64_t p = ProduceManager::GetCaiPrice(type, g.produce().GetCaiLvl(type)); p > price) {
        price = p;
        dearest = type;
      }
    if (price >= 0) table.AddCaiInfo(dearest, servings[kind]);
  }
  table.HuoguoState = HuoGuoState::jiesuan;
}

// Opens the list, lets `inside` act on the open panel (the event queue waits while most lists
// show), shows it as the stop and goes back.
inline void VisitList(Game& g, const Visit& visit, const ItemListStop& s, const std::string& stop,
                      const std::function<void()>& inside = nullptr) {
  if (!g.h->Tap(s.button)) return;
  if (inside) inside();
  g.h->Advance(0.3);
  visit(g, stop);
  g.h->Tap(s.back);
  g.h->Advance(0.1);
}

// Seconds of double-speed play at the top rank before the main screen is shown: the queue fills.
inline constexpr double kLongGameServing = 600.0;

// The states a long game reaches: every item list one rank below the top at the rank cap, the
// rank-up box naming the top rank, the main screen with all 21 tables busy and the longest money,
// diamond and name texts, every list at the top rank's highest prices and at the highest level
// it can reach, the longest bills tables of eight can run up, and the boxes at their longest texts.
inline void TourLongGame(const Visit& visit) {
  Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
  g.StartSlot(0);
  const int32_t rank = CommonData::GetMaxStarRank() - 1;
  ClimbTo(g, rank);
  g.company().SetName("蜀香阁麻辣火锅老字号连锁总店旗舰店重庆");  // as long as the name box takes
  BuildTables(g, true);
  for (int i = 0; i < EnumInt(ZSProductType::type_count); ++i) BuyDiamondItem(g, static_cast<ZSProductType>(i));
  // Every branch store started (the reputation of many days of videos), every other one opened.
  for (int i = 0; i < EnumInt(FenDianType::count); ++i) {
    const FenDianCellInfo store(static_cast<FenDianType>(i));
    Earn(g, store.GetCost(), 0, std::max<int64_t>(0, store.GetNeddSW() - g.company().GetSW()));
    actions::BuildFenDian(g.company(), store);
    if (i % 2 == 0) {
      Earn(g, 0, FenDianManager::GetZSCost(store.ExpendTime()));
      actions::FinishFenDianNow(g.company(), store);
    }
  }
  // Each list brought to the rank cap while it shows, the lists without levels first; the
  // businesses come last, and with them everything the top rank asks for.
  // The longest money text (14 digits, below the unit words) and a long game's diamonds.
  Balance(g, 99'999'999'999'999, LongGameDiamonds(g));
  for (bool levels : {false, true})
    for (const ItemListStop& s : kItemLists) {
      if ((ListKind(s) >= 0) != levels) continue;
      VisitList(g, visit, s, std::string("61_rank_cap_") + s.name, [&g, &s] { RaiseItemsOf(g, s); });
    }
  // Back on the main screen the rank-up box offers the top rank.
  g.h->Advance(0.5);
  if (g.gm().popboxui->IsShowIng()) visit(g, "60a_star_rank_box");
  TakeRankUp(g);
  // The top rank: the last table it opens, the queue filled over a while of double speed, the
  // tenfold tap bought up to its four hours.
  BuildTables(g, true);
  for (int i = 0; i < 4; ++i) WatchOffer(g, "FuncUI//jiasubtn");
  for (int i = 0; i < 4; ++i) WatchOffer(g, "FuncUI//tap/double");
  g.h->Advance(kLongGameServing, 0.1f);
  visit(g, "60_main_long_game");
  if (const int table = TableAtCheckout(g, 30.0); table >= 0) {
    g.h->Tap(g.TableCell(table));
    g.h->Advance(0.1);
    visit(g, "60b_bill_at_the_top_rank");
    g.h->Tap("CanDanListUI/Panel/sure");
    g.h->Advance(2.0);
  }
  // One level below the top rank's caps with little money: the highest prices the buttons show.
  const int64_t money = g.company().GetMoney();
  for (const ItemListStop& s : kItemLists) RaiseItemsOf(g, s, LevelCapOf(s, CommonData::GetMaxStarRank()) - 1);
  Balance(g, 1234, LongGameDiamonds(g));
  for (const ItemListStop& s : kItemLists) VisitList(g, visit, s, std::string("61_top_prices_") + s.name);
  // Everything at the highest level the top rank lets it reach (no item reaches its catalogue
  // maximum: the caps of the top rank lie below it).
  RaiseEverything(g);
  Balance(g, money, LongGameDiamonds(g));
  g.h->Advance(0.3);
  for (const ItemListStop& s : kItemLists) VisitList(g, visit, s, std::string("61_full_level_") + s.name);

  // The longest bills: tables of eight waiting with the dearest orders at the top rank and full
  // levels, on the main screen and in the bill.
  for (int i = 0; i < EnumInt(ProductType::type_count); ++i)
    if (i % 3 == 2) OrderTheDearest(g, *g.produce().GetProduceInfo(static_cast<ProductType>(i)));
  g.h->Advance(0.1);
  visit(g, "63_main_longest_bills");
  g.h->Tap(g.TableCell(2));
  g.h->Advance(0.1);
  if (g.gm().caidanlistui->IsShowIng()) {
    visit(g, "63b_longest_bill");
    g.h->Tap("CanDanListUI/Panel/sure");
    g.h->Advance(2.0);
  }

  // The boxes at their longest texts: the offline income of a long game's longest absence, and
  // the recruiting box of the department with the longest name.
  g.h->Background();
  g.h->Clock().Advance(24 * 3600);
  g.h->Return();
  g.h->Advance(1.5);
  visit(g, "62_offline_box_longest_absence");
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  CellItemList deps;
  g.company().DepartmentM()->GetDepList(deps, false);
  std::shared_ptr<DepartmentInfo> longest;
  for (const auto& item : deps) {
    auto d = std::dynamic_pointer_cast<DepartmentInfo>(item);
    Earn(g, DepartmentManager::GetDepTempInfo(d->DepType).unlockcost);
    staffactions::UnlockDepartment(g.company(), d);
    if (!longest || platform::text::CodePointCount(d->GetName()) > platform::text::CodePointCount(longest->GetName()))
      longest = d;
  }
  if (longest) OpenRecruitingBox(g, longest->DepType);
  visit(g, "62b_recruiting_box_longest_name");
  g.h->Tap("PopBoxUI2/plane/close");
  g.gm().deplistui->Hide();
  ShowBuySharesBox(g, GuPiaoUI::GetSingleGuPiaoMax(), GuPiaoUI::GetSingleGuPiaoMax());
  visit(g, "62c_number_box_largest");
  g.gm().popnumboxui->Hide();
}

}  // namespace uitest
