// The star-rank panel, opened from the main screen.
#include <string>

#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Image.h"
#include "sim/PingJiTerms.h"
#include "tests/ui/panels_fixture.h"
#include "ui/PingJiUI.h"

namespace {

using platform::scene::Color;
using platform::scene::Image;

// Colour of a term or circle that is met, and below it the one for those still open. Color holds
// channels from 0 to 1, so bytes are divided by 255: 220 becomes about 0.863.
constexpr Color kReached{220 / 255.0f, 39 / 255.0f, 69 / 255.0f, 1.0f};
constexpr Color kOpen{136 / 255.0f, 140 / 255.0f, 150 / 255.0f, 1.0f};

// Compares with a tolerance because the channels are floats. It is far below one byte step (1/255,
// about 0.0039), so two different byte colours never count as equal.
bool Same(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

// Reads the scene nodes of the rank panel by path and compares them with the term rules. Cells and
// circles are numbered from 1 like the ranks, while the vector from Terms() starts at 0, so rank 4
// is Cell(4) but terms[3].
class RankPanel : public panelstest::Started {
 public:
  void Open() {
    ASSERT_TRUE(h->Tap("FuncUI//pingji"));
    ASSERT_TRUE(gm().pingjiui->IsShowIng());
  }
  std::string Cell(int r) { return "PingJiUI/plane/scroll/Viewport/Content/cells/cell" + std::to_string(r); }
  std::string Circle(int r) { return "PingJiUI/plane/scroll/Viewport/Content/line/lvl" + std::to_string(r); }
  Image* Img(const std::string& path) { return h->Find(path)->GetComponent<Image>(); }
  float BarHeight() { return h->Find("PingJiUI/plane/scroll/Viewport/Content/line/bar")->Height(); }
  // Asks the rules for a fresh list, so expected texts and counts do not come from the panel under
  // test.
  std::vector<PingJiTerms> Terms() {
    std::vector<PingJiTerms> t;
    PingJiTermRules::GetPingJiTermsList(t);
    return t;
  }
};

TEST_F(RankPanel, AtRankZeroOnlyTheNextRankShowsRewardsAndProgress) {
  Open();
  EXPECT_EQ(h->TextOf("PingJiUI/plane/curlvl"), "暂无等级");
  ASSERT_EQ(gm().pingjiui->Cells().size(), 66u);
  EXPECT_EQ(h->TextOf(Cell(1) + "/title"), "黑铁1星");
  // The bonuses of rank 1: arrival 5 %, queue 1 + 3, offline 10 + 60 min, bills 10 %, reward 5 %.
  EXPECT_EQ(h->TextOf(Cell(1) + "/finish"),
            "完成奖励：\n1.来客速度：+5% \n2.排队桌数：4桌\n3.离线时长：70分钟\n4.收益加成：10%\n5.总资金  ：+5%");
  auto terms = Terms();
  // From rank 0 the next rank is 1, the one cell whose terms are spelled out.
  EXPECT_EQ(h->TextOf(Cell(1) + "/term_0/text"), terms[0].pingjitermlist[0].GetDes());
  for (int r : {2, 30, 66}) {
    SCOPED_TRACE(r);
    EXPECT_FALSE(h->Find(Cell(r) + "/finishimg")->ActiveSelf());
    EXPECT_EQ(h->TextOf(Cell(r) + "/finish"), "尚未达成");
    // Ranks beyond the next one hide their terms behind a row of 48 dashes.
    EXPECT_EQ(h->TextOf(Cell(r) + "/term_0/text"), std::string(48, '-'));
    EXPECT_EQ(Img(Cell(r) + "/term_0")->SpritePath(), "ui/hollow-0");
    EXPECT_TRUE(Same(Img(Cell(r) + "/term_0")->GetColor(), kOpen));
  }
  for (int r : {1, 66}) {
    // The outer ring of an unreached circle is fully transparent; its inner dot stays visible in
    // grey.
    EXPECT_FLOAT_EQ(Img(Circle(r))->GetColor().a, 0.0f);
    EXPECT_TRUE(Same(Img(Circle(r) + "/shixin")->GetColor(), kOpen));
  }
  EXPECT_FLOAT_EQ(BarHeight(), 0.0f);
}

TEST_F(RankPanel, AtTheTopRankEveryRankIsReached) {
  company().SetStarRank(66);
  Open();
  EXPECT_EQ(h->TextOf("PingJiUI/plane/curlvl"), "宗师20星");
  for (int r : {1, 33, 66}) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(h->Find(Cell(r) + "/finishimg")->ActiveSelf());
    EXPECT_EQ(Img(Cell(r) + "/term_0")->SpritePath(), "ui/hollow-1");
    EXPECT_TRUE(Same(Img(Cell(r) + "/term_0")->GetColor(), kReached));
    EXPECT_FLOAT_EQ(Img(Circle(r))->GetColor().a, 0.5f);
    EXPECT_TRUE(Same(Img(Circle(r) + "/shixin")->GetColor(), kReached));
  }
  // The bar reaches the circle of rank 66, which sits level with its cell.
  float y66 = h->Find(Circle(66))->AnchoredPosition().y;
  // Positions below the top are negative. This also rules out a zero, with which the bar check
  // below would pass without a bar.
  EXPECT_LT(y66, 0.0f);
  EXPECT_FLOAT_EQ(y66, h->Find(Cell(66))->AnchoredPosition().y);
  EXPECT_FLOAT_EQ(BarHeight(), -y66);
}

TEST_F(RankPanel, TermsOfTheNextRankShowTheirOwnProgress) {
  company().SetStarRank(3);
  Open();
  auto terms = Terms();
  // A reference into terms, which must stay alive and unchanged while it is used.
  const auto& next = terms[3].pingjitermlist;  // rank 4
  bool sawMet = false, sawOpen = false;
  for (std::size_t j = 0; j < next.size(); ++j) {
    // The expected state comes from the panel's own check, so this loop tests how a term is
    // painted, not whether the rule is right.
    const bool met = PingJiUI::IsFinishPingJiTerm(next[j]);
    (met ? sawMet : sawOpen) = true;
    std::string row = Cell(4) + "/term_" + std::to_string(j);
    EXPECT_EQ(h->TextOf(row + "/text"), next[j].GetDes());
    EXPECT_EQ(Img(row)->SpritePath(), met ? "ui/hollow-1" : "ui/hollow-0");
    EXPECT_TRUE(Same(Img(row)->GetColor(), met ? kReached : kOpen));
  }
  // A new game meets some of rank 4's terms (its tables) and not others.
  EXPECT_TRUE(sawOpen);
  // Ranks already reached paint every term as met, whatever its current value.
  for (std::size_t j = 0; j < terms[2].pingjitermlist.size(); ++j)
    EXPECT_EQ(Img(Cell(3) + "/term_" + std::to_string(j))->SpritePath(), "ui/hollow-1");
  // The bar ends at the current rank's circle; terms already met for rank 4 do not lengthen it.
  EXPECT_FLOAT_EQ(BarHeight(), -h->Find(Circle(3))->AnchoredPosition().y);
  (void)sawMet;
}

TEST_F(RankPanel, CellsAreBuiltOnceAndSizedByTheirTerms) {
  Open();
  ASSERT_TRUE(h->Tap("PingJiUI/plane/back"));
  EXPECT_FALSE(gm().pingjiui->IsShowIng());
  Open();
  // Opening twice must not add a second set, which would give 132 cells.
  EXPECT_EQ(gm().pingjiui->Cells().size(), 66u);
  EXPECT_EQ(h->Find("PingJiUI/plane/scroll/Viewport/Content/cells")->ChildCount(), 66u);
  auto terms = Terms();
  for (int r = 1; r <= 66; ++r) {
    SCOPED_TRACE(r);
    const std::size_t n = terms[static_cast<std::size_t>(r - 1)].pingjitermlist.size();
    // 50 for each term plus 100 for the rest of the cell: three terms give 250.
    EXPECT_FLOAT_EQ(h->Find(Cell(r))->Height(), 50.0f * static_cast<float>(n) + 100.0f);
    // The last index exists and the one after it does not, which pins the exact number of rows. A
    // rank needs at least one term here, since n is unsigned and n - 1 would wrap at 0.
    EXPECT_TRUE(h->Exists(Cell(r) + "/term_" + std::to_string(n - 1)));
    EXPECT_FALSE(h->Exists(Cell(r) + "/term_" + std::to_string(n)));
  }
  EXPECT_EQ(terms[0].pingjitermlist.size(), 3u);
  EXPECT_FLOAT_EQ(h->Find(Cell(1))->Height(), 250.0f);
}

}  // namespace
