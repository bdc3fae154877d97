// The message box, the choice box, the number box and the toast line, as the player sees and
// taps them.
#include <gtest/gtest.h>

#include "core/text/LgManager.h"
#include "platform/scene/GridLayout.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Slider.h"
#include "platform/scene/VerticalLayout.h"
#include "tests/ui/ui_fixture.h"

namespace {

// The tests here fill a box's info struct, show it through the panel object the game manager
// holds, then read or tap the widgets by scene path in a headless game. Handlers record what they
// are given, so a test can check both the screen and the reported values. This prefix takes a
// button index from 0 to 7 at its end, and "/Text" after that reaches the label.
constexpr const char* kBtn = "PopBoxUI/plane/btnlist/";

// The game is built but no slot is started, so a test that needs a running company has to call
// StartSlot itself.
class BoxTest : public ::testing::Test {
 protected:
  uitest::Game g{platform::sys::SystemLanguage::Other};
  PopBoxUI& box() { return *g.gm().popboxui; }
  // Counts active buttons instead of looking for the first hidden one, so a gap between labels
  // would not end the count early.
  int Shown() {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += g.h->IsActive(kBtn + std::to_string(i)) ? 1 : 0;
    return n;
  }
  float CellWidth() {
    return g.h->Find("PopBoxUI/plane/btnlist")->GetComponent<platform::scene::GridLayout>()->CellSize().x;
  }
};

TEST_F(BoxTest, ButtonsWithLabelsShowAndTheGridWidensForFourOrFewer) {
  struct Case {
    int labels;
    float width;
  };
  // 4 and 5 are the two sides of the switch: up to four labels give cells 950 wide, from five on
  // 490. The box is not hidden between cases, so Show has to redo the grid on an open box.
  for (Case c : {Case{1, 950}, Case{4, 950}, Case{5, 490}, Case{8, 490}}) {
    PopBoxInfo info("问");
    for (int i = 0; i < c.labels; ++i) info.btnTitle[i] = "按钮" + std::to_string(i);
    box().Show(info);
    EXPECT_EQ(Shown(), c.labels);
    EXPECT_EQ(CellWidth(), c.width) << c.labels;
    // Labels are numbered from 0, so with five labels the last button is 4 and reads "按钮4".
    EXPECT_EQ(g.h->TextOf(std::string(kBtn) + std::to_string(c.labels - 1) + "/Text"),
              "按钮" + std::to_string(c.labels - 1));
  }
}

TEST_F(BoxTest, EmptyTitleShowsTheNoticeTitleAndLeavesTheCallersInfoAlone) {
  PopBoxInfo info("");
  info.des = "说明";
  box().Show(info);
  EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/title"), "提  示");
  EXPECT_EQ(info.title, "");
  // The default title goes into the box's own record of what it shows; the caller's struct keeps
  // its empty title and can be reused.
  EXPECT_EQ(box().ShownInfo().title, "提  示");
  EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"), "说明");
}

TEST_F(BoxTest, HandlerResultDecidesWhetherTheBoxCloses) {
  std::vector<int> pressed;
  struct Case {
    bool handler;
    int result;
    bool staysUp;
  };
  // A handler result of 1 keeps the box up and 0 closes it; with no handler set, a tap just closes
  // it.
  for (Case c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 0, false}}) {
    PopBoxInfo info("");
    info.btnTitle[0] = "甲";
    info.btnTitle[1] = "乙";
    if (c.handler)
      info.onClickEvent = [&pressed, c](int t) {
        pressed.push_back(t);
        return c.result;
      };
    box().Show(info);
    ASSERT_TRUE(g.h->Tap(std::string(kBtn) + "1"));
    EXPECT_EQ(box().IsShowIng(), c.staysUp);
    // Only the first case is still open here; hiding it lets the next case start from a closed
    // box.
    box().Hide();
  }
  // Two entries for three taps, as the third case has no handler. The value is the index of the
  // tapped button, 1.
  EXPECT_EQ(pressed, (std::vector<int>{1, 1}));
}

