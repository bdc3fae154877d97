// Department catalogue, departments and the department registry: prices, upkeep, busyness,
// staff events, the daily step and the "departmentmanager" section.
#include <cmath>
#include <string>

#include "StaffWorld.h"
#include "sim/CompanyManager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"

namespace {

// One normal draw uses two floats, and this pair makes it land on its mean. The daily step test
// relies on that: a weight of 60 stays exactly 60.
void PushMean(platform::sys::ScriptedRandom& r) {
  r.PushFloat(1.0f);
  r.PushFloat(0.0f);
}

// The result is not in the registry; a test that goes through Deps() has to add or unlock it
// first. The level is set directly, so any level can be tried without running upgrades.
std::shared_ptr<DepartmentInfo> MakeDep(DepType t, int level, int staff) {
  auto d = std::make_shared<DepartmentInfo>();
  d->DepType = t;
  d->IsUnLock = true;
  d->level.SetValue(level);
  for (int i = 0; i < staff; ++i) d->staffList.push_back(1000 + i);  // counted, not resolved
  return d;
}

}  // namespace

using DepartmentTest = StaffWorld;

TEST_F(DepartmentTest, CatalogueRowsAndSentinel) {
  DepConfigInfo q = DepartmentManager::GetDepTempInfo(DepType::qianting);
  EXPECT_EQ(q.unlocklvl, 0);
  EXPECT_EQ(q.unlockcost, 0);
  // Compared without a tolerance, which holds as long as the row keeps the factor in single
  // precision, like the literal.
  EXPECT_EQ(q.abilityfactor, 0.35f);
  DepConfigInfo k = DepartmentManager::GetDepTempInfo(DepType::kangle);
  EXPECT_EQ(k.basewages, 1200);
  EXPECT_EQ(k.unlockcost, 500000000);
  EXPECT_EQ(DepartmentManager::GetUnLockLvl(DepType::canyin), 3);
  EXPECT_EQ(DepartmentManager::GetUnLockLvl(DepType::yingxiao), 4);
  EXPECT_EQ(DepartmentManager::GetUpgradeWages(DepType::yingxiao), 280);
  EXPECT_EQ(DepartmentManager::BaseWages(DepType::kefang), 0);
  EXPECT_EQ(DepartmentManager::GetNeedAbility(DepType::yingxiao), 0.02f);
  EXPECT_EQ(DepartmentManager::GetDepName(DepType::canyin), "Korsavin");
  EXPECT_EQ(DepartmentManager::GetDepDes(DepType::canyin), "x");
  EXPECT_EQ(DepartmentManager::GetDepName(DepType::qianting), "粤系火锅");
  // `count` and kinds outside the catalogue read the sentinel row, never out of bounds.
  for (DepType t : {DepType::count, static_cast<DepType>(9), static_cast<DepType>(-1), static_cast<DepType>(1 << 30)}) {
    DepConfigInfo s = DepartmentManager::GetDepTempInfo(t);
    EXPECT_EQ(s.basewages, 9999);
    EXPECT_EQ(s.unlockcost, 99999999);
    EXPECT_EQ(s.abilityfactor, 0.9f);
    EXPECT_EQ(DepartmentManager::GetDepName(t), "确  定");
  }
}

// The figures fit 30 + 20 x level + staff / 5 in whole numbers, whatever the kind: level 3 with 12
// staff gives 30 + 60 + 2 = 92, and level 10 with 40 staff gives 30 + 200 + 8 = 238.
TEST_F(DepartmentTest, UpgradeDays) {
  EXPECT_EQ(DepartmentManager::GetUpgradeTime(DepType::baoan, 1, 0), 50);
  EXPECT_EQ(DepartmentManager::GetUpgradeTime(DepType::qianting, 3, 12), 92);
  EXPECT_EQ(DepartmentManager::GetUpgradeTime(DepType::kangle, 10, 40), 238);
}

