// The staff list of a department and the people picker, driven by tapping their cells,
// toggles and buttons. Nothing in the game opens either directly (the department panel opens
// the staff list), so the tests open them from code.
#include <algorithm>

#include "core/MusicManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Toggle.h"
#include "platform/sys/Random.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/PeoPleListUI.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/StaffListUI.h"
#include "tests/staff/ui_staff_fixture.h"
#include "ui/PopBoxUI.h"

namespace {

constexpr const char* kStaffList = "StaffListUI/Panel/list";
constexpr const char* kPickList = "PeoPleListUI/Panel/list";

// Each test gets its own started game. People are put straight into the front desk through the
// managers, while the panel is worked by taps and read back from its nodes, so both the data and
// the display are checked.
class StaffPanel : public ::testing::Test {
 public:
  DepartmentManager& deps() { return *g.company().DepartmentM(); }
  PeopleManager& people() { return *g.data().PeopleM(); }
  std::shared_ptr<DepartmentInfo> front() { return deps().GetDepartInfo(DepType::qianting); }
  // A person in the front desk, hired `days` days ago, with a base wage.
  std::shared_ptr<PeopleInfo> Hire(int64_t wage, int32_t days = 0) {
    // The generated person joins the front desk first, and the entry day and wage are then
    // overwritten so that the test's values stand.
    auto p = people().GeneralPeopleInfo(true);
    deps().AddStaff(DepType::qianting, *p);
    // Day 1 counts as today: 0 days gives 1, 30 gives -29 and 400 gives -399. Avoid passing 1,
    // because it gives 0, the value the picker test uses for someone not employed.
    p->EntryTime = 1 - days;
    p->SetWages(static_cast<int32_t>(wage));
    return p;
  }
  void Open() { g.gm().stafflistui->Show(front()); }
  StaffListUI& ui() { return *g.gm().stafflistui; }
  // Looks the cell up afresh on each call and does not scroll the list. Ask again after a tap or a
  // sort instead of keeping the path.
  std::string Cell(const PeopleInfo& p) { return g.CellOf(kStaffList, &p); }
  std::string Toast() { return g.h->TextOf("LogUI//des"); }
  // Reads the order from the panel's item list, not from its cells. The reference cast throws on
  // an item that is not a PeopleInfo, so a wrong type fails the test.
  std::vector<int32_t> ShownIds() {
    std::vector<int32_t> ids;
    for (auto& i : ui().Items()) ids.push_back(dynamic_cast<PeopleInfo&>(*i).PeoPleID());
    return ids;
  }
  stafftest::StaffGame g;
};

// With no staff the placeholder takes the place of the averages card, and the action buttons stay
// hidden because nothing can be marked.
TEST_F(StaffPanel, DepartmentWithoutStaff) {
  Open();
  EXPECT_TRUE(ui().IsShowIng());
  EXPECT_EQ(g.UsedCells(kStaffList), 0);
  EXPECT_TRUE(g.h->IsActive("StaffListUI/Panel/nodate"));
  EXPECT_FALSE(g.h->IsActive("StaffListUI/Panel/funbtn"));
  EXPECT_FALSE(g.h->IsActive("StaffListUI/Panel/pingjun"));
  EXPECT_EQ(g.h->TextOf("StaffListUI/Panel/selnum"), "已选择：0/0");
  EXPECT_EQ(g.h->TextOf("StaffListUI/Panel/title"), front()->GetName() + "-员工列表");
  EXPECT_EQ(g.h->TextOf("StaffListUI/Panel/totalnum"), "人数: 0  繁忙度: " + front()->GetTiredStr());
}

TEST_F(StaffPanel, MarkingShowsActionsAndAveragesFillTheCard) {
  auto a = Hire(3000);
  auto b = Hire(2000);
  a->SetPeoAttr(PeoAttr::PeoAttr_nl, 100);
  b->SetPeoAttr(PeoAttr::PeoAttr_nl, 50);
  Open();
  EXPECT_EQ(g.UsedCells(kStaffList), 2);
  EXPECT_FALSE(g.h->IsActive("StaffListUI/Panel/nodate"));
  EXPECT_FALSE(g.h->IsActive("StaffListUI/Panel/funbtn"));
  ASSERT_TRUE(g.h->IsActive("StaffListUI/Panel/pingjun"));
  // The expected text is built from the manager's own averages, so this checks how the panel
  // formats and places them, not how they are computed.
  DepAverageValue avg = deps().GetDepAverageValue(*front());
  EXPECT_EQ(
      g.h->TextOf("StaffListUI/Panel/pingjun/text2"),
      FormatText("年龄: {0}岁\n工龄: {1}\n月薪: {2}\n身高体重: {3}", avg.age, LgManager::GetGongLing(avg.gongling),
                 CommonData::MoneySplit(avg.wages), LgManager::GetShenGaoTiZhong(avg.shengao, avg.tizhong)));
  EXPECT_EQ(g.h->TextOf("StaffListUI/Panel/pingjun/peoattrnode/labels/attrtext_0"), FormatText("能力({0})", avg.nl));

  // A tap flips the mark in the person's own data. The first marked person brings up the action
  // buttons, and unmarking the last one hides them again.
  g.h->Tap(Cell(*a));
  EXPECT_TRUE(a->IsSelected);
  EXPECT_TRUE(g.h->IsActive("StaffListUI/Panel/funbtn"));
  EXPECT_TRUE(g.h->IsActive(Cell(*a) + "/sel"));
  EXPECT_EQ(g.h->TextOf("StaffListUI/Panel/selnum"), "已选择：1/2");
  g.h->Tap(Cell(*a));
  EXPECT_FALSE(g.h->IsActive("StaffListUI/Panel/funbtn"));
  // Reopening clears the marks.
  g.h->Tap(Cell(*b));
  // The panel is still open here, so it is the repeated Show that clears the marks, not a hide in
  // between.
  Open();
  EXPECT_FALSE(b->IsSelected);
}

TEST_F(StaffPanel, FireCostsWageTimesStartedYears) {
  auto a = Hire(3000, 400);  // y = 2
  auto b = Hire(2000, 30);   // y = 1
  auto c = Hire(5000, 0);    // hired today: y = 0, stays
  // Exactly the price: 3000 * 2 + 2000 * 1 = 8000. Money equal to the cost must be enough and
  // leaves 0.
  g.company().SetMoney(8000);
  Open();
  g.h->Tap(Cell(*a));
  g.h->Tap(Cell(*b));
  g.h->Tap("StaffListUI/Panel/funbtn/fire");
  ASSERT_TRUE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(ui().FireCost(), 8000);
  // The question names one of the marked people and gives the number marked, 2, along with the
  // total price.
  EXPECT_EQ(g.gm().popboxui->ShownInfo().des, FormatText(LgManager::GetLgById(82), a->GetName(), 2, "¥8,000"));
  // Button 0 of the pop-up confirms and button 1 cancels.
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(g.company().GetMoney(), 0);
  EXPECT_EQ(Toast(), "升级蘸料2次");
  // Firing removes people from the people manager as well as from the department. The test's
  // shared pointers keep the objects alive, so IsActive can still be read.
  EXPECT_FALSE(people().GetPeopleInfo(a->PeoPleID()));
  EXPECT_FALSE(people().GetPeopleInfo(b->PeoPleID()));
  EXPECT_FALSE(a->IsActive);
  // c remains because it was never marked. Having no cost does not protect a person, as
  // FireOfNewHiresSucceedsWithoutMoney shows.
  EXPECT_EQ(front()->staffList, std::vector<int32_t>{c->PeoPleID()});
  EXPECT_EQ(g.UsedCells(kStaffList), 1);
  EXPECT_FALSE(g.h->IsActive("StaffListUI/Panel/funbtn"));
}

TEST_F(StaffPanel, FireShortOfMoneyKeepsEveryone) {
  auto a = Hire(3000, 400);
  // One short of the price, 3000 * 2 = 6000.
  g.company().SetMoney(5999);
  Open();
  g.h->Tap(Cell(*a));
  g.h->Tap("StaffListUI/Panel/funbtn/fire");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  // A refused payment leaves the question open and changes neither money, staff nor marks, so the
  // player can still cancel with button 1.
  EXPECT_TRUE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(Toast(), "资金不足！");
  EXPECT_EQ(g.company().GetMoney(), 5999);
  EXPECT_TRUE(people().GetPeopleInfo(a->PeoPleID()));
  EXPECT_TRUE(a->IsSelected);
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  EXPECT_EQ(front()->GetStaffCount(), 1);
}

TEST_F(StaffPanel, FireOfNewHiresSucceedsWithoutMoney) {
  // Hired today means 0 started years, so the cost is 9000 * 0 = 0 and an empty account can pay
  // it.
  auto a = Hire(9000, 0);
  g.company().SetMoney(0);
  Open();
  g.h->Tap(Cell(*a));
  g.h->Tap("StaffListUI/Panel/funbtn/fire");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(front()->GetStaffCount(), 0);
  EXPECT_TRUE(g.h->IsActive("StaffListUI/Panel/nodate"));
}

TEST_F(StaffPanel, RaiseLiftsWagesAndLoyalty) {
  struct Case {
    int64_t wage;
    int32_t loyalty;
    int32_t draw;  // the loyalty draw, 5..9
    int64_t newWage;
    int32_t newLoyalty;
  };
  // Wages rise by a tenth and are cut down to a round sum: 1005 gives 1105.5 and ends at 1100,
  // while 9 gives 9.9 and ends at 0. Loyalty gains the draw and stops at 300: 298 + 7 = 305
  // becomes 300.
  const Case cases[] = {{1005, 10, 5, 1100, 15}, {9, 0, 9, 0, 9}, {5000, 298, 7, 5500, 300}};
  std::vector<std::shared_ptr<PeopleInfo>> ps;
  for (const Case& c : cases) {
    ps.push_back(Hire(c.wage));
    ps.back()->SetPeoAttr(PeoAttr::PeoAttr_zc, c.loyalty);
  }
  Open();
  for (auto& p : ps) g.h->Tap(Cell(*p));
  // The draws come in displayed order (ability: all equal here, so pin the order first).
  std::vector<const PeopleInfo*> order;
  // Taken after Show, which sorts the list, since hiring order need not be the displayed order.
  for (auto& i : ui().Items()) order.push_back(dynamic_cast<PeopleInfo*>(i.get()));
  platform::sys::ScriptedRandom rnd;
  // Queues one draw per person in displayed order. ps and cases share the index k, so each person
  // receives the draw of their own case.
  for (const PeopleInfo* p : order)
    for (std::size_t k = 0; k < ps.size(); ++k)
      if (ps[k].get() == p) rnd.PushInt(cases[k].draw);
  platform::sys::Random* old = &platform::sys::EngineRandom();
  // Swapped in after hiring and opening, so that nothing done earlier can use up a queued draw.
  platform::sys::SetEngineRandom(&rnd);
  g.h->Tap("StaffListUI/Panel/funbtn/addwages");
  ASSERT_TRUE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(g.gm().popboxui->ShownInfo().des, "黑铁");
  g.h->Tap("PopBoxUI/plane/btnlist/0");
  // rnd is a local object, so the previous source has to be back in place before it goes out of
  // scope.
  platform::sys::SetEngineRandom(old);
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  for (std::size_t k = 0; k < ps.size(); ++k) {
    SCOPED_TRACE(cases[k].wage);
    EXPECT_EQ(ps[k]->GetBaseWages(), cases[k].newWage);
    EXPECT_EQ(ps[k]->GetPeoAttr(PeoAttr::PeoAttr_zc), cases[k].newLoyalty);
    EXPECT_TRUE(ps[k]->IsSelected);  // a raise keeps the marks
  }
  EXPECT_EQ(Toast(), "青铜");
  EXPECT_EQ(g.company().GetMoney(), 10000);
  // Cancel pays and changes nothing.
  g.h->Tap("StaffListUI/Panel/funbtn/addwages");
  g.h->Tap("PopBoxUI/plane/btnlist/1");
  // A second raise would have moved the wage on from 1100, so the unchanged value shows that
  // cancelling did nothing.
  EXPECT_EQ(ps[0]->GetBaseWages(), 1100);
}

TEST_F(StaffPanel, SortTogglesOrderTheListAndRememberTheirDirection) {
  auto a = Hire(3000), b = Hire(1000), c = Hire(2000);
  // The ages give an order that differs from both wage orders: c, a, b by age against a, c, b or
  // b, c, a by wage. A sort by the wrong key therefore shows up.
  a->SetAge(30, 5);
  b->SetAge(50, 5);
  c->SetAge(20, 5);
  Open();
  const std::string wagesTog = "StaffListUI/Panel/sort/7/tog";
  // Ability is the key in use at the start. The arrow appears on the label of the current key, and
  // the other labels are plain.
  EXPECT_EQ(g.h->TextOf("StaffListUI/Panel/sort/0/tog/Label"), "能力↓");
  EXPECT_EQ(g.h->TextOf(wagesTog + "/Label"), "月薪");
  // First tap on wages: its flag was set, so it turns to "↓": largest first.
  g.h->Tap(wagesTog);
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Button");
  EXPECT_EQ(g.h->TextOf(wagesTog + "/Label"), "月薪↓");
  EXPECT_EQ(g.h->TextOf("StaffListUI/Panel/sort/0/tog/Label"), "能力");
  EXPECT_TRUE(g.h->Find(wagesTog)->GetComponent<platform::scene::Toggle>()->IsOn());
  EXPECT_FALSE(g.h->Find("StaffListUI/Panel/sort/0/tog")->GetComponent<platform::scene::Toggle>()->IsOn());
  // Wages 3000, 2000, 1000.
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{a->PeoPleID(), c->PeoPleID(), b->PeoPleID()}));
  // Again: "↑", smallest first.
  g.h->Tap(wagesTog);
  EXPECT_EQ(g.h->TextOf(wagesTog + "/Label"), "月薪↑");
  // A second tap on the current key reverses the direction and leaves the toggle on.
  EXPECT_TRUE(g.h->Find(wagesTog)->GetComponent<platform::scene::Toggle>()->IsOn());
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{b->PeoPleID(), c->PeoPleID(), a->PeoPleID()}));
  // Hiding and showing keeps the key and its direction.
  g.h->Tap("StaffListUI/Panel/back");
  Open();
  EXPECT_EQ(g.h->TextOf(wagesTog + "/Label"), "月薪↑");
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{b->PeoPleID(), c->PeoPleID(), a->PeoPleID()}));
  // Age is reversed: its first tap ("↓") lists the youngest first.
  g.h->Tap("StaffListUI/Panel/sort/5/tog");
  EXPECT_EQ(g.h->TextOf("StaffListUI/Panel/sort/5/tog/Label"), "年龄↓");
  // Ages 20, 30, 50. The same arrow that puts the largest wage first puts the smallest age first.
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{c->PeoPleID(), a->PeoPleID(), b->PeoPleID()}));
  g.h->Tap("StaffListUI/Panel/sort/5/tog");
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{b->PeoPleID(), a->PeoPleID(), c->PeoPleID()}));
}

