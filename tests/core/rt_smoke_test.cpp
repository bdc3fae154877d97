/*
 * Checks that a game starting with 10000 in money can be saved to slot 0 and opened again.
 */
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "sim/CompanyManager.h"
#include "tests/support/GameDataFixture.h"

TEST(RtSmoke, SaveThenOpen) {
  GameDataFixture game;
  EXPECT_EQ(GameManager::GetGameDataManager()->CompanyM()->GetMoney(), 10000);
  ASSERT_TRUE(game.Data().SaveFile(0));
  EXPECT_EQ(game.Data().OpenFile(0), 0);
}