// The expected prices are whole thousands. Two rows pin the single precision result, so moving the
// formula to double would change prices.
TEST_F(DepartmentTest, UpgradePriceAndDays) {
  struct Case {
    DepType type;
    int level, staff, rank;
    long long cost;
    int days;
  } cases[] = {
      {DepType::qianting, 1, 0, 0, 40000, 50},
      {DepType::qianting, 1, 1, 0, 56000, 50},
      {DepType::qianting, 1, 5, 0, 124000, 51},
      {DepType::qianting, 3, 12, 10, 1426000, 92},
      {DepType::kangle, 10, 40, 66, 72144000, 238},
      // Single precision gives these; the same formula in double gives 430000 and 309000.
      {DepType::qianting, 1, 2, 54, 429000, 50},
      {DepType::qianting, 1, 13, 4, 310000, 52},
      // The floor: a kind whose price is below 1000 (no raise, no staff) costs 1000.
      {DepType::kefang, 0, 0, 0, 1000, 30},
  };
  for (const auto& c : cases) {
    // UpgradeCost gets only the department and reads the rank from the company, so the rank has to
    // be set before the call.
    Company().SetStarRank(c.rank);
    auto d = MakeDep(c.type, c.level, c.staff);
    long long cost = 0;
    int days = 0;
    // The out parameters are references, which need the exact integer types; int64_t is not long
    // long on every platform. The results are then copied into the types of the table.
    int64_t cost64 = 0;
    int32_t days32 = 0;
    DepartmentManager::UpgradeCost(*d, cost64, days32);
    cost = cost64;
    days = days32;
    EXPECT_EQ(cost, c.cost) << static_cast<int>(c.type) << " L" << c.level << " N" << c.staff << " S" << c.rank;
    EXPECT_EQ(days, c.days);
    // The upgrade that the price announces takes the same days.
    d->BeginUpgrade();
    EXPECT_EQ(d->GetUpLvlTime(), c.days);
  }
}

// The qianting rows fit a base of 1000 plus 10 per staff member at level 1, times 1.15 at rank 0:
// two staff give 20 x 1.15 = 23, and 1173 with the base. At level 10 the 818 fits cutting to a
// whole number at each step: 570 x 1.15 = 655, then 655 x 1.25 = 818.
TEST_F(DepartmentTest, DailyUpkeep) {
  struct Case {
    DepType type;
    int level, staff, rank;
    bool withBase;
    long long amount;
  } cases[] = {
      {DepType::qianting, 1, 0, 0, true, 1150},
      {DepType::qianting, 1, 2, 0, false, 23},
      {DepType::qianting, 1, 2, 0, true, 1173},
      {DepType::qianting, 10, 0, 0, true, 2731},  // 2185 x 1.25 from level 10 on
      {DepType::qianting, 10, 3, 0, false, 818},
      {DepType::baoan, 4, 6, 10, true, 14148},
      {DepType::baoan, 4, 6, 10, false, 1256},
      // Single precision: 1000 x 2.35 = 2350 (the double product truncates to 2349).
      {DepType::qianting, 1, 0, 8, true, 2350},
  };
  for (const auto& c : cases) {
    // As with the upgrade price, the rank reaches the upkeep through the company and not as an
    // argument.
    Company().SetStarRank(c.rank);
    auto d = MakeDep(c.type, c.level, c.staff);
    EXPECT_EQ(DepartmentManager::GetWeiHuCostByLvl(*d, c.withBase), c.amount)
        << static_cast<int>(c.type) << " L" << c.level << " N" << c.staff << " S" << c.rank << " " << c.withBase;
  }
}