// SortList is static and works on a bare list, so this test needs neither a game nor a panel.
TEST(SortList, WorkdayWithTheFlagSetListsTheLatestHiresFirst) {
  CellItemList list;
  for (int32_t entry : {-100, 1, -5}) {
    auto p = std::make_shared<PeopleInfo>(static_cast<int32_t>(list.size()) + 1);
    p->EntryTime = entry;
    list.push_back(p);
  }
  // Sorts by falling EntryTime when the flag is set, so the shortest service comes first. With the
  // flag clear, the earliest entry, -100, leads.
  StaffListUI::SortList(list, SortType::workday, true);
  std::vector<int32_t> entries;
  for (auto& i : list) entries.push_back(dynamic_cast<PeopleInfo&>(*i).EntryTime);
  EXPECT_EQ(entries, (std::vector<int32_t>{1, -5, -100}));
  StaffListUI::SortList(list, SortType::workday, false);
  EXPECT_EQ(dynamic_cast<PeopleInfo&>(*list[0]).EntryTime, -100);
}

// ---------------------------------------------------------------- people picker

class Picker : public StaffPanel {
 public:
  PeoPleListUI& pick() { return *g.gm().peoplelistui; }
  std::string PickCell(const CellDataInfo* p) { return g.CellOf(kPickList, p); }
};