TEST_F(BoxTest, BoxWithoutLabelsHasNoButtonAndStaysUntilHidden) {
  PopBoxInfo info("");
  box().Show(info);
  // Thirty frames give a box that closed by itself the time to do so.
  g.h->Frames(30);
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(box().IsShowIng());
}

TEST_F(BoxTest, ShortDescriptionSitsAtTheGoldenCutLongOneScrollsFromTheTop) {
  PopBoxInfo info("");
  info.des = "一行";
  info.btnTitle[0] = "好";
  box().Show(info);
  auto* view = g.h->Find("PopBoxUI/plane/des");
  auto* des = g.h->Find("PopBoxUI//destext");
  auto* group = g.h->Find("PopBoxUI/plane/des/Viewport/Content")->GetComponent<platform::scene::VerticalLayout>();
  // Both heights are taken once, for the short text. The later check that the long text is taller
  // compares with this Vh, not with the view's height after the second Show.
  const float Vh = view->Height();
  const float T = des->Height();
  EXPECT_FALSE(group->Enabled());
  // The free height is split 0.382 above the text and the rest below. With Vh = 300 and T = 100
  // the middle sits at -(50 + 200 * 0.382) = -126.4.
  EXPECT_FLOAT_EQ(des->AnchoredPosition().y, -(T * 0.5f + (Vh - T) * 0.38200003f));
  EXPECT_FLOAT_EQ(des->AnchoredPosition().x, view->Width() * 0.5f);

  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "这是一段很长很长的说明文字，\n";
  info.des = longText;
  box().Show(info);
  EXPECT_TRUE(group->Enabled());
  EXPECT_GT(des->Height(), Vh);
  // It starts at the top of the view.
  g.h->Frames(1);
  EXPECT_NEAR(des->WorldRect().yMax(), view->WorldRect().yMax(), 12.0f);
}

// The box is as tall as its text and buttons need: a short question is a small box, more
// buttons or lines make it taller, and a very long text stops growing and scrolls.
TEST_F(BoxTest, BoxFitsItsDescriptionAndButtons) {
  // Each call shows the box anew and leaves it open, so the checks on the scene after the last
  // call see that call's box.
  auto height = [&](const std::string& des, int buttons) {
    PopBoxInfo info("");
    info.des = des;
    for (int i = 0; i < buttons; ++i) info.btnTitle[i] = "选项";
    box().Show(info);
    return g.h->Find("PopBoxUI/plane")->Height();
  };
  std::string many;
  for (int i = 0; i < 60; ++i) many += "这是一段很长很长的说明文字，\n";
  const float twoLines = height("是否决定删除「2」号存档？\n（该操作不可逆，请谨慎决定！）", 2);
  const float eightButtons = height("是否决定删除「2」号存档？\n（该操作不可逆，请谨慎决定！）", 8);
  const float fourLines = height("第一行\n第二行\n第三行\n第四行", 2);
  const float longest = height(many, 2);
  EXPECT_LT(twoLines, 800.0f);
  EXPECT_GT(eightButtons, twoLines);
  EXPECT_GT(fourLines, twoLines);
  EXPECT_LT(longest, 1500.0f);
  EXPECT_EQ(longest, height(many + many, 2));  // capped: the rest scrolls
  // The buttons stay inside the box.
  auto plane = g.h->Find("PopBoxUI/plane")->WorldRect();
  // The box on screen is the one from the last height() call: the capped text with two buttons, so
  // index 1 is the last button. World y grows upwards, so y is a rect's bottom edge and yMax() its
  // top.
  auto last = g.h->Find("PopBoxUI/plane/btnlist/1")->WorldRect();
  EXPECT_GE(last.y, plane.y);
  EXPECT_LE(last.yMax(), g.h->Find("PopBoxUI/plane/des")->WorldRect().y);
}

