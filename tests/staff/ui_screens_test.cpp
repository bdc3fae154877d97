// Writes PNGs of the staff panels, drawn by the software renderer, into the folder named by
// KV_SCREENS_DIR (skipped when it is not set).
#include <cstdlib>
#include <filesystem>

#include "staff/DaiKuanUI.h"
#include "staff/DepListUI.h"
#include "staff/DepartmentManager.h"
#include "staff/JiuHuiUI.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/SaiZiUI.h"
#include "staff/SettlementBoxUI.h"
#include "staff/StaffListUI.h"
#include "tests/staff/ui_staff_fixture.h"

namespace {
// Takes one picture of each staff panel in a single game, going from panel to panel and closing
// each before the next, except that the staff list is shown over the department list. Dir turns an
// unset variable into an empty string, so unset and empty both skip the test before any folder or
// game is made.
std::string Dir() {
  const char* d = std::getenv("KV_SCREENS_DIR");
  return d ? d : "";
}
}  // namespace

TEST(StaffScreens, Panels) {
  if (Dir().empty()) GTEST_SKIP() << "KV_SCREENS_DIR not set";
  std::filesystem::create_directories(Dir());
  stafftest::StaffGame g;
  auto shot = [&](const std::string& name) {
    // One frame runs first, so that the picture shows the panel just opened.
    g.h->Frames(1);
    g.h->Screenshot(Dir() + "/" + name + ".png");
  };
  g.h->Tap("FuncUI//daikuan");
  shot("staff_01_loans");
  g.h->Tap("DaiKuanUI/Panel/back");
  g.h->Tap("FuncUI//yule");
  shot("staff_02_leisure");
  g.h->Tap("YuLeListUI/Panel/back");
  g.h->Tap("FuncUI//more");
  shot("staff_03_more");
  g.h->Tap("MoreListUI/Panel/back");
  for (int i = 0; i < 4; ++i) {
    auto p = g.data().PeopleM()->GeneralPeopleInfo(true);
    p->SetWages(2000 + 500 * i);
    // Shifts the same five values by one place per person: the first gets 40, 90, 140, 190, 240
    // and the second starts at 90, so the rows differ.
    for (int a = 0; a < 5; ++a) p->SetPeoAttr(static_cast<PeoAttr>(a), 40 + 50 * ((a + i) % 5));
    g.company().DepartmentM()->AddStaff(DepType::qianting, *p);
  }
  g.gm().deplistui->Show();
  shot("staff_04_departments");
  g.gm().stafflistui->Show(g.company().DepartmentM()->GetDepartInfo(DepType::qianting));
  shot("staff_05_staff");
  g.gm().stafflistui->Hide();
  g.gm().deplistui->Hide();
  g.gm().jiuhuiui->Show();
  shot("staff_06_party");
  g.gm().jiuhuiui->Hide();
  g.gm().saiziui->Show();
  shot("staff_07_dice");
  g.gm().saiziui->Hide();
  g.gm().selttelmentboxui->Show();
  shot("staff_08_bill");
}