TEST_F(Picker, EmptyRequestShowsDefaultTitleAndNoConfirm) {
  // A default request already owns an empty list, so people can be pushed into it without creating
  // one. The empty title falls back to the panel's own.
  PeopleListInfo info;
  pick().Show(info);
  EXPECT_TRUE(pick().IsShowIng());
  EXPECT_EQ(g.h->TextOf("PeoPleListUI/Panel/title"), "人员列表");
  EXPECT_EQ(g.h->TextOf("PeoPleListUI/Panel/totalnum"), "人数: 0");
  EXPECT_EQ(g.UsedCells(kPickList), 0);
  EXPECT_FALSE(g.h->IsActive("PeoPleListUI/Panel/sure"));
  g.h->Tap("PeoPleListUI/Panel/back");
  EXPECT_FALSE(pick().IsShowIng());
}

TEST_F(Picker, MarksConfirmAndCallbackResult) {
  auto a = Hire(1000), b = Hire(2000);
  // The person stays on the front desk's staff list; the entry day alone makes the cell text one
  // line shorter.
  b->EntryTime = 0;  // not employed: four lines
  PeopleListInfo info;
  info.titleStr = "挑选";
  info.iscanclick = true;
  info.dateInfoList->push_back(a);
  info.dateInfoList->push_back(b);
  int calls = 0, result = 1;
  std::vector<int32_t> picked;
  // The request arrives by value, but its list is held by pointer, so the callback sees the same
  // items and marks as the test.
  info.onSureEvent = [&](PeopleListInfo got) {
    ++calls;
    // Cleared on each call, so picked holds the answer of the latest confirmation, not a sum of
    // both.
    picked.clear();
    for (auto& i : *got.dateInfoList)
      if (i->IsSelected) picked.push_back(dynamic_cast<PeopleInfo&>(*i).PeoPleID());
    return result;
  };
  pick().Show(info);
  EXPECT_EQ(g.h->TextOf("PeoPleListUI/Panel/title"), "挑选");
  std::string cellA = PickCell(a.get());
  EXPECT_EQ(g.h->TextOf(cellA + "/text1"), a->GetName());
  std::string linesA = g.h->TextOf(cellA + "/text2"), linesB = g.h->TextOf(PickCell(b.get()) + "/text2");
  // Four line breaks make five lines for an employed person; three make four.
  EXPECT_EQ(std::count(linesA.begin(), linesA.end(), '\n'), 4) << linesA;
  EXPECT_EQ(std::count(linesB.begin(), linesB.end(), '\n'), 3) << linesB;
  EXPECT_EQ(linesA.substr(linesA.rfind('\n') + 1), "月薪: ¥1,000");
  EXPECT_FALSE(g.h->IsActive(cellA + "/sel"));

  g.h->Tap(cellA);
  EXPECT_TRUE(a->IsSelected);
  EXPECT_TRUE(g.h->IsActive(PickCell(a.get()) + "/sel"));
  ASSERT_TRUE(g.h->IsActive("PeoPleListUI/Panel/sure"));
  EXPECT_EQ(g.h->TextOf("PeoPleListUI/Panel/selnum"), "已选择：1/2");
  // A callback answering 1 keeps the panel open with the same marks.
  g.h->Tap("PeoPleListUI/Panel/sure");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(picked, std::vector<int32_t>{a->PeoPleID()});
  EXPECT_TRUE(pick().IsShowIng());
  EXPECT_TRUE(a->IsSelected);
  // The callback captured result by reference, so this changes what its next call returns: 0
  // closes the panel.
  result = 0;
  g.h->Tap("PeoPleListUI/Panel/sure");
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(pick().IsShowIng());
  // The marks live in the caller's items.
  EXPECT_TRUE(a->IsSelected);
}