// Busyness is the kind's factor divided by the total ability, shown as a percentage cut to a whole
// number: 0.35 / 17 is 2.06 %, so 2%, while 0.35 / 18 is 1.94 %, so 1%. A negative total ends at
// the floor of 1%, but a total of exactly 0 gets the red text.
TEST_F(DepartmentTest, BusynessFromTotalAbility) {
  struct Case {
    std::vector<int> abilities;
    std::string text;
  } cases[] = {
      {{10}, "3%"},
      {{9, 8}, "2%"},
      {{18}, "1%"},
      {{500, 500}, "1%"},  // 0.35 / 600 is below the floor 0.01: exactly 1
      {{}, "<color=red>999%</color>"},
      {{5, -5}, "<color=red>999%</color>"},  // a total of 0 counts as no staff
      {{-20}, "1%"},
      {{1}, "35%"},
  };
  for (const auto& c : cases) {
    auto d = MakeDep(DepType::qianting, 1, 0);
    for (int a : c.abilities) d->staffList.push_back(AddPerson(a)->PeoPleID());
    EXPECT_EQ(d->GetTiredStr(), c.text) << c.abilities.size();
  }
  // Ids without a person are skipped by the figures but still counted as staff.
  auto d = MakeDep(DepType::qianting, 1, 3);
  EXPECT_EQ(d->GetTotalAbility(), 0);
  // Without any usable ability the raw figure is -1 and not a large number. Code that compares
  // GetTired with a limit has to expect that marker.
  EXPECT_EQ(d->GetTired(), -1.0f);
  EXPECT_EQ(d->GetStaffCount(), 3);
}

TEST_F(DepartmentTest, StaffListSkipsStaleIdsAndRemovesOneOccurrence) {
  auto d = MakeDep(DepType::baoan, 2, 0);
  auto a = AddPerson(4);
  auto b = AddPerson(6);
  b->SetWages(1000);
  a->SetWages(500);
  // Person a is listed twice and 999 belongs to nobody. The sums count a twice, 500 + 1000 + 500 =
  // 2000 and 4 + 6 + 4 = 14, and skip 999 without leaving a gap in the list.
  d->staffList = {a->PeoPleID(), 999, b->PeoPleID(), a->PeoPleID()};
  CellItemList list;
  d->GetStaffList(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].get(), b.get());
  EXPECT_EQ(d->GetTotalWages(), 2000);
  EXPECT_EQ(d->GetTotalAbility(), 14);
  // Only the first entry of a goes. The count is still 3 because the stale id is part of it.
  d->RemoveStaff(*a);
  EXPECT_EQ(d->staffList, (std::vector<int32_t>{999, b->PeoPleID(), a->PeoPleID()}));
  EXPECT_EQ(d->GetStaffCount(), 3);
  a->IsSelected = b->IsSelected = true;
  d->ClearSelStaff();
  EXPECT_FALSE(a->IsSelected);
  EXPECT_FALSE(b->IsSelected);

  SetGameDay(9);
  // This person is not registered with the people manager. AddStaff stamps the entry day and
  // appends the id, but it leaves Deptype as it was, so a caller must set that itself.
  PeopleInfo c(77);
  c.Deptype = DepType::kangle;
  d->AddStaff(c);
  EXPECT_EQ(c.EntryTime, 9);
  EXPECT_EQ(c.Deptype, DepType::kangle);
  EXPECT_EQ(d->staffList.back(), 77);
}

TEST_F(DepartmentTest, DailyStepUpkeepAndFinishedUpgrade) {
  Company().SetStarRank(0);
  auto d = MakeDep(DepType::qianting, 1, 0);
  auto a = AddPerson(10);
  a->TiZhong = 60.0f;
  a->GrowthFactor = 1.0f;
  a->SetWages(1000);
  d->staffList.push_back(a->PeoPleID());
  // Leftovers from before, which the first day of the month must replace (upkeep) or clear
  // (income) instead of adding to them.
  d->weihucost.SetValue(5555);
  d->income.SetValue(77);
  // Two days left: the first settlement brings the timer to 1, the second to 0, and only then does
  // the level rise.
  d->uplvltime.SetValue(2);

  TimeInfo t;
  t.day = 1;
  PushMean(rng);  // the weight draw N(0, 0.05) of the first day of a month
  d->DailySettlement(t);
  EXPECT_EQ(d->GetWeiHuCost(), 1161);  // replaced: base 1000 + 10 per staff, x 1.15
  EXPECT_EQ(d->GetIncome(), 0);
  EXPECT_EQ(a->TiZhong, 60.0f);
  EXPECT_EQ(d->GetUpLvlTime(), 1);
  EXPECT_EQ(d->GetLevel(), 1);

  // The training step takes five normal draws for the one person, so ten floats are needed. It
  // happens on the day the upgrade finishes.
  t.day = 2;
  for (int i = 0; i < 5; ++i) PushMean(rng);  // one training step at the new level
  d->DailySettlement(t);
  // Later days add the staff part alone: 10 x 1.15 = 11.5, cut to 11. The base is charged only on
  // the first day of the month.
  EXPECT_EQ(d->GetWeiHuCost(), 1161 + 11);
  EXPECT_EQ(d->GetUpLvlTime(), 0);
  EXPECT_EQ(d->GetLevel(), 2);
  // Level 2 training: mean (30 - 25/9) x 1 = 27.2 clamped to 20.
  EXPECT_EQ(a->GetPeoAttr(PeoAttr::PeoAttr_nl), 30);
  EXPECT_EQ(a->GetBaseWages(), 1200);

  // No upgrade running: the level stays.
  t.day = 3;
  d->DailySettlement(t);
  EXPECT_EQ(d->GetLevel(), 2);
  EXPECT_EQ(d->GetUpLvlTime(), 0);
}

