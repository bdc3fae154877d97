#pragma once
// A walk through every panel and box of the game in its main states, as a player reaches them
// by tapping (the few panels that no button opens are shown directly). At each stop the visitor
// is called with the game and the stop's name; the layout check looks at the screen there and
// the screenshot tool draws it.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/ChengJiuManager.h"
#include "core/GameEventManager.h"
#include "core/common/CommonData.h"
#include "core/text/LgManager.h"
#include "platform/text/Utf8.h"
#include "sim/FenDianManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCatalog.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/TaskManager.h"
#include "sim/ZSProductcellinfo.h"
#include "staff/DepartmentManager.h"
#include "staff/GuPiaoCellInfo.h"
#include "staff/GuPiaoUI.h"
#include "staff/LineChatUI.h"
#include "staff/PeoPleListUI.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/ZhaoPingManager.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ui_fixture.h"

namespace uitest {

using Visit = std::function<void(Game&, const std::string& stop)>;

// The consent screen, the load screen with its network-time retry and progress bar, and the
// slot list new and with saved slots, with its three boxes.
inline void TourStartScreens(const Visit& visit) {
  const kvtest::TempFolder temp("korsavin-tour");
  const std::string& folder = temp.Path();
  {
    // A first run leaves saved slots 0 and 2 behind, with three slots open.
    Game g(platform::sys::SystemLanguage::Other, false, folder);
    g.FinishLoading();
    g.data().ChengJiuM()->UnlockIndex = 2;
    g.data().ChengJiuM()->Save();
    g.data().NewGame();
    g.data().SaveFile(0);
    g.data().SaveFile(2);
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

// Fills the restaurant: eight tables in every state, the robot, a rank-3 company with a long
// name, double-speed time, the bonus cool-down and a queue.
inline void FillRestaurant(Game& g) {
  for (int i = 0; i < 8; ++i) {
    auto cell = std::make_shared<ProduceCellInfo>(static_cast<ProductType>(i));
    g.produce().UnLockProduce(cell, i == 7);
    if (i == 7) cell->expendtime.SetValue(754.0f);
  }
  g.produce().GetProduceInfo(ProductType::type_0)->FinishExpend();
  g.company().SetStarRank(3);
  g.company().SetName("蜀香阁麻辣火锅老字号连锁总店旗舰店");
  g.company().AddJiaSuTime(1500);
  g.cds().SetCd(TimeCDType::jinshouzhi_ads, 2 * 3600 + 125);
  g.produce().SetWaitNum(2);
  for (int i = 1; i < 6; ++i) g.produce().GetProduceInfo(static_cast<ProductType>(i))->RandomKeRen();
  g.produce().GetProduceInfo(ProductType::type_3)->HuoguoState = HuoGuoState::yongcan;
  g.produce().GetProduceInfo(ProductType::type_4)->HuoguoState = HuoGuoState::jiesuan;
  g.produce().GetProduceInfo(ProductType::type_5)->HuoguoState = HuoGuoState::jiesuan;
  g.produce().UnLockZSProduce(std::make_shared<ZSProductcellinfo>(ZSProductType::type_0));
}

// The main screen new, poor and rich, a table being built, the busy restaurant with its bill,
// the offers of the double-speed and bonus buttons, the offline-income box and the three boxes
// with many buttons.
inline void TourMainScreen(const Visit& visit) {
  Game g(platform::sys::SystemLanguage::Other);
  g.StartSlot(0);
  visit(g, "10_main_new_game");
  g.company().SetMoney(120);
  g.h->Advance(0.3);
  visit(g, "10b_main_unaffordable_table");
  g.company().SetMoney(1234567);
  g.company().SetZhuanShi(50);
  g.h->Advance(0.3);
  visit(g, "11_main_affordable_table");
  g.h->Tap(g.TableCell(0) + "/unlocknode/unlockbtn");
  g.h->Advance(0.2);
  visit(g, "12_table_building_and_toast");
  FillRestaurant(g);
  g.h->Advance(1.0);
  g.h->Tap("FuncUI//jinshouzhi");
  g.h->Advance(0.3);
  visit(g, "13_main_busy_restaurant");
  g.h->Tap(g.TableCell(4));
  g.h->Advance(0.1);
  visit(g, "14_bill");
  g.h->Tap("CanDanListUI/Panel/sure");
  visit(g, "15_bill_paid_toast");
  g.h->Advance(2.0);
  g.h->Tap("FuncUI//jiasubtn");
  visit(g, "16_double_speed_offer");
  // An ad that cannot be had says so on the toast line while the offer stays open.
  g.gm().logui->Show(LgManager::GetPlayAdsLog(AdsState::AdsState_playError), LogType::LogType_error);
  visit(g, "16b_offer_with_ad_toast");
  g.gm().logui->Hide();
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  g.h->Tap("FuncUI//tap/double");
  visit(g, "17_tap_bonus_offer");
  g.h->Tap("PopBoxUI/plane/btnlist/1");

  // The offline-income box of a return, as the event queue shows it.
  g.company().SetOfflineTime(42);
  g.company().SetOfflineProfit(98765);
  g.company().CurTempOffLineTimeMax = 90;
  GameManager::TryAddOffLineEvent();
  g.h->Advance(1.5);
  visit(g, "18_offline_income_box");
  g.h->Tap("PopBoxUI/plane/btnlist/1");

  PopBoxInfo many("八个按钮");
  many.des = "一个问题最多可以有八个回答，五个及以上时按钮排成两列。";
  for (int i = 0; i < 8; ++i) many.btnTitle[i] = "选项" + std::to_string(i + 1);
  g.gm().popboxui->Show(many);
  visit(g, "19_box_eight_buttons");
  g.gm().popboxui->Hide();

  PopBoxInfo longer("说明");
  for (int i = 0; i < 12; ++i) longer.des += "这是一段很长的说明文字，超过方框的高度时从顶部开始并可以滚动。";
  longer.btnTitle[0] = "确  定";
  g.gm().popboxui->Show(longer);
  visit(g, "19b_box_long_text");
  g.gm().popboxui->Hide();

  PopBoxInfo2 choice("调整部门");
  choice.btnTitle[0] = "扩建部门";
  choice.btnDes[0] = "花费: ¥50,000";
  choice.btnTitle[1] = "升级部门";
  choice.btnDes[1] = "花费: ¥120,000";
  choice.btnTitle[2] = "解散部门";
  choice.btnDes[2] = "员工将回到人才市场";
  g.gm().popboxui2->Show(choice);
  visit(g, "20_choice_box");
  g.h->Tap("PopBoxUI2/plane/close");

  PoNumBoxInfo num("买入股票");
  num.des = "选择买入的数量";
  num.btnTitle[0] = "确  定";
  num.btnTitle[1] = "取  消";
  num.SetMinNum(0);
  num.SetMaxNum(500);
  num.SetCurNum(120);
  g.gm().popnumboxui->Show(num);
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

// Every panel opened from the main screen, once in a new game with no money (locked and
// unaffordable items) and once in a rich restaurant in full swing (open and affordable ones).
inline void TourPanels(const Visit& visit) {
  for (bool rich : {false, true}) {
    Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
    g.StartSlot(0);
    const std::string state = rich ? "rich" : "new";
    if (rich) {
      FillRestaurant(g);
      g.company().SetStarRank(12);  // far enough up that businesses and branches open
      g.company().SetMoney(987654321);
      g.company().SetZhuanShi(888);
      // Tasks done and ready to claim (the claim button stands out).
      g.company().TaskM()->AddTaskCount(TaskType::task_playads, 6);
      g.company().TaskM()->AddTaskCount(TaskType::task_uplvlzhuanxiu, 10);
      // Front-desk staff hired from the recruiting's own candidates.
      for (int i = 0; i < 4; ++i)
        if (auto p = g.data().ZhaopinM()->RandomZhaoPinPeo(static_cast<ZhaoPinType>(i % 3), DepType::qianting))
          g.company().DepartmentM()->AddStaff(DepType::qianting, *p);
    } else {
      g.company().SetMoney(0);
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
  }
}

// The item panels with most items open, high up the ranks, and a company name typed with
// emoji: every item's picture and the name as it shows in the header.
inline void TourItemPictures(const Visit& visit) {
  Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
  g.StartSlot(0);
  g.company().SetStarRank(40);
  g.company().SetMoney(9'000'000'000);
  g.company().SetZhuanShi(500);
  const int counts[4] = {38, 10, 63, 10};
  for (int kind = 0; kind < 4; ++kind) {
    for (int i = 0; i < counts[kind]; ++i)
      g.produce().UnLockCai(static_cast<CaiType>(kind * ProduceCatalog::kCaiTypeMode + i));
  }
  for (int i = 0; i < 6; ++i)
    g.produce().UnLockOtherProduce(std::make_shared<OtherProductInfo>(static_cast<OtherProductType>(i)), false);
  g.produce().UnLockZSProduce(std::make_shared<ZSProductcellinfo>(ZSProductType::type_0));
  g.company().SetName("🔥川味火锅🌶️🍲");
  g.h->Advance(0.3);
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

// Every dish, room item and business owned at `level` (dishes no higher than their own top).
inline void SetAllLevels(Game& g, int32_t dishLevel, int32_t roomLevel, int32_t businessLevel) {
  const int counts[4] = {38, 10, 63, 10};
  for (int kind = 0; kind < 4; ++kind)
    for (int i = 0; i < counts[kind]; ++i) {
      const auto type = static_cast<CaiType>(kind * ProduceCatalog::kCaiTypeMode + i);
      const int32_t lvl = std::min(dishLevel, ProduceCatalog::GetCaiConfigInfo(type).maxlvl);
      if (TempData* t = g.produce().cailist.Find(EnumInt(type))) {
        t->SetValue(lvl);
      } else {
        TempData v;
        v.SetValue(lvl);
        g.produce().cailist.Add(EnumInt(type), v);
      }
    }
  for (int i = 0; i < EnumInt(ProductItemType::count); ++i) {
    if (TempData* t = g.produce().zhuanxiulist.Find(i)) {
      t->SetValue(roomLevel);
    } else {
      TempData v;
      v.SetValue(roomLevel);
      g.produce().zhuanxiulist.Add(i, v);
    }
  }
  for (int i = 0; i < EnumInt(OtherProductType::type_count); ++i) {
    const auto type = static_cast<OtherProductType>(i);
    if (!g.produce().GetOtherProduceInfo(type))
      g.produce().UnLockOtherProduce(std::make_shared<OtherProductInfo>(type), false);
    g.produce().GetOtherProduceInfo(type)->level.SetValue(businessLevel);
  }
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

// The states a long game reaches: the main screen with all 21 tables busy, the longest money,
// diamond and name texts; every item list at the rank cap (one rank below the top, so the cap
// names the longest rank) and at full level; the branch stores with their highest prices; and
// the boxes at their longest texts.
inline void TourLongGame(const Visit& visit) {
  Game g(platform::sys::SystemLanguage::ChineseSimplified, true);
  g.StartSlot(0);
  const int32_t rank = CommonData::GetMaxStarRank() - 1;
  g.company().SetStarRank(rank);
  g.company().SetMoney(99'999'999'999'999);  // the longest money text: 14 digits, below the unit words
  g.company().SetZhuanShi(999'999'999'999);
  g.company().SetName("蜀香阁麻辣火锅老字号连锁总店旗舰店重庆");  // as long as the name box takes
  g.company().AddJiaSuTime(7200);
  g.cds().SetCd(TimeCDType::jinshouzhi_ads, 23 * 3600 + 59 * 60 + 59);
  for (int i = 0; i < EnumInt(ProductType::type_count); ++i) {
    const auto type = static_cast<ProductType>(i);
    if (!g.produce().GetProduceInfo(type)) g.produce().UnLockProduce(std::make_shared<ProduceCellInfo>(type), false);
    ProduceCellInfo* t = g.produce().GetProduceInfo(type);
    t->FinishExpend();
    t->RandomKeRen();
    if (i % 3 == 1) t->HuoguoState = HuoGuoState::yongcan;
    if (i % 3 == 2) t->HuoguoState = HuoGuoState::jiesuan;
  }
  for (int i = 0; i < EnumInt(ZSProductType::type_count); ++i) {
    const auto type = static_cast<ZSProductType>(i);
    g.produce().UnLockZSProduce(std::make_shared<ZSProductcellinfo>(type));
  }
  for (int i = 0; i < EnumInt(FenDianType::count); ++i) {
    g.company().FenDianM()->BeginExpendFenDian(static_cast<FenDianType>(i));
    if (i % 2 == 0) g.company().FenDianM()->FinishExpend(static_cast<FenDianType>(i));
  }
  g.produce().SetWaitNum(CommonData::InitLvlExtenInfo(rank).waitnum);
  SetAllLevels(g, ProduceCatalog::GetCaiLvlLimit(rank), ProduceCatalog::GetZhuangXiuLvlLimit(rank),
               ProduceCatalog::GetOtherProductLvlLimit(rank));
  g.h->Advance(0.3);
  // Everything the next rank asks for is there: its box comes up first, naming the top rank.
  if (g.gm().popboxui->IsShowIng()) {
    visit(g, "60a_star_rank_box");
    g.h->Tap("PopBoxUI/plane/btnlist/0");
  }
  // At the top rank no further rank is offered: the main screen stays clear of boxes.
  g.company().SetStarRank(CommonData::GetMaxStarRank());
  g.h->Advance(0.1);
  visit(g, "60_main_long_game");
  g.h->Tap(g.TableCell(2));
  g.h->Advance(0.1);
  if (g.gm().caidanlistui->IsShowIng()) {
    visit(g, "60b_bill_at_the_top_rank");
    g.h->Tap("CanDanListUI/Panel/sure");
    g.h->Advance(2.0);
  }
  auto lists = [&](const std::string& state, int32_t at) {
    for (const ItemListStop& s : kItemLists) {
      // The star-rank box comes up again on the main screen: taken, and the rank set back.
      for (int i = 0; i < 3 && g.gm().popboxui->IsShowIng(); ++i) g.h->Tap("PopBoxUI/plane/btnlist/0");
      g.company().SetStarRank(at);
      if (!g.h->Tap(s.button)) continue;
      g.h->Advance(0.3);
      visit(g, "61_" + state + "_" + s.name);
      // The event queue runs while the diamond-item list shows: its box is answered first.
      for (int i = 0; i < 3 && g.gm().popboxui->IsShowIng(); ++i) g.h->Tap("PopBoxUI/plane/btnlist/0");
      g.company().SetStarRank(at);
      g.h->Tap(s.back);
    }
  };
  // One level below the caps with little money: the highest prices the buttons show.
  SetAllLevels(g, ProduceCatalog::GetCaiLvlLimit(rank) - 1, ProduceCatalog::GetZhuangXiuLvlLimit(rank) - 1,
               ProduceCatalog::GetOtherProductLvlLimit(rank) - 1);
  g.company().SetMoney(1234);
  lists("top_prices", rank);
  SetAllLevels(g, ProduceCatalog::GetCaiLvlLimit(rank), ProduceCatalog::GetZhuangXiuLvlLimit(rank),
               ProduceCatalog::GetOtherProductLvlLimit(rank));
  g.company().SetMoney(99'999'999'999'999);
  lists("rank_cap", rank);
  // The top rank, everything at the highest level it can reach.
  g.company().SetStarRank(CommonData::GetMaxStarRank());
  SetAllLevels(g, ProduceCatalog::GetCaiLvlMax(), ProduceCatalog::GetZhuangXiuLvlMax(),
               ProduceCatalog::GetOtherProductLvlMax());
  g.h->Advance(0.3);
  lists("full_level", CommonData::GetMaxStarRank());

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

  // The boxes at the longest texts of the text table.
  std::string longest;
  for (const std::string& t : LgManager::commonLg)
    if (t.find('{') == std::string::npos && platform::text::CodePointCount(t) > platform::text::CodePointCount(longest))
      longest = t;
  PopBoxInfo one("提示");
  one.des = longest;
  one.btnTitle[0] = "确  定";
  one.btnTitle[1] = "取  消";
  g.gm().popboxui->Show(one);
  visit(g, "62_box_longest_text");
  g.gm().popboxui->Hide();
  PopBoxInfo2 three("调整部门");
  for (int i = 0; i < 3; ++i) {
    three.btnTitle[i] = "扩建部门";
    three.btnDes[i] = LgManager::GetKeyValue(LgManager::GetLgById(44), CommonData::MoneySplit(999'999'999'999'999'999));
  }
  g.gm().popboxui2->Show(three);
  visit(g, "62b_choice_box_longest_prices");
  g.h->Tap("PopBoxUI2/plane/close");
  PoNumBoxInfo num("买入股票");
  num.des = "选择买入的数量";
  num.btnTitle[0] = "确  定";
  num.btnTitle[1] = "取  消";
  num.SetMinNum(0);
  num.SetMaxNum(GuPiaoUI::GetSingleGuPiaoMax());
  num.SetCurNum(GuPiaoUI::GetSingleGuPiaoMax());
  g.gm().popnumboxui->Show(num);
  visit(g, "62c_number_box_largest");
  g.gm().popnumboxui->Hide();
}

}  // namespace uitest
