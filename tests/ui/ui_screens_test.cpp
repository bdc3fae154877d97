// Writes PNGs of every screen and box of the main road in its main states, drawn by the
// software renderer, into the folder named by KV_SCREENS_DIR (skipped when it is not set):
//   KV_SCREENS_DIR=screens build/tests/test_ui --gtest_filter='UiScreens.*'
#include <cstdlib>
#include <filesystem>

#include "core/ChengJiuManager.h"
#include "core/GameEventManager.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ZSProductcellinfo.h"
#include "tests/ui/ui_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Dir() {
  const char* d = std::getenv("KV_SCREENS_DIR");
  return d ? d : "";
}

void Shot(uitest::Game& g, const std::string& name) { g.h->Screenshot(Dir() + "/" + name + ".png"); }

TEST(UiScreens, ConsentAndLoadScreens) {
  if (Dir().empty()) GTEST_SKIP() << "KV_SCREENS_DIR not set";
  fs::create_directories(Dir());
  std::string tmpl = (fs::temp_directory_path() / "korsavin-shots-XXXXXX").string();
  const std::string folder = ::mkdtemp(tmpl.data());
  {
    // A first run leaves saved slots 0 and 2 behind, with three slots open.
    uitest::Game g(platform::sys::SystemLanguage::Other, false, folder);
    g.FinishLoading();
    g.data().ChengJiuM()->UnlockIndex = 2;
    g.data().ChengJiuM()->Save();
    g.data().NewGame();
    g.data().SaveFile(0);
    g.data().SaveFile(2);
  }
  uitest::Game g;
  Shot(g, "01_consent");
  g.h->SetToggle("InitSDKUI//agreetog", true);
  Shot(g, "02_consent_ticked");
  g.h->Tap("InitSDKUI//agreebtn");
  g.h->Frames(1);
  g.h->AnswerHttp("");
  g.h->Frames(4);
  Shot(g, "03_load_retry_box");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  g.h->Frames(1);
  g.h->AnswerHttp(uitest::kDate);
  g.h->Frames(100);
  Shot(g, "04_load_progress");
  g.h->Frames(110);
  Shot(g, "05_slot_list_new_player");
  g.h->Tap(g.Cell(0));
  Shot(g, "06_create_slot_box");

  uitest::Game s(platform::sys::SystemLanguage::Other, false, folder);
  s.FinishLoading();
  Shot(s, "07_slot_list_saved_slots");
  s.h->Tap(s.Cell(2) + "/del");
  Shot(s, "08_delete_slot_box");
  s.h->Tap("PopBoxUI/plane/btnlist/1");
  s.h->Tap(s.Cell(0));
  Shot(s, "09_load_slot_box");
  std::error_code ec;
  fs::remove_all(folder, ec);
}

TEST(UiScreens, MainScreenGridAndBoxes) {
  if (Dir().empty()) GTEST_SKIP() << "KV_SCREENS_DIR not set";
  fs::create_directories(Dir());
  uitest::Game g(platform::sys::SystemLanguage::Other);
  g.StartSlot(0);
  Shot(g, "10_main_new_game");
  g.company().SetMoney(120);
  g.h->Advance(0.3);
  Shot(g, "10b_main_unaffordable_table");
  g.company().SetMoney(1234567);
  g.company().SetZhuanShi(50);
  g.h->Advance(0.3);
  Shot(g, "11_main_affordable_table");
  g.h->Tap(g.TableCell(0) + "/unlocknode/unlockbtn");
  g.h->Advance(0.2);
  Shot(g, "12_table_building_and_toast");
  // A restaurant in full swing: eight tables in every state, the robot, bonus and double speed.
  for (int i = 0; i < 8; ++i) {
    auto cell = std::make_shared<ProduceCellInfo>(static_cast<ProductType>(i));
    g.produce().UnLockProduce(cell, i == 7);
    if (i == 7) cell->expendtime.SetValue(754.0f);
  }
  g.produce().GetProduceInfo(ProductType::type_0)->FinishExpend();
  g.company().SetStarRank(3);
  g.company().SetName("蜀香阁<color=red>火锅</color>");
  g.company().AddJiaSuTime(1500);
  g.cds().SetCd(TimeCDType::jinshouzhi_ads, 2 * 3600 + 125);
  g.produce().SetWaitNum(2);
  for (int i = 1; i < 6; ++i) g.produce().GetProduceInfo(static_cast<ProductType>(i))->RandomKeRen();
  g.produce().GetProduceInfo(ProductType::type_3)->HuoguoState = HuoGuoState::yongcan;
  g.produce().GetProduceInfo(ProductType::type_4)->HuoguoState = HuoGuoState::jiesuan;
  g.produce().GetProduceInfo(ProductType::type_5)->HuoguoState = HuoGuoState::jiesuan;
  g.produce().UnLockZSProduce(std::make_shared<ZSProductcellinfo>(ZSProductType::type_0));
  g.h->Advance(1.0);
  g.h->Tap("FuncUI//jinshouzhi");
  g.h->Advance(0.3);
  Shot(g, "13_main_busy_restaurant");
  g.h->Tap(g.TableCell(4));
  g.h->Advance(0.1);
  Shot(g, "14_bill");
  g.h->Tap("CanDanListUI/Panel/sure");
  Shot(g, "15_bill_paid_toast");
  g.h->Tap("FuncUI//jiasubtn");
  Shot(g, "16_double_speed_offer");
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  g.h->Tap("FuncUI//tap/double");
  Shot(g, "17_tap_bonus_offer");
  g.h->Tap("PopBoxUI/plane/btnlist/1");

  // The offline-income box of a return, as the event queue shows it.
  g.company().SetOfflineTime(42);
  g.company().SetOfflineProfit(98765);
  g.company().CurTempOffLineTimeMax = 90;
  GameManager::TryAddOffLineEvent();
  g.h->Advance(1.5);
  Shot(g, "18_offline_income_box");
  g.h->Tap("PopBoxUI/plane/btnlist/1");

  PopBoxInfo many("八个按钮");
  many.des = "一个问题最多可以有八个回答，五个及以上时按钮排成两列。";
  for (int i = 0; i < 8; ++i) many.btnTitle[i] = "选项" + std::to_string(i + 1);
  g.gm().popboxui->Show(many);
  Shot(g, "19_box_eight_buttons");
  g.gm().popboxui->Hide();

  PopBoxInfo2 choice("调整部门");
  choice.btnTitle[0] = "扩建部门";
  choice.btnDes[0] = "花费: ¥50,000";
  choice.btnTitle[1] = "升级部门";
  choice.btnDes[1] = "花费: ¥120,000";
  choice.btnTitle[2] = "解散部门";
  choice.btnDes[2] = "员工将回到人才市场";
  g.gm().popboxui2->Show(choice);
  Shot(g, "20_choice_box");
  g.h->Tap("PopBoxUI2/plane/close");

  PoNumBoxInfo num("买入股票");
  num.des = "选择买入的数量";
  num.btnTitle[0] = "确  定";
  num.btnTitle[1] = "取  消";
  num.SetMinNum(0);
  num.SetMaxNum(500);
  num.SetCurNum(120);
  g.gm().popnumboxui->Show(num);
  Shot(g, "21_number_box");
}

}  // namespace