TEST_F(DepartmentTest, ResignationDrawsOncePerPersonThenRemovesTheLeavers) {
  auto d = MakeDep(DepType::qianting, 1, 0);
  auto young = AddPerson();
  young->SetAge(18, 1);  // loyalty 0, age 18: chance 0.9
  auto old = AddPerson();
  old->SetAge(45, 1);  // loyalty 100, age 45: chance 0.001 x 0.1
  old->SetPeoAttr(PeoAttr::PeoAttr_zc, 100);
  d->staffList = {young->PeoPleID(), old->PeoPleID()};
  // A person leaves when the draw is below the chance: 0.89 is below 0.9, while 0.0002 is above
  // 0.0001. Both people are drawn for although the first one leaves, so removal must not disturb
  // the walk through the list.
  rng.PushFloat(0.89f);
  rng.PushFloat(0.0002f);
  CellItemList gone;
  d->HandleLeaveJobEvent(gone);
  EXPECT_EQ(rng.floatCalls, 2);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].get(), young.get());
  EXPECT_FALSE(young->IsActive);
  EXPECT_TRUE(old->IsActive);
  EXPECT_EQ(d->staffList, std::vector<int32_t>{old->PeoPleID()});
}

// An ability of 1 is the smallest positive total, and even its 35 % does not reach the overload.
// The event must then end without a draw, since a stray draw would shift the random sequence for
// whatever follows.
TEST_F(DepartmentTest, OverloadNeverTriggersWithTheCatalogueFactors) {
  auto d = MakeDep(DepType::qianting, 1, 0);
  d->staffList.push_back(AddPerson(1)->PeoPleID());  // 35 %, the highest possible
  CellItemList list;
  EXPECT_EQ(d->HandleFMDEvent(list), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(rng.floatCalls + rng.rangeCalls, 0);
  EXPECT_FALSE(log.Contains("繁忙度"));
}

TEST_F(DepartmentTest, YearEndBonus) {
  auto d = MakeDep(DepType::qianting, 1, 0);
  auto a = AddPerson();
  a->SetPeoAttr(PeoAttr::PeoAttr_zc, 100);
  auto b = AddPerson();
  b->SetPeoAttr(PeoAttr::PeoAttr_zc, 290);
  d->staffList = {a->PeoPleID(), b->PeoPleID()};
  // With a bonus of 50, zc goes from 100 to 152, while 290 stops at the upper limit of 300.
  d->HandleNianZhongJiangEvent(50);
  EXPECT_EQ(a->GetPeoAttr(PeoAttr::PeoAttr_zc), 152);
  EXPECT_EQ(b->GetPeoAttr(PeoAttr::PeoAttr_zc), 300);
  EXPECT_EQ(rng.floatCalls, 2);

  // No bonus: per person a loss 10..17 is drawn, then the chance (0.95 at 18, 0.5 from 50).
  a->SetAge(18, 1);
  b->SetAge(50, 1);
  a->SetPeoAttr(PeoAttr::PeoAttr_zc, 100);
  b->SetPeoAttr(PeoAttr::PeoAttr_zc, 100);
  // The loss is drawn before the chance, so the 17 is used up even though b keeps everything. The
  // second chance draw equals the limit, which shows that the comparison is strict.
  rng.PushInt(12);
  rng.PushFloat(0.94f);  // below 0.95: loses 12
  rng.PushInt(17);
  rng.PushFloat(0.5f);  // not below 0.5: keeps
  d->HandleNianZhongJiangEvent(0);
  EXPECT_EQ(a->GetPeoAttr(PeoAttr::PeoAttr_zc), 88);
  EXPECT_EQ(b->GetPeoAttr(PeoAttr::PeoAttr_zc), 100);
}

// Each gain v is drawn from one below to two above the current level, and v itself, not its whole
// part, becomes the level for the next selected person: 2.9 gives the range 1.9 to 4.9. Someone
// who is not selected leaves the level alone.
TEST_F(DepartmentTest, TripGainLevelWandersFromPersonToPerson) {
  auto d = MakeDep(DepType::qianting, 1, 0);
  auto a = AddPerson();
  auto b = AddPerson();
  auto c = AddPerson();
  d->staffList = {a->PeoPleID(), b->PeoPleID(), c->PeoPleID()};
  // sanya: chance 0.8, the gain level starts at 1.
  rng.PushFloat(0.79f);  // a selected
  rng.PushInt(85);       // looks
  rng.PushFloat(2.9f);   // v in [0, 3]: 2.9 -> +2
  rng.PushFloat(0.8f);   // b not selected (no further draws)
  rng.PushFloat(0.1f);   // c selected
  rng.PushInt(10);       // loyalty
  rng.PushFloat(4.5f);   // v in [1.9, 4.9]: 4.5 -> +4 (a level reset per person would cap at 3)
  d->HandleLvYouEvent(YuLeType::sanya);
  EXPECT_EQ(a->GetPeoAttr(PeoAttr::PeoAttr_yz), 2);
  // A trip can raise any of these three attributes, so all three are added up to show that b got
  // nothing.
  EXPECT_EQ(
      b->GetPeoAttr(PeoAttr::PeoAttr_zc) + b->GetPeoAttr(PeoAttr::PeoAttr_jk) + b->GetPeoAttr(PeoAttr::PeoAttr_yz), 0);
  EXPECT_EQ(c->GetPeoAttr(PeoAttr::PeoAttr_zc), 4);

  // Health from k 50..79; a gain is at least 1.
  rng.PushFloat(0.0f);
  rng.PushInt(50);
  rng.PushFloat(-9.0f);
  rng.PushFloat(0.99f);
  rng.PushFloat(0.99f);
  d->HandleLvYouEvent(YuLeType::sanya);
  EXPECT_EQ(a->GetPeoAttr(PeoAttr::PeoAttr_jk), 1);
}

// The event returns a year's wages of those who retire: 12 x (100 + 400) = 6000. Each wage doubles
// the one before, so any other set of leavers would give a different sum.
TEST_F(DepartmentTest, RetirementAtFiftyForWomenAndSixtyForMen) {
  auto d = MakeDep(DepType::gongcheng, 1, 0);
  struct P {
    bool woman;
    int age;
    int wage;
    bool retires;
  } ps[] = {{true, 50, 100, true}, {true, 49, 200, false}, {false, 60, 400, true}, {false, 59, 800, false}};
  std::vector<std::shared_ptr<PeopleInfo>> people;
  for (const auto& p : ps) {
    auto x = AddPerson();
    x->Sex = p.woman;
    x->SetAge(p.age, 1);
    x->SetWages(p.wage);
    d->staffList.push_back(x->PeoPleID());
    people.push_back(x);
  }
  // The manager's event walks the registry, so the department must be in it to be seen.
  Deps().depList.Add(DepType::gongcheng, d);
  CellItemList gone;
  EXPECT_EQ(Deps().HandleTuiXiuEvent(gone), 12 * 500);
  ASSERT_EQ(gone.size(), 2u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(people[i]->IsActive, !ps[i].retires) << i;
  EXPECT_EQ(d->GetStaffCount(), 2);
  // The first run has already taken the retired people out, so a second one finds nobody and costs
  // nothing.
  CellItemList none;
  EXPECT_EQ(Deps().HandleTuiXiuEvent(none), 0);
}

TEST_F(DepartmentTest, HealthEventExaminesOneDrawnDepartment) {
  // A manager without departments has nothing to choose from and must answer null.
  DepartmentManager empty;
  EXPECT_EQ(empty.HandleJiankangEvent(), nullptr);

  auto d = Deps().GetDepartInfo(DepType::qianting);
  ASSERT_NE(d, nullptr);
  auto healthy = AddPerson();
  healthy->SetPeoAttr(PeoAttr::PeoAttr_jk, 50);
  auto sick = AddPerson();
  sick->SetPeoAttr(PeoAttr::PeoAttr_jk, 0);
  sick->SetPeoAttr(PeoAttr::PeoAttr_nl, 9);
  d->staffList = {healthy->PeoPleID(), sick->PeoPleID()};
  // The integer picks the department by position, then each person takes one float in list order.
  // A draw of 0.0 against a chance of 0 must not kill, so the comparison has to be strict.
  rng.PushInt(0);
  rng.PushFloat(0.0f);   // health 50: chance 0, never dies
  rng.PushFloat(0.89f);  // health 0: chance 0.9
  auto dead = Deps().HandleJiankangEvent();
  ASSERT_EQ(dead.get(), sick.get());
  EXPECT_FALSE(sick->IsActive);
  EXPECT_EQ(sick->GetPeoAttr(PeoAttr::PeoAttr_nl), 9);
  EXPECT_EQ(d->staffList, std::vector<int32_t>{healthy->PeoPleID()});
}

// Whole-number means are cut, not rounded: age 41 / 2 = 20, wages 2001 / 2 = 1000, nl 25 / 2 = 12.
// The height keeps its fraction. With nobody to average, the result is zeros and not a division by
// zero.
TEST_F(DepartmentTest, StaffMeans) {
  auto d = MakeDep(DepType::qianting, 1, 2);  // only stale ids: all zero
  DepAverageValue z = Deps().GetDepAverageValue(*d);
  EXPECT_EQ(z.age, 0);
  EXPECT_EQ(z.wages, 0);
  EXPECT_EQ(z.shengao, 0.0f);

  auto a = AddPerson(10);
  a->SetAge(20, 1);
  a->ShenGao = 170.0f;
  a->SetWages(1000);
  auto b = AddPerson(15);
  b->SetAge(21, 1);
  b->ShenGao = 171.0f;
  b->SetWages(1001);
  d->staffList = {a->PeoPleID(), b->PeoPleID()};
  DepAverageValue m = Deps().GetDepAverageValue(*d);
  EXPECT_EQ(m.age, 20);
  EXPECT_EQ(m.shengao, 170.5f);
  EXPECT_EQ(m.wages, 1000);
  EXPECT_EQ(m.nl, 12);
}

TEST_F(DepartmentTest, RegistryNewGameListAndUnlock) {
  Deps().Init();
  EXPECT_TRUE(log.Contains("init DepartmentManager"));
  ASSERT_EQ(Deps().depList.Count(), 1);
  auto q = Deps().GetDepartInfo(DepType::qianting);
  EXPECT_TRUE(q->IsUnLock);
  EXPECT_EQ(q->GetLevel(), 1);
  EXPECT_EQ(Deps().GetDepartInfo(DepType::kefang), nullptr);

  // With false the list also holds the locked kinds, each at the position of its number, as fresh
  // objects at level 0. Those objects are not in the registry; the unlocked kind appears as the
  // registry's own object.
  CellItemList all;
  Deps().GetDepList(all, false);
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[0].get(), q.get());
  auto locked = std::static_pointer_cast<DepartmentInfo>(all[5]);
  EXPECT_EQ(locked->DepType, DepType::yingxiao);
  EXPECT_FALSE(locked->IsUnLock);
  EXPECT_EQ(locked->GetLevel(), 0);
  CellItemList open;
  Deps().GetDepList(open, true);
  EXPECT_EQ(open.size(), 1u);

  // The registry takes over the very object from the list and raises it from level 0 to 1, so
  // whoever still holds that pointer sees the unlocked state.
  Deps().UnLockDep(locked);
  EXPECT_EQ(Deps().GetDepartInfo(DepType::yingxiao).get(), locked.get());
  EXPECT_TRUE(locked->IsUnLock);
  EXPECT_EQ(locked->GetLevel(), 1);
  auto again = MakeDep(DepType::yingxiao, 7, 0);
  Deps().UnLockDep(again);  // already unlocked: nothing happens
  EXPECT_EQ(Deps().GetDepartInfo(DepType::yingxiao).get(), locked.get());

  locked->staffList = {1, 2, 3};
  // The total counts ids, so the three need no people behind them.
  EXPECT_EQ(Deps().GetTotalStaffNum(), 3);
  PeopleInfo p(5);
  Deps().AddStaff(DepType::kangle, p);  // locked kind: nothing changes
  EXPECT_EQ(p.EntryTime, 0);
  Deps().AddStaff(DepType::qianting, p);
  EXPECT_EQ(q->staffList, std::vector<int32_t>{5});
}

TEST_F(DepartmentTest, SectionTexts) {
  Deps().Init();
  // The comparison is exact, so the double space before weihu and the space before the closing
  // bracket belong to the saved format. A department without staff writes no stafflist, and an
  // empty registry writes no deplist.
  const std::string newGame =
      "<departmentmanager>\n<deplist>\n<depinfo deptype=\"0\" level=\"1\" uplvltime=\"0\"  weihu=\"0\" income=\"0\" "
      ">\n</depinfo>\n</deplist>\n</departmentmanager>";
  EXPECT_EQ(Deps().Save(), newGame);

  auto d = MakeDep(DepType::renliziyuan, 3, 0);
  d->staffList = {1, 2};
  // The amount does not fit in 32 bits, and the negative income is written as it stands; neither
  // may be cut on saving.
  d->weihucost.SetValue(12345678901LL);
  d->income.SetValue(-5);
  d->uplvltime.SetValue(4);
  EXPECT_EQ(d->Save(),
            "<depinfo deptype=\"2\" level=\"3\" uplvltime=\"4\"  weihu=\"12345678901\" income=\"-5\" >\n"
            "<stafflist>1,2</stafflist>\n</depinfo>");

  DepartmentManager empty;
  EXPECT_EQ(empty.Save(), "<departmentmanager>\n</departmentmanager>");
  EXPECT_EQ(empty.FileKey(), "departmentmanager");
}

TEST_F(DepartmentTest, SectionRoundTrip) {
  Deps().Init();
  auto d = MakeDep(DepType::kangle, 12, 0);
  d->staffList = {4, 4, 9};
  d->weihucost.SetValue(77);
  Deps().UnLockDep(d);
  // Unlocking puts a department at level 1, so level 12 is set again afterwards to get it into the
  // saved text.
  d->level.SetValue(12);
  const std::string text = Deps().Save();
  DepartmentManager back;
  // Saving what was read must give the same text again, including the staff id that is listed
  // twice and the order of the departments.
  back.Open(Parse(text));
  EXPECT_EQ(back.Save(), text);
  ASSERT_EQ(back.depList.Count(), 2);
  EXPECT_EQ(back.depList.Keys(), (std::vector<DepType>{DepType::qianting, DepType::kangle}));
  EXPECT_TRUE(back.GetDepartInfo(DepType::kangle)->IsUnLock);
}

// Bad input costs only the piece it is in: the rest of the section is still read. A level too
// large for its type does not parse and leaves 0, while 999 parses and is held to 99.
TEST_F(DepartmentTest, ReaderBadInput) {
  struct Case {
    const char* xml;
    std::vector<DepType> kinds;
    int firstLevel;
    std::vector<int32_t> firstStaff;
    const char* logged;
  } cases[] = {
      // Elements of any name inside deplist are departments; a second deplist is skipped.
      {"<departmentmanager a=\"1\"><deplist><x deptype=\"3\" level=\"2\"/></deplist><other/>"
       "<deplist><depinfo deptype=\"5\"/></deplist></departmentmanager>",
       {DepType::baoan},
       2,
       {},
       "repeated <deplist>"},
      // No attributes: an unlocked qianting at level 0.
      {"<departmentmanager><deplist><depinfo/></deplist></departmentmanager>", {DepType::qianting}, 0, {}, ""},
      // A repeated kind keeps the first one read.
      {"<departmentmanager><deplist><depinfo deptype=\"1\" level=\"4\"/><depinfo deptype=\"1\" level=\"9\"/>"
       "</deplist></departmentmanager>",
       {DepType::kefang},
       4,
       {},
       "部门类型重复"},
      // Numbers that do not parse leave the new object's values; the others are read.
      {"<departmentmanager><deplist><depinfo deptype=\"2x\" level=\"3\" weihu=\"1e3\"/></deplist></departmentmanager>",
       {DepType::qianting},
       3,
       {},
       "2x"},
      {"<departmentmanager><deplist><depinfo deptype=\"1\" level=\"99999999999\" foo=\"1\"/></deplist>"
       "</departmentmanager>",
       {DepType::kefang},
       0,
       {},
       "有未读取的部门属性：foo"},
      // A bad piece of the staff list is skipped; empty text gives no staff.
      {"<departmentmanager><deplist><depinfo><stafflist>1,x,3</stafflist></depinfo></deplist></departmentmanager>",
       {DepType::qianting},
       0,
       {1, 3},
       "x"},
      {"<departmentmanager><deplist><depinfo><stafflist></stafflist></depinfo></deplist></departmentmanager>",
       {DepType::qianting},
       0,
       {},
       ""},
      // A kind outside the catalogue is no department the game has: skipped with a line.
      {"<departmentmanager><deplist><depinfo deptype=\"42\"/><depinfo deptype=\"2\" level=\"999\"/>"
       "</deplist></departmentmanager>",
       {DepType::renliziyuan},
       99,
       {},
       "deptype=\"42\""},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so a message from an earlier one cannot satisfy the check.
    log.Clear();
    DepartmentManager m;
    m.Open(Parse(c.xml));
    EXPECT_EQ(m.depList.Keys(), c.kinds) << c.xml;
    if (c.kinds.empty() || m.depList.empty()) continue;
    auto first = m.depList.begin()->second;
    EXPECT_TRUE(first->IsUnLock);
    EXPECT_EQ(first->GetLevel(), c.firstLevel) << c.xml;
    EXPECT_EQ(first->staffList, c.firstStaff) << c.xml;
    // An empty text means that no message is checked, not that the log has to be empty.
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.xml;
    }
  }
  DepartmentInfo odd;
  odd.DepType = static_cast<DepType>(42);
  EXPECT_EQ(odd.GetName(), "确  定");
}

