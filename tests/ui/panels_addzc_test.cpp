// The ad top-up and speed-setting panels, opened from the main screen, with the scripted ads.
#include <string>

#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Toggle.h"
#include "tests/ui/panels_fixture.h"

namespace {

// Plays the top-up panel against scripted ads: a test opens the panel from the main screen, taps
// an offer, fires the video's outcome by hand, then reads the assets, daily counts and cool-downs.
// Offers are addressed by list index: 0 money, 1 reputation, 2 diamonds. A paid reward closes the
// panel, so a test that wants another offer opens it again first. The last test tours the speed
// panel and expects its video to leave money, diamonds and the speed-up time as they were.
class TopUp : public panelstest::Started {
 public:
  void Open() {
    ASSERT_TRUE(h->Tap("FuncUI//money/add"));
    ASSERT_TRUE(gm().addzcui->IsShowIng());
  }
  std::string Offer(int i) { return "AddZhiChanUI/plane/sellist/" + std::to_string(i); }
  // Presses an offer and watches the video to its end.
  void Watch(int i) {
    // The ad is reported as loaded before the tap, and the show count is compared around it, so a
    // tap that starts no video fails here and not later at a reward check.
    ASSERT_TRUE(h->Ads().FireLoadedAndCached());
    const std::size_t shows = h->Ads().Shows().size();
    ASSERT_TRUE(h->Tap(Offer(i)));
    ASSERT_EQ(h->Ads().Shows().size(), shows + 1);
    h->Ads().FireWatchedToTheEnd();
    h->Frames(2);
  }
};

TEST_F(TopUp, AmountsGrowWithTheStarRank) {
  struct Case {
    int32_t rank;
    const char* sw;
    const char* zs;
  };
  // The reputation column fits 2 + rank / 2 in whole numbers: rank 1 still gives 2, rank 22 gives
  // 13. Diamonds fit 5 + rank / 2 up to 16, which rank 22 reaches and rank 66 does not pass.
  const Case cases[] = {{0, "声望：x2", "钻石：x5"},
                        {1, "声望：x2", "钻石：x5"},
                        {10, "声望：x7", "钻石：x10"},
                        {22, "声望：x13", "钻石：x16"},
                        {66, "声望：x35", "钻石：x16"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    company().SetStarRank(c.rank);
    Open();
    EXPECT_EQ(h->TextOf(Offer(1) + "/Text"), c.sw);
    EXPECT_EQ(h->TextOf(Offer(2) + "/Text"), c.zs);
    ASSERT_TRUE(h->Tap("AddZhiChanUI/plane/close"));
    EXPECT_FALSE(gm().addzcui->IsShowIng());
  }
}

TEST_F(TopUp, MoneyOfferIsMinutesOfIncomeFixedWhileOpen) {
  Open();
  EXPECT_EQ(h->TextOf("AddZhiChanUI/plane/title"), "Zorvik补给中心");
  const int64_t i = produce().ReallySecondIncome();
  // Five minutes of income with a floor of 1000: an income of 3 gives 900 and is lifted to 1000,
  // an income of 7 gives 2100.
  const int64_t expect = std::max<int64_t>(1000, (5 * i * 60) / 50 * 50);
  EXPECT_EQ(h->TextOf(Offer(0) + "/Text"), "资金：x" + CommonData::SplitStr(std::to_string(expect)));
  EXPECT_EQ(h->TextOf(Offer(0) + "/tips"), "（可领取） (0/30)");
  // A higher rank while open changes the reputation offer at the next refresh, not the money.
  company().SetStarRank(10);
  // Just over a second passes, enough for the open panel to refresh its texts.
  h->Advance(1.1);
  EXPECT_EQ(h->TextOf(Offer(1) + "/Text"), "声望：x7");
  EXPECT_EQ(h->TextOf(Offer(0) + "/Text"), "资金：x" + CommonData::SplitStr(std::to_string(expect)));
  const int64_t money = company().GetMoney();
  Watch(0);
  EXPECT_EQ(company().GetMoney(), money + expect);
  EXPECT_EQ(Toast(), "资金：+" + CommonData::SplitStr(std::to_string(expect)));
}

TEST_F(TopUp, RewardStartsTheCoolDownWhichCountsDownOnScreen) {
  // From zero, the balance after the video is the reward itself.
  company().SetZhuanShi(0);
  Open();
  Watch(2);
  EXPECT_EQ(company().GetZhuanShi(), 5);
  EXPECT_EQ(company().GetZCAdsCount(ZiChanType::zs), 1);
  EXPECT_FALSE(gm().addzcui->IsShowIng());  // the reward closes the panel
  EXPECT_NEAR(cds().GetCd(TimeCDType::zhuanshi_ads), 150.0f, 0.5f);
  Open();
  EXPECT_EQ(h->TextOf(Offer(2) + "/tips"), "( 150秒后可在领取 ) (1/30)");
  h->Advance(2.05);
  EXPECT_EQ(h->TextOf(Offer(2) + "/tips"), "( 148秒后可在领取 ) (1/30)");
  // Pressing during the cool-down only toasts.
  const std::size_t shows = h->Ads().Shows().size();
  ASSERT_TRUE(h->Tap(Offer(2)));
  EXPECT_EQ(h->Ads().Shows().size(), shows);
  // The expected text is built from the live cool-down, so time spent on the tap cannot make it
  // stale.
  EXPECT_EQ(Toast(), FormatText("( {0}秒后可在领取 )", static_cast<int>(cds().GetCd(TimeCDType::zhuanshi_ads))));
  // Cool-downs of the three assets are their own: 120 s for money, 180 s for reputation.
  Watch(0);
  // The money reward has closed the panel, which the refused tap before it had left open.
  Open();
  Watch(1);
  EXPECT_NEAR(cds().GetCd(TimeCDType::money_ads), 120.0f, 0.5f);
  EXPECT_NEAR(cds().GetCd(TimeCDType::shengwang_ads), 180.0f, 0.5f);
}

TEST_F(TopUp, TheThirtiethRewardIsTheLastOfTheDay) {
  company().AddZCAdsCount(ZiChanType::sw, 29);
  const int64_t sw = company().GetSW();
  Open();
  EXPECT_EQ(h->TextOf(Offer(1) + "/tips"), "（可领取） (29/30)");
  Watch(1);
  EXPECT_EQ(company().GetSW(), sw + 2);
  // With the cool-down cleared, the daily cap is the one thing left that can block the offer, and
  // its text is shown.
  cds().SetCd(TimeCDType::shengwang_ads, 0);
  Open();
  EXPECT_EQ(h->TextOf(Offer(1) + "/tips"), "每日次数耗尽～明日再来吧 (30/30)");
  const std::size_t shows = h->Ads().Shows().size();
  ASSERT_TRUE(h->Tap(Offer(1)));
  EXPECT_EQ(h->Ads().Shows().size(), shows);
  EXPECT_EQ(Toast(), "每日次数耗尽～明日再来吧");
}

TEST_F(TopUp, AVideoThatDoesNotFinishGrantsNothing) {
  const int64_t money = company().GetMoney();
  Open();
  ASSERT_TRUE(h->Ads().FireLoadedAndCached());
  // Tapped directly because Watch would play the video to its end.
  ASSERT_TRUE(h->Tap(Offer(0)));
  h->Ads().FireShowFailed(3, "failed");
  h->Frames(2);
  EXPECT_EQ(company().GetMoney(), money);
  EXPECT_EQ(company().GetZCAdsCount(ZiChanType::money), 0);
  EXPECT_FLOAT_EQ(cds().GetCd(TimeCDType::money_ads), 0.0f);
  // A failed show books no count and no cool-down, and the panel stays open for another try.
  EXPECT_TRUE(gm().addzcui->IsShowIng());
}

TEST_F(TopUp, AVideoThatEndsPastTodaysCapPaysNothing) {
  // The thirtieth video of the day was had elsewhere while this one played.
  company().AddZCAdsCount(ZiChanType::zs, 29);
  company().SetZhuanShi(0);
  Open();
  ASSERT_TRUE(h->Ads().FireLoadedAndCached());
  ASSERT_TRUE(h->Tap(Offer(2)));
  // The tap was allowed at 29. This raises the count to 30 before the video ends, so the cap has
  // to be checked again when the reward is due.
  company().AddZCAdsCount(ZiChanType::zs, 1);
  h->Ads().FireWatchedToTheEnd();
  h->Frames(2);
  EXPECT_EQ(company().GetZhuanShi(), 0);
  // Still 30 and not 31: the refused reward is not counted either.
  EXPECT_EQ(company().GetZCAdsCount(ZiChanType::zs), 30);
  EXPECT_FLOAT_EQ(cds().GetCd(TimeCDType::zhuanshi_ads), 0.0f);
  EXPECT_EQ(Toast(), "每日次数耗尽～明日再来吧");
  EXPECT_TRUE(gm().addzcui->IsShowIng());
}

TEST_F(TopUp, SpeedPanelChangesNothing) {
  company().SetMoney(500);
  company().SetZhuanShi(7);
  ASSERT_TRUE(h->Tap("FuncUI//jiasu"));
  ASSERT_TRUE(gm().jiasuset->IsShowIng());
  EXPECT_EQ(h->TextOf("JiaSuSetUI/plane/title"), "游戏加速");
  EXPECT_EQ(h->TextOf("JiaSuSetUI/plane/putong"), "普通加速：无限制");
  EXPECT_EQ(h->TextOf("JiaSuSetUI/plane/playads/Text"), "超级加速：+900天");
  const char* labels[] = {"1倍速", "2倍速", "3倍速", "5倍速"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(h->TextOf("JiaSuSetUI/plane/jiasu/" + std::to_string(i) + "/tog/Label"), labels[i]);
  const float jiasu = company().jiasutime.GetShowValue();
  // Index 3 is the toggle labelled "5倍速"; it is chosen before the video so that the choice is
  // covered too.
  ASSERT_TRUE(h->SetToggle("JiaSuSetUI/plane/jiasu/3/tog", true));
  ASSERT_TRUE(h->Ads().FireLoadedAndCached());
  ASSERT_TRUE(h->Tap("JiaSuSetUI/plane/playads"));
  h->Ads().FireWatchedToTheEnd();
  h->Frames(2);
  EXPECT_EQ(company().GetMoney(), 500);
  EXPECT_EQ(company().GetZhuanShi(), 7);
  // Compared with the value read before the toggle and the video.
  EXPECT_FLOAT_EQ(company().jiasutime.GetShowValue(), jiasu);
  EXPECT_TRUE(gm().jiasuset->IsShowIng());
  ASSERT_TRUE(h->Tap("JiaSuSetUI/plane/sure"));
  EXPECT_FALSE(gm().jiasuset->IsShowIng());
}

}  // namespace
