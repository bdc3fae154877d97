// The list panels the daily tick redraws while they show: the tick keeps the player's place in
// the list, and opening the panel again starts at its top where the panel resets its list.
#include <string>

#include "platform/scene/ScrollRect.h"
#include "tests/ui/panels_fixture.h"

namespace {

using ListRefresh = panelstest::Started;

TEST_F(ListRefresh, TheTickRedrawsInPlaceAndReopeningResetsWhereThePanelDoes) {
  struct Case {
    const char* open;
    const char* panel;
    const char* list;
    // Opening the panel again scrolls its list back to the top.
    bool reopensAtTop;
  };
  const Case cases[] = {
      {"FuncUI//caipin", "CaiListUI", "CaiListUI/cailist", true},
      {"FuncUI//zhuangxiu", "RoomItemsListUI", "RoomItemsListUI/list", true},
      {"FuncUI//chanye", "OtherProductList", "OtherProductList/list", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    const std::string panel = c.panel;
    company().SetMoney(1000);
    ASSERT_TRUE(h->Tap(c.open));
    auto* sr = h->Find(c.list)->GetComponent<platform::scene::ScrollRect>();
    ASSERT_NE(sr, nullptr);
    ASSERT_GT(sr->MaxContentY(), 100.0f) << "the list is too short to scroll";
    h->ScrollTo(c.list, sr->MaxContentY());
    const float place = sr->ContentY();
    ASSERT_GT(place, 100.0f);

    // The money changes while the list shows: the tick redraws the panel and leaves the list
    // where the player scrolled it.
    company().SetMoney(123456);
    h->Advance(0.2);
    EXPECT_EQ(h->TextOf(panel + "/plane/money"), "资金: ¥123,456");
    EXPECT_FLOAT_EQ(sr->ContentY(), place);

    ASSERT_TRUE(h->Tap(panel + "/plane/back"));
    ASSERT_FALSE(h->IsActive(panel));
    ASSERT_TRUE(h->Tap(c.open));
    h->Frames(1);
    EXPECT_FLOAT_EQ(sr->ContentY(), c.reopensAtTop ? 0.0f : place);
    ASSERT_TRUE(h->Tap(panel + "/plane/back"));
  }
}

}  // namespace
