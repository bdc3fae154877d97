// The share panels: the market panel's handlers and the price-history panel's charts for given
// histories. Nothing in the game opens either or gives them shares, so the tests hand the
// history panel its list through the market panel's LineUI.
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "staff/GuPiaoCellInfo.h"
#include "staff/GuPiaoUI.h"
#include "staff/LineChat.h"
#include "staff/LineChatUI.h"
#include "tests/staff/ui_staff_fixture.h"

namespace {

class Shares : public ::testing::Test {
 public:
  GuPiaoUI& market() { return *g.gm().gupiaoui; }
  LineChatUI& history() { return *g.gm().linechatui; }
  // A share whose history starts in `firstYear` with the given relative values.
  std::shared_ptr<GuPiaoCellInfo> Share(int32_t firstYear, std::vector<float> values) {
    auto s = std::make_shared<GuPiaoCellInfo>();
    s->historydatalist.clear();
    for (std::size_t i = 0; i < values.size(); ++i)
      s->historydatalist.emplace_back(firstYear + static_cast<int32_t>(i), values[i]);
    return s;
  }
  // Shows the shares and returns the chart and label texts of the cell of share 0.
  LineChat* ShowOne(const std::shared_ptr<GuPiaoCellInfo>& s, std::string* cellPath = nullptr) {
    auto list = std::make_shared<CellItemList>(CellItemList{s});
    market().LineUI(list);
    std::string cell = g.CellOf("LineChatUI/Panel/list", s.get());
    if (cellPath) *cellPath = cell;
    return g.h->Find(cell + "/linechat")->GetComponent<LineChat>();
  }
  std::string Label(const std::string& cell, const std::string& name) {
    return g.h->TextOf(cell + "/linechat/" + name);
  }
  stafftest::StaffGame g;
};

TEST_F(Shares, BothPanelsStartHidden) {
  EXPECT_FALSE(market().IsShowIng());
  EXPECT_FALSE(history().IsShowIng());
}

TEST_F(Shares, NarrowHistoryWidensItsAxis) {
  std::vector<float> v;
  for (int i = 0; i < 100; ++i) v.push_back(0.10f + 0.05f * static_cast<float>(i % 2));
  std::string cell;
  LineChat* chart = ShowOne(Share(2022, v), &cell);
  ASSERT_TRUE(history().IsShowIng());
  EXPECT_FLOAT_EQ(chart->axleMinValue.y, -30.0f);
  EXPECT_FLOAT_EQ(chart->axleMaxValue.y, 55.0f);
  const char* ys[5] = {"-30", "-8", "12", "33", "55"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Label(cell, "y" + std::to_string(k)), ys[k]);
  const char* xs[6] = {"2022", "2042", "2062", "2082", "2102", "2122"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Label(cell, "x" + std::to_string(k)), xs[k]);
  ASSERT_EQ(chart->Datas().size(), 1u);
  const auto& pts = *chart->Datas()[0];
  ASSERT_EQ(pts.size(), 100u);  // a history from 2022 gets no filler
  EXPECT_FLOAT_EQ(pts[1].x, 1.0f);
  EXPECT_NEAR(pts[1].y, 15.0f, 1e-4f);
  EXPECT_EQ(g.h->TextOf(cell + "/title"), "解锁菜品" + Share(2022, {})->GetName() + "次");
}

TEST_F(Shares, AxisCases) {
  struct Case {
    const char* what;
    int32_t firstYear;
    std::vector<float> values;
    float lo, hi;
    std::size_t points;
  };
  const Case cases[] = {
      {"all below -1 %", 2022, {-0.5f, -0.4f, -0.3f}, -70, 15, 3},
      {"no history: one point at 0", 2022, {}, -40, 40, 1},
      {"late start: fillers after the history", 2025, {0.0f, 0.5f}, -20, 70, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineChat* chart = ShowOne(Share(c.firstYear, c.values));
    EXPECT_FLOAT_EQ(chart->axleMinValue.y, c.lo);
    EXPECT_FLOAT_EQ(chart->axleMaxValue.y, c.hi);
    ASSERT_EQ(chart->Datas().size(), 1u);
    EXPECT_EQ(chart->Datas()[0]->size(), c.points);
  }
  // The fillers are value 0, behind the history.
  LineChat* late = ShowOne(Share(2025, {0.0f, 0.5f}));
  EXPECT_FLOAT_EQ((*late->Datas()[0])[1].y, 50.0f);
  EXPECT_FLOAT_EQ((*late->Datas()[0])[4].y, 0.0f);
  g.h->Tap("LineChatUI/Panel/back");
  EXPECT_FALSE(history().IsShowIng());
}

TEST_F(Shares, MarketHandlers) {
  int64_t num = -1;
  EXPECT_EQ(
      market().GetBuyDesString(num),
      "因为泰国地处热带，常年气温在33°左右，特别是4-6月份，天气非常热，但是并不影响人们吃火锅，各种菜色摆满桌，配上辣椒酱，"
      "开着空调冷气，配上冷饮，一边吃着火锅，一边聊天，气氛很舒适，别有一番情趣，这就是传说中的冰炭结合的冰炭火锅");
  EXPECT_EQ(num, 500);
  const std::pair<int, int> answers[] = {{1, 0}, {2, 0}, {5, 1}, {-1, 1}};
  for (auto [button, result] : answers) EXPECT_EQ(market().AddGPNumCallBack(button), result) << button;
  market().Show();
  EXPECT_TRUE(market().IsShowIng());
  EXPECT_EQ(g.h->TextOf("GuPiaoUI/Panel/title"), "股票市场");
  EXPECT_EQ(g.UsedCells("GuPiaoUI/Panel/shichanglist"), 0);
  g.h->Tap("GuPiaoUI/Panel/back");
  EXPECT_FALSE(market().IsShowIng());
}

}  // namespace
