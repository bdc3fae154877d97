// Rich-text colour runs and line breaking over the fixed-metrics measurer, and the Text widget
// drawn through the null renderer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/NullRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/text/RichText.h"
#include "platform/text/TextMeasurer.h"
#include "platform/text/Utf8.h"
#include "support/SceneDriver.h"

using namespace platform::text;
using platform::scene::Color;

namespace {

const Color kRed = Color::FromRgba32(0xFF0000FF);
const Color kGreen = Color::FromRgba32(0x008000FF);
const Color kPink = Color::FromRgba32(0xDE3163FF);

TEST(RichText, ColourTagsMakeRunsAndBrokenTagsStayLiteral) {
  struct Case {
    const char* what;
    std::string source;
    std::vector<StyledRun> runs;
  };
  const std::vector<Case> cases = {
      {"plain", "确  定", {{"确  定", std::nullopt}}},
      {"named", "<color=red>资金不足！</color>", {{"资金不足！", kRed}}},
      {"hex with alpha inside text",
       "{0} <color=#DE3163FF>+5</color> 元",
       {{"{0} ", std::nullopt}, {"+5", kPink}, {" 元", std::nullopt}}},
      {"six-digit hex", "<color=#FF0000>a</color>", {{"a", kRed}}},
      {"nested", "<color=red>a<color=green>b</color>c</color>", {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
      {"across a line break", "<color=red>一\n二</color>", {{"一\n二", kRed}}},
      {"unknown colour name", "<color=blurple>x</color>", {{"<color=blurple>x</color>", std::nullopt}}},
      {"never closed", "<color=red>x", {{"<color=red>x", std::nullopt}}},
      {"stray close", "x</color>", {{"x</color>", std::nullopt}}},
      {"other tags", "<b>粗</b><size=40>大</size>", {{"<b>粗</b><size=40>大</size>", std::nullopt}}},
      {"broken hex", "<color=#12345>x</color>", {{"<color=#12345>x</color>", std::nullopt}}},
      {"lone angle brackets", "1 < 2 > 0", {{"1 < 2 > 0", std::nullopt}}},
      {"one close for two opens",
       "<color=red>a<color=green>b</color>",
       {{"<color=red>a", std::nullopt}, {"b", kGreen}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseRichText(c.source), c.runs);
  }
}

TEST(RichText, RichTextOffShowsTagsLiterally) {
  const std::string name = "<color=red>老王</color>";
  EXPECT_EQ(ParseRichText(name, false), (std::vector<StyledRun>{{name, std::nullopt}}));
  EXPECT_EQ(PlainText(name, false), name);
  EXPECT_EQ(PlainText(name, true), "老王");
}

TEST(RichText, Utf8DecodingSurvivesBadBytes) {
  EXPECT_EQ(CodePointCount("火锅abc"), 5u);
  auto cps = DecodeUtf8(std::string("a\xE4\xB8") + "b");  // cut-off sequence
  ASSERT_EQ(cps.size(), 4u);
  EXPECT_EQ(cps[1], 0xFFFDu);
  EXPECT_EQ(cps.back(), U'b');
}

// A text, the width it is laid out at (size 10, every code point 10 wide) and the lines it makes.
struct BreakCase {
  const char* what;
  std::string source;
  float width;
  std::vector<std::string> lines;
};
void ExpectLines(const std::vector<BreakCase>& cases) {
  FixedMeasurer m(1.0f, 1.25f);
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LayoutText(c.source, true, 10, c.width, m).LineTexts(), c.lines);
  }
}

TEST(LineBreaking, CjkLatinBlanksAndPunctuation) {
  ExpectLines({
      {"fits", "确  定", 100, {"确  定"}},
      {"CJK by character", "一二三四五六七", 30, {"一二三", "四五六", "七"}},
      {"comma never starts a line", "一二三，四五", 30, {"一二", "三，四", "五"}},
      {"two closing marks", "一二三。」四", 30, {"一二", "三。」", "四"}},
      {"opening bracket stays with what follows", "一二「三四", 30, {"一二", "「三四"}},
      {"Latin by word", "hot pot shop", 70, {"hot pot ", "shop"}},
      {"long word split by character", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"explicit breaks", "第一行\n\n第三行", 100, {"第一行", "", "第三行"}},
      {"blanks kept inside a line", "a   b", 100, {"a   b"}},
      {"an amount is one word", "资金: ¥1,250 元", 80, {"资金: ", "¥1,250 元"}},
      {"no wrapping", "一二三四五六七", 0, {"一二三四五六七"}},
      {"empty", "", 100, {""}},
  });
}

// A number never breaks: bills break at the "+" between amounts, a price with its counting
// units moves to the next line whole, and a number wider than the whole line runs on rather
// than being cut (a long word around it still breaks beside it).
TEST(LineBreaking, NumbersStayWhole) {
  ExpectLines({
      {"bill at its +", "¥17,147+¥113,170+¥5,186,796", 210, {"¥17,147+¥113,170+", "¥5,186,796"}},
      {"bill, one amount a line", "¥17,147+¥113,170+¥5,186,796", 100, {"¥17,147+", "¥113,170+", "¥5,186,796"}},
      {"counting units stay with the digits", "花费: ¥1,163.442十万亿", 160, {"花费: ", "¥1,163.442十万亿"}},
      {"a unit word alone still breaks", "一百万个人", 30, {"一百万", "个人"}},
      {"reputation limit", "修建限制：声望38888+", 100, {"修建限制：声望", "38888+"}},
      {"too long for any line: runs on", "¥5,186,796", 40, {"¥5,186,796"}},
      {"a word breaks before the number", "abcd12345678", 60, {"abcd", "12345678"}},
      {"and after it", "12345678abcd", 60, {"12345678", "abcd"}},
      {"coloured digits are one number", "¥5,1<color=red>86,796</color>", 40, {"¥5,186,796"}},
  });
}

TEST(LineBreaking, ColourRunsSplitAcrossLinesKeepTheirColour) {
  FixedMeasurer m(1.0f, 1.25f);
  TextLayout lay = LayoutText("<color=red>是否决定删除「1」号存档？\n（该操作不可逆）</color>完", true, 10, 60, m);
  ASSERT_GE(lay.lines.size(), 3u);
  for (const Line& l : lay.lines)
    for (const LineRun& r : l.runs)
      if (r.text != "完") {
        ASSERT_TRUE(r.color.has_value()) << r.text;
        EXPECT_EQ(*r.color, kRed);
      }
  const Line& last = lay.lines.back();
  ASSERT_EQ(last.runs.back().text, "完");
  EXPECT_FALSE(last.runs.back().color.has_value());
  EXPECT_FLOAT_EQ(last.runs.back().x, last.width - 10);
  EXPECT_FLOAT_EQ(lay.lineHeight, 12.5f);
  EXPECT_FLOAT_EQ(lay.Height(), 12.5f * lay.lines.size());
}

TEST(TextWidget, DrawsRunsAlignedWithTheirColoursAndReportsPreferredHeight) {
  platform::scene::Scene scene(1080, 1920);
  platform::render::NullRenderer r(540, 960);  // half-size output: pixels are half canvas units
  platform::text::SetCurrentMeasurer(&r.Measurer());
  auto* n = scene.Root()->CreateChild("t");
  n->SetAnchors({0, 0}, {0, 0});
  n->SetPivot({0, 0});
  n->SetAnchoredPosition({100, 1000});
  n->SetSizeDelta({200, 100});
  auto* t = n->AddComponent<platform::scene::Text>();
  t->SetFontSize(40);  // 5 per line
  t->SetColor(Color::White());
  t->SetAlignment(platform::scene::TextAnchor::UpperCenter);
  t->SetText("余额<color=red>不足</color>");
  EXPECT_FLOAT_EQ(t->PreferredHeight(), 50);
  scene.Draw(r);
  auto texts = r.DrawnTexts();
  ASSERT_EQ(texts, (std::vector<std::string>{"余额", "不足"}));
  const auto& cmds = r.Commands();
  // Centred: the 160-wide line starts 20 in; top of the rect is at canvas y 1100.
  EXPECT_FLOAT_EQ(cmds[0].dst.x, (100 + 20) * 0.5f);
  EXPECT_FLOAT_EQ(cmds[0].dst.y, (1920 - 1100) * 0.5f);
  EXPECT_FLOAT_EQ(cmds[0].fontSize, 20);
  EXPECT_EQ(cmds[1].color, (platform::render::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(cmds[0].color, (platform::render::Rgba8{255, 255, 255, 255}));
  // Rich text off for player-typed text.
  t->SetRichText(false);
  EXPECT_EQ(t->PlainText(), "余额<color=red>不足</color>");
  EXPECT_GT(t->PreferredHeight(), 50);
  platform::text::SetCurrentMeasurer(nullptr);
}

// A shade that swaps red and blue and keeps the widget's alpha, to see who drew with it.
Color SwapRedBlue(Color tagged, Color widget) { return Color{tagged.b, tagged.g, tagged.r, widget.a}; }

TEST(TextWidget, TheRunShadeIsASettingOfTheTextsScene) {
  platform::scene::Scene shaded(1080, 1920), plain(1080, 1920);
  shaded.SetRunShade(&SwapRedBlue);
  platform::render::NullRenderer r(1080, 1920);
  platform::text::SetCurrentMeasurer(&r.Measurer());
  auto tagged = [](platform::scene::Node* parent) {
    auto* n = parent->CreateChild("t");
    n->SetSizeDelta({400, 100});
    auto* t = n->AddComponent<platform::scene::Text>();
    t->SetColor(Color{1, 1, 1, 0.5f});
    t->SetText("<color=red>不足</color>");
    return t;
  };
  platform::scene::Text* inShaded = tagged(shaded.Root());
  platform::scene::Text* inPlain = tagged(plain.Root());
  platform::scene::Node loose("loose");
  platform::scene::Text* outside = tagged(&loose);
  const platform::text::LineRun run = inShaded->Layout().lines.at(0).runs.at(0);
  ASSERT_TRUE(run.color.has_value());
  EXPECT_EQ(inShaded->RunColor(run), (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(inPlain->RunColor(run), (Color{1, 0, 0, 1}));
  EXPECT_EQ(outside->RunColor(run), (Color{1, 0, 0, 1}));
  shaded.Draw(r);
  ASSERT_EQ(r.Commands().size(), 1u);
  EXPECT_EQ(r.Commands()[0].color, (platform::render::Rgba8{0, 0, 255, 128}));
  // Taken off the scene, the shade goes with it.
  shaded.SetRunShade(nullptr);
  EXPECT_EQ(inShaded->RunColor(run), (Color{1, 0, 0, 1}));
  platform::text::SetCurrentMeasurer(nullptr);
}

}  // namespace

// A name too long for its line ends in "…" where it is cut, colours kept; one that fits, a
// wrapping text and a text without the ellipsis are left whole.
TEST(TextWidget, EllipsisCutsOnlyWhatDoesNotFit) {
  platform::text::FixedMeasurer fixed;  // every code point 1 x the font size
  platform::text::SetCurrentMeasurer(&fixed);
  platform::scene::Scene scene(1080, 1920);
  auto* n = scene.Root()->CreateChild("name");
  n->SetSizeDelta({200, 60});
  auto* t = n->AddComponent<platform::scene::Text>();
  t->SetFontSize(40);
  t->SetWrap(false);
  struct Case {
    const char* name;
    const char* text;
    bool ellipsis;
    bool wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"fits", "蜀香阁火锅", true, false, {"蜀香阁火锅"}},
      {"one too many", "蜀香阁火锅店", true, false, {"蜀香阁火…"}},
      {"much too long", "蜀香阁麻辣火锅老字号连锁总店", true, false, {"蜀香阁麻…"}},
      {"latin", "abcdefghij", true, false, {"abcd…"}},
      {"ellipsis off", "蜀香阁火锅店", false, false, {"蜀香阁火锅店"}},
      {"wrapping", "蜀香阁火锅店", true, true, {"蜀香阁火锅", "店"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t->SetEllipsis(c.ellipsis);
    t->SetWrap(c.wrap);
    t->SetText(c.text);
    EXPECT_EQ(t->Layout().LineTexts(), c.lines);
    if (c.ellipsis && !c.wrap) {
      EXPECT_LE(t->Layout().Width(), 200.0f);
    }
  }
  t->SetWrap(false);
  t->SetEllipsis(true);
  t->SetText("<color=red>蜀香阁</color>火锅店");
  auto lay = t->Layout();
  ASSERT_EQ(lay.lines.size(), 1u);
  EXPECT_EQ(lay.lines[0].Text(), "蜀香阁火…");
  EXPECT_EQ(lay.lines[0].runs.front().color, Color::FromRgba32(0xFF0000FF));
  EXPECT_FALSE(lay.lines[0].runs.back().color.has_value());
  platform::text::SetCurrentMeasurer(nullptr);
}

namespace {

// Counts the characters it is asked to measure, measuring as the fixed metrics do.
class CountingMeasurer : public platform::text::TextMeasurer {
 public:
  float MeasureWidth(std::string_view utf8, float fontSize) override {
    measured += platform::text::CodePointCount(utf8);
    return fixed_.MeasureWidth(utf8, fontSize);
  }
  float LineHeight(float fontSize) override { return fixed_.LineHeight(fontSize); }
  std::size_t measured = 0;

 private:
  platform::text::FixedMeasurer fixed_;
};

std::string Repeat(const std::string& unit, std::size_t n) {
  std::string s;
  s.reserve(unit.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += unit;
  return s;
}

}  // namespace

// A name far longer than its line (an edited save, a pasted text) is cut by measuring about what
// it keeps, and the cut is kept while nothing changes: drawing it frame after frame measures
// nothing again. Each case is a text of `length` characters; the first two cut mid-run.
TEST(TextWidget, AVeryLongNameIsCutCheaplyAndOnce) {
  kvtest::SceneDriver d;
  CountingMeasurer counting;
  platform::text::SetCurrentMeasurer(&counting);
  auto* n = d.Root()->CreateChild("name");
  n->SetSizeDelta({400, 60});
  auto* t = n->AddComponent<platform::scene::Text>();
  t->SetFontSize(40);
  t->SetWrap(false);
  t->SetEllipsis(true);
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"2,000 characters", Repeat("火", 2000), Repeat("火", 9) + "…"},
      {"200,000 characters", Repeat("锅", 200000), Repeat("锅", 9) + "…"},
      {"a long coloured run after a short one", "<color=red>蜀香</color>" + Repeat("阁", 5000),
       "蜀香" + Repeat("阁", 7) + "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t->SetText(c.text);
    d.Frames(1);
    const std::size_t length = platform::text::CodePointCount(t->PlainText());
    counting.measured = 0;
    ASSERT_EQ(t->Layout().LineTexts(), std::vector<std::string>{c.shown});
    // The line was laid out at the first frame; the cut costs a few times the kept part.
    EXPECT_LT(counting.measured, 200u) << "of " << length;
    counting.measured = 0;
    for (int i = 0; i < 10; ++i) {
      d.Frames(1);
      (void)t->Layout();
    }
    EXPECT_EQ(counting.measured, 0u);
  }
  // A new width cuts again from the kept full line.
  n->SetSizeDelta({200, 60});
  counting.measured = 0;
  EXPECT_EQ(t->Layout().LineTexts(), std::vector<std::string>{"蜀香阁阁…"});
  EXPECT_LT(counting.measured, 200u);
  platform::text::SetCurrentMeasurer(nullptr);
}