TEST_F(Picker, WithoutMarkingTapsOnlyPreselectedPeopleCount) {
  auto a = Hire(1000), b = Hire(2000);
  // Marked before Show. The picker keeps marks that the caller set, unlike the staff list, which
  // clears them on opening.
  b->IsSelected = true;
  PeopleListInfo info;
  info.dateInfoList->push_back(a);
  info.dateInfoList->push_back(b);
  pick().Show(info);
  EXPECT_TRUE(g.h->IsActive("PeoPleListUI/Panel/sure"));
  EXPECT_EQ(g.h->TextOf("PeoPleListUI/Panel/selnum"), "已选择：1/2");
  // iscanclick was left at its default, so this tap must not mark the person.
  g.h->Tap(PickCell(a.get()));
  EXPECT_FALSE(a->IsSelected);
  // No callback: the confirm button only plays its sound.
  g.h->Tap("PeoPleListUI/Panel/sure");
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Button");
  EXPECT_TRUE(pick().IsShowIng());
}

TEST_F(Picker, SortsTheCallersListInPlace) {
  auto a = Hire(1000), b = Hire(2000);
  a->SetPeoAttr(PeoAttr::PeoAttr_nl, 10);
  b->SetPeoAttr(PeoAttr::PeoAttr_nl, 90);
  PeopleListInfo info;
  info.dateInfoList->push_back(a);
  info.dateInfoList->push_back(b);
  // A second pointer to the same list, through which the test can see the panel reorder it.
  auto list = info.dateInfoList;
  pick().Show(info);
  // Ability starts clear ("↓"): largest first, in the caller's own list.
  EXPECT_EQ(g.h->TextOf("PeoPleListUI/Panel/sort/0/tog/Label"), "能力↓");
  // Ability 90 comes before 10; the tap below reverses the direction and brings 10 to the front.
  EXPECT_EQ((*list)[0].get(), b.get());
  g.h->Tap("PeoPleListUI/Panel/sort/0/tog");
  EXPECT_EQ(g.h->TextOf("PeoPleListUI/Panel/sort/0/tog/Label"), "能力↑");
  EXPECT_EQ((*list)[0].get(), a.get());
}

}  // namespace
