// Writes PNGs of every screen and box of the main road, drawn by the software renderer, into
// the folder named by KV_SCREENS_DIR (skipped when it is not set).
#include <cstdlib>
#include <filesystem>

#include "tests/ui/ui_fixture.h"

namespace {
std::string Dir() {
  const char* d = std::getenv("KV_SCREENS_DIR");
  return d ? d : "";
}
}  // namespace

TEST(UiScreens, MainRoad) {
  if (Dir().empty()) GTEST_SKIP() << "KV_SCREENS_DIR not set";
  std::filesystem::create_directories(Dir());
  auto shot = [](uitest::Game& g, const std::string& name) { g.h->Screenshot(Dir() + "/" + name + ".png"); };
  uitest::Game g;
  shot(g, "01_consent");
  g.h->SetToggle("InitSDKUI//agreetog", true);
  shot(g, "02_consent_ticked");
  g.h->Tap("InitSDKUI//agreebtn");
  g.h->Frames(1);
  g.h->AnswerHttp("");
  g.h->Frames(3);
  shot(g, "03_load_retry_box");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  g.h->Frames(1);
  g.h->AnswerHttp(uitest::kDate);
  g.h->Frames(100);
  shot(g, "04_load_progress");
  g.h->Frames(110);
  shot(g, "05_slot_list_empty");
  g.h->Tap(g.Cell(0));
  shot(g, "06_create_slot_box");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  g.h->Frames(3);
  shot(g, "07_main_new_game");
  g.company().SetMoney(1234567);
  g.company().SetZhuanShi(50);
  g.h->Advance(0.3);
  shot(g, "08_main_money");
  g.h->Tap(g.TableCell(0) + "/unlocknode/unlockbtn");
  g.h->Advance(0.3);
  shot(g, "09_table_building");
  g.h->Advance(60);
  shot(g, "10_main_after_a_minute");
  g.h->Tap("FuncUI//jiasubtn");
  shot(g, "11_double_speed_offer");
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  g.h->Tap("FuncUI//jinshouzhi");
  g.h->Advance(0.2);
  shot(g, "12_tap_for_money");
}
