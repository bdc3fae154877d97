// Going to the background saves the slot; when that save fails the player is told on return.
#include <string>

#include "platform/storage/Storage.h"
#include "tests/ui/panels_fixture.h"

namespace {

using BackgroundSave = panelstest::Started;

TEST_F(BackgroundSave, AFailedSaveShowsTheFailureLineOnReturnOnce) {
  const std::string slot = h->DataFolder() + "/mavelo_0.xml";
  h->Background();
  ASSERT_TRUE(platform::storage::Exists(slot));
  const std::string good = platform::storage::ReadText(slot).value_or("");
  h->Return();
  EXPECT_NE(Toast(), "存档失败");  // a save that worked says nothing

  company().SetMoney(company().GetMoney() + 1);
  platform::storage::FailNextReplacesForTest(1);
  h->Background();
  EXPECT_EQ(platform::storage::ReadText(slot).value_or(""), good);  // the old slot stays
  h->Return();
  EXPECT_EQ(Toast(), "存档失败");

  // The next trip to the background saves again; a good save leaves no new failure line.
  gm().logui->Hide();
  h->Background();
  h->Return();
  EXPECT_NE(Toast(), "存档失败");
  EXPECT_NE(platform::storage::ReadText(slot).value_or(""), good);
}

}  // namespace