// Reading limits the level to 99 and turns a negative timer into 0. The second half sets the level
// directly, past that limit, because the formulas must stay free of overflow by themselves.
TEST_F(DepartmentTest, ExtremeStoredLevelGivesDefinedPrices) {
  Company().SetStarRank(66);
  DepartmentManager m;
  m.Open(
      Parse("<departmentmanager><deplist><depinfo deptype=\"7\" level=\"2147483647\" uplvltime=\"-5\"/></deplist>"
            "</departmentmanager>"));
  auto d = m.GetDepartInfo(DepType::kangle);
  ASSERT_NE(d, nullptr);
  // The reader holds both to what the game reaches; the figures stay defined beyond that too.
  EXPECT_EQ(d->GetLevel(), 99);
  EXPECT_EQ(d->GetUpLvlTime(), 0);
  d->level.SetValue(2147483647);
  int64_t cost = 0;
  int32_t days = 0;
  DepartmentManager::UpgradeCost(*d, cost, days);
  // At this level 20 x level no longer fits in 32 bits. A wrapped result could turn negative, so
  // the checks ask for a price at or above the floor and an upkeep above 0.
  EXPECT_GE(cost, 1000);
  EXPECT_EQ(days, DepartmentManager::GetUpgradeTime(DepType::kangle, 2147483647, 0));
  EXPECT_GT(DepartmentManager::GetWeiHuCostByLvl(*d, true), 0);
  // The timer must take the same number of days as the announced price, even at this extreme.
  d->BeginUpgrade();
  EXPECT_EQ(d->GetUpLvlTime(), days);
}