TEST_F(BoxTest, MoneyLineIsEmptyBeforePlayAndShowsGroupedMoneyDuringPlay) {
  PopBoxInfo info("");
  info.btnTitle[0] = "好";
  box().Show(info);
  EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/money"), "");
  EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/version"), "Android v0.4");
  // StartSlot taps button 0 of this same message box to confirm the slot, so the box opened here
  // is closed first.
  box().Hide();
  g.StartSlot(0);
  g.company().SetMoney(1250);
  box().Show(info);
  EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/money"), "资金: ¥1,250");
}

TEST(ToastTest, LineHidesOneAndAHalfSecondsAfterTheLastText) {
  uitest::Game g{platform::sys::SystemLanguage::Other};
  LogUI& log = *g.gm().logui;
  log.Show("第一条", LogType::LogType_good);
  EXPECT_TRUE(g.h->IsActive("LogUI"));
  g.h->Advance(1.0);
  log.Show("第二条", LogType::LogType_error);
  EXPECT_EQ(g.h->TextOf("LogUI/bg/des"), "第二条");
  g.h->Advance(1.0);  // 2 s after the first: still up
  EXPECT_TRUE(g.h->IsActive("LogUI"));
  g.h->Advance(0.6);
  EXPECT_FALSE(g.h->IsActive("LogUI"));
}

TEST(ToastTest, BothKindsLookAlike) {
  uitest::Game g{platform::sys::SystemLanguage::Other};
  LogUI& log = *g.gm().logui;
  // The same text is shown with both types, so the type is the only thing that could change the
  // colour.
  log.Show("甲", LogType::LogType_good);
  auto* t = g.h->Find("LogUI/bg/des")->GetComponent<platform::scene::Text>();
  auto good = t->GetColor();
  log.Show("甲", LogType::LogType_error);
  EXPECT_EQ(t->GetColor(), good);
}

TEST(ChoiceBoxTest, ChoicesShowTheirSecondLinesAndTheCloseControlReportsMinusOne) {
  uitest::Game g{platform::sys::SystemLanguage::Other};
  PopBoxUI2& box = *g.gm().popboxui2;
  std::vector<int> got;
  PopBoxInfo2 info("");
  info.btnTitle[0] = "选一";
  info.btnDes[0] = "说明一";
  info.btnTitle[2] = "选三";
  // The handler's result works as in the message box: choice 2 returns 1 and keeps the box up,
  // while the close control's -1 returns 0 and lets it close.
  info.onClickEvent = [&](int t) {
    got.push_back(t);
    return t == 2 ? 1 : 0;
  };
  box.Show(info);
  EXPECT_EQ(g.h->TextOf("PopBoxUI2/plane/title"), "提  示");
  EXPECT_EQ(g.h->TextOf("PopBoxUI2/plane/sellist/0/tips"), "说明一");
  // Slot 1 has no label and is hidden, yet the choice after it keeps its own index: tapping it
  // reports 2, not 1.
  EXPECT_FALSE(g.h->IsActive("PopBoxUI2/plane/sellist/1"));
  g.h->Tap("PopBoxUI2/plane/sellist/2");
  EXPECT_TRUE(box.IsShowIng());
  g.h->Tap("PopBoxUI2/plane/close");
  EXPECT_FALSE(box.IsShowIng());
  EXPECT_EQ(got, (std::vector<int>{2, -1}));
}

