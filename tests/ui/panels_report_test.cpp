// The achievement panel and the report list.
#include <memory>
#include <string>
#include <vector>

#include "platform/layout/Layout.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Text.h"
#include "support/SceneDriver.h"
#include "tests/ui/panels_fixture.h"
#include "ui/ReportList.h"

namespace {

// Checks an achievement panel that has nothing to list, and a report list that stacks text lines
// of different heights and gives widgets to those near the view. The report tests need no started
// game: they build a small scroll view, hand the list a pointer to a vector of lines, and add to
// that vector. UpdateReport measures the lines and draws them, and UpdateScroView draws again for
// a given scroll offset. Line positions are negative going down, while scroll offsets are
// positive, so a test negates a position to scroll to it.
class Achievements : public panelstest::Started {};

TEST_F(Achievements, ShowsAnEmptyListAndZeroOfZero) {
  ASSERT_TRUE(h->Tap("FuncUI//chengjiu"));
  ASSERT_TRUE(gm().chengjiuui->IsShowIng());
  EXPECT_EQ(h->TextOf("ChengJiuUI/plane/title"), "成就列表");
  EXPECT_EQ(h->TextOf("ChengJiuUI/plane/num"), "已完成：0/0");
  EXPECT_EQ(h->TextOf("ChengJiuUI/plane/xxdes"), "成就属于累积数据！\n不会因为重新开局而重置");
  // The list may hold spare cells, so the check is that none is in use, not that none exists.
  for (ScroViewCell* c : h->Find("ChengJiuUI/list")->GetComponent<ScroViewList>()->CellList()) EXPECT_FALSE(c->isUse);
  ASSERT_TRUE(h->Tap("ChengJiuUI/plane/back"));
  EXPECT_FALSE(gm().chengjiuui->IsShowIng());
}

// A report list on a scroll view 500 high, with a line template 800 wide.
class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    auto r = platform::layout::LoadLayoutText(R"(
      <scroll name="report" anchor="0.5,0.5" pivot="0.5,0.5" size="900,500">
        <node name="Viewport" stretch="true">
          <node name="Content" anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" size="0,500">
            <text name="line" anchor="0,1" pivot="0,1" size="800,40" fontSize="30" text=""/>
          </node>
        </node>
      </scroll>)");
    ASSERT_TRUE(r.ok());
    // The scene takes over the loaded tree; view is a plain pointer into it.
    view = d.Root()->AddChild(std::move(r.root));
    ASSERT_NE(view, nullptr);
    list = view->AddComponent<ReportList>("Viewport/Content/line");
    // The list gets the address of the vector, so lines added later are seen without setting it
    // again.
    list->SetLines(&lines);
    list->Init();
  }
  void Add(const std::string& text, int style = 0) { lines.push_back({text, style}); }
  // Measures with the template's own Text at its width of 800, so the font matches the drawn
  // lines. It leaves the measured text in the template.
  float Height(const std::string& text) {
    auto* t = view->Find("Viewport/Content/line")->GetComponent<platform::scene::Text>();
    t->SetText(text);
    return t->PreferredHeight(800.0f);
  }
  std::vector<platform::scene::Text*> Shown() {
    std::vector<platform::scene::Text*> out;
    // Cells() also holds hidden widgets, so the active ones are picked out.
    for (auto* t : list->Cells())
      if (t->GetNode()->ActiveSelf()) out.push_back(t);
    return out;
  }
  kvtest::SceneDriver d;
  platform::scene::Node* view = nullptr;
  ReportList* list = nullptr;
  std::vector<ShowTextInfo> lines;
};

TEST_F(Report, WithoutLinesTheContentIsAsHighAsTheView) {
  list->UpdateReport();
  EXPECT_FLOAT_EQ(list->TotalHeight(), 500.0f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Report, LinesAreStackedByTheirHeightsWithTheGap) {
  const std::vector<std::string> texts = {"一", "一\n二", "一\n二\n三"};
  for (const auto& t : texts) Add(t);
  const float h0 = Height(texts[0]), h1 = Height(texts[1]), h2 = Height(texts[2]);
  // With equal heights, a list that ignored them could still pass.
  ASSERT_LT(h0, h1);
  list->UpdateReport();
  ASSERT_EQ(list->PosY().size(), 3u);
  EXPECT_FLOAT_EQ(list->PosY()[0], -10.0f);
  // The first line starts 10 below the top and a gap of 25 follows each line: with a height of 40,
  // the second would start at -75.
  EXPECT_FLOAT_EQ(list->PosY()[1], -10.0f - h0 - 25.0f);
  EXPECT_FLOAT_EQ(list->PosY()[2], -10.0f - h0 - 25.0f - h1 - 25.0f);
  // The sum has three gaps for three lines, so the last line has one below it too, and the view's
  // 500 is the minimum.
  EXPECT_FLOAT_EQ(list->TotalHeight(), std::max(10.0f + h0 + h1 + h2 + 75.0f, 500.0f));
  // All three fit the view: each shown at x 10 and its top, coloured by its style.
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_FLOAT_EQ(shown[1]->GetNode()->AnchoredPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(shown[1]->GetNode()->AnchoredPosition().y, list->PosY()[1]);
}

TEST_F(Report, RedrawStartsOneLineBeforeTheFirstLineBelowTheTopEdge) {
  // The gaps alone make 30 × 25 = 750, so the content is higher than the view whatever the font
  // measures.
  for (int i = 0; i < 30; ++i) Add("行" + std::to_string(i), i % 2);
  list->UpdateReport();
  const auto& top = list->PosY();
  struct Case {
    float y;
    std::string expectFirst;
  };
  const Case cases[] = {
      {-top[2] + 5.0f, "行2"},   // the edge inside line 2
      {-top[2], "行1"},          // the edge exactly on line 2's top
      {-top[29] + 5.0f, "行0"},  // inside the last line: no later line lies below the edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    list->UpdateScroView(c.y);
    auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front()->GetText(), c.expectFirst);
  }
  // Only the lines in view get widgets.
  list->UpdateScroView(-top[10]);
  EXPECT_LT(Shown().size(), 30u);
}

TEST_F(Report, ALineCountThatNoLongerMatchesIsMeasuredAgain) {
  Add("一");
  list->UpdateReport();
  Add("二");
  // One position was measured for what are now two lines, so the redraw has to measure first.
  list->UpdateScroView(0.0f);
  EXPECT_EQ(list->PosY().size(), 2u);
  EXPECT_EQ(Shown().size(), 2u);
}

}  // namespace
