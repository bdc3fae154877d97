// The other-products panel (its only entry, on the load screen, is always hidden).
#include <string>

#include "tests/ui/panels_fixture.h"
#include "ui/OtherGameManager.h"

namespace {

class OtherProducts : public panelstest::Started {
 public:
  std::string Row(int i) { return CellOf("OtherGameUI/list", gm().otherGameui->Items(), static_cast<std::size_t>(i)); }
};

TEST_F(OtherProducts, SixRowsInTableOrderEachOpeningItsStorePage) {
  gm().otherGameui->Show();
  ASSERT_TRUE(gm().otherGameui->IsShowIng());
  const auto& table = OtherGameManager::Table();
  ASSERT_EQ(table.size(), 6u);
  ASSERT_EQ(gm().otherGameui->Items().size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const OtherGameConfig& row = table[static_cast<std::size_t>(i)];
    std::string c = Row(i);
    EXPECT_EQ(h->TextOf(c + "/rank"), std::to_string(i + 1));
    EXPECT_EQ(h->TextOf(c + "/name"), row.name);
    EXPECT_EQ(h->TextOf(c + "/type"), row.typedes);
    EXPECT_EQ(h->TextOf(c + "/des"), row.des);
    // No pictures ship under othergame/: the icon stays empty.
    EXPECT_FALSE(h->Find(c + "/icon")->ActiveSelf());
    const std::size_t opened = app.openedUrls.size();
    ASSERT_TRUE(h->Tap(c));
    ASSERT_EQ(app.openedUrls.size(), opened + 1);
    EXPECT_EQ(app.openedUrls.back(), std::string(OtherGameManager::StorePagePrefix()) + row.tapid);
  }
  ASSERT_TRUE(h->Tap("OtherGameUI/plane/back"));
  EXPECT_FALSE(gm().otherGameui->IsShowIng());
  // Opening again rebuilds the same six rows.
  gm().otherGameui->Show();
  EXPECT_EQ(gm().otherGameui->Items().size(), 6u);
}

}  // namespace