// A choice without a second line shows its label in the button's middle, as every button does;
// one with a second line keeps its label above it, also after the box showed it alone.
TEST(ChoiceBoxTest, ALabelWithoutASecondLineSitsInTheButtonsMiddle) {
  uitest::Game g{platform::sys::SystemLanguage::Other};
  PopBoxUI2& box = *g.gm().popboxui2;
  auto middleOf = [&](const std::string& path) { return g.h->Find(path)->WorldRect().Center().y; };
  const std::string b = "PopBoxUI2/plane/sellist/";
  PopBoxInfo2 alone("");
  for (int i = 0; i < 3; ++i) alone.btnTitle[static_cast<std::size_t>(i)] = "招聘" + std::to_string(i);
  PopBoxInfo2 twoLines = alone;
  twoLines.btnDes[1] = "说明";
  // Going from two lines to one and back checks that a label moved to the middle returns to its
  // upper place when the same button gets a second line again.
  for (const PopBoxInfo2* info : {&twoLines, &alone, &twoLines}) {
    box.Show(*info);
    g.h->Frames(1);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const std::string n = b + std::to_string(i);
      const bool second = !info->btnDes[static_cast<std::size_t>(i)].empty();
      EXPECT_EQ(g.h->IsActive(n + "/tips"), second);
      if (second)
        EXPECT_GT(middleOf(n + "/Text"), middleOf(n) + 20.0f);
      else
        EXPECT_NEAR(middleOf(n + "/Text"), middleOf(n), 0.5f);
    }
    box.Hide();
  }
}

// Each test starts with the box open at 20 within 0 to 100, and `seen` collects the numbers the
// box reports.
class NumBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PoNumBoxInfo info("数量");
    info.des = "选择数量";
    info.btnTitle[0] = "确定";
    info.SetMinNum(0);
    info.SetMaxNum(100);
    info.SetCurNum(20);
    info.onNumClickEvent = [this](int64_t v) {
      seen.push_back(v);
      return 0;
    };
    g.gm().popnumboxui->Show(info);
  }
  int64_t Num() { return g.gm().popnumboxui->GetCurNum(); }
  uitest::Game g{platform::sys::SystemLanguage::Other};
  std::vector<int64_t> seen;
};

TEST_F(NumBoxTest, OpensWithTheNumberAndTheBounds) {
  EXPECT_EQ(g.h->TextOf("PopNumBoxUI/plane/input"), "20");
  EXPECT_EQ(g.h->TextOf("PopNumBoxUI/plane/min"), "(0)");
  EXPECT_EQ(g.h->TextOf("PopNumBoxUI/plane/max"), "(100)");
  EXPECT_FALSE(g.h->IsActive("PopNumBoxUI/plane/btnlist/1"));
  // Opening the box with a starting number does not count as a change, so the handler has not run.
  EXPECT_TRUE(seen.empty());
}

TEST_F(NumBoxTest, TypedNumbersAreKeptWithinTheBoundsAndJunkKeepsTheNumber) {
  struct Case {
    const char* typed;
    int64_t want;
  };
  // The field takes digits and a sign only; what is left that is no integer keeps the number.
  const Case cases[] = {
      {"37", 37}, {"-5", 0}, {"250", 100}, {"abc", 100}, {"", 100}, {"12x", 12}, {"99999999999999999999", 12},
      {"7", 7}};
  // The order matters, as each case starts from the number the one before left. "250" is cut to
  // 100, and "abc" and "" keep that 100; "12x" loses its x and gives 12, which the twenty nines,
  // too big for int64_t, leave in place.
  for (const Case& c : cases) {
    g.h->Type("PopNumBoxUI/plane/input", c.typed);
    EXPECT_EQ(Num(), c.want) << c.typed;
    EXPECT_EQ(g.h->TextOf("PopNumBoxUI/plane/input"), std::to_string(c.want)) << c.typed;
    EXPECT_EQ(g.h->Find("PopNumBoxUI/plane/slider")->GetComponent<platform::scene::Slider>()->Value(),
              static_cast<float>(c.want));
  }
  EXPECT_EQ(seen.back(), 7);
}

TEST_F(NumBoxTest, MovingTheSliderRewritesTheFieldAndReportsTheNumber) {
  g.h->SetSlider("PopNumBoxUI/plane/slider", 37);
  EXPECT_EQ(Num(), 37);
  EXPECT_EQ(g.h->TextOf("PopNumBoxUI/plane/input"), "37");
  // Exactly one report: rewriting the field after the slider moved must not call the handler a
  // second time.
  EXPECT_EQ(seen, (std::vector<int64_t>{37}));
}

}  // namespace
