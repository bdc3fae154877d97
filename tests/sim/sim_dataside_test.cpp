// The company inside the whole data side: reached through the data owner, the calendar day
// from the game's time service, and a slot saved and loaded through the slot file.
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/TaskManager.h"
#include "tests/support/GameDataFixture.h"

namespace {

class DataSideTest : public GameDataTest {};

TEST_F(DataSideTest, CompanyOfTheDataOwnerIsTheCurrentOne) {
  CompanyManager* company = GameManager::GetGameDataManager()->CompanyM();
  ASSERT_NE(company, nullptr);
  EXPECT_EQ(CompanyManager::Current(), company);
}

TEST_F(DataSideTest, NewGameSlotStartTakesTheDayFromTheTimeService) {
  // 17:00 UTC on 7 March is 01:00 on 8 March in UTC+8, the game's time zone.
  game.Clock().SetUtcNow(*platform::sys::DateTime::FromParts(2026, 3, 7, 17, 0));
  game.Time().UseLocalTime();
  game.Data().NewGame();
  CompanyManager* company = game.Data().CompanyM();
  company->UpdateTodayInfo();
  EXPECT_EQ(company->TodayDate, 308);
  EXPECT_EQ(company->TaskM()->taskList.size(), 48u);
  EXPECT_EQ(company->GetMoney(), 10000);
}

TEST_F(DataSideTest, SlotFileKeepsTheRestaurant) {
  CompanyManager* company = game.Data().CompanyM();
  game.Data().NewGame();
  company->UpdateTodayInfo();
  auto cell = std::make_shared<ProduceCellInfo>(ProductType::type_0);
  company->ProduceM()->UnLockProduce(cell, true);
  company->ProduceM()->SetWaitNum(2);
  company->AddMoney(555);
  const std::string before = company->Save();
  ASSERT_TRUE(game.Data().SaveFile(0));

  company->Init();
  ASSERT_EQ(game.Data().OpenFile(0), 0);
  EXPECT_EQ(company->Save(), before);
  EXPECT_EQ(company->GetMoney(), 10555);
  EXPECT_EQ(company->ProduceM()->GetWaitNum(), 2);
}

}  // namespace
