// A long game played through the player actions from star rank 0 to the top: at every rank
// everything the rank allows is unlocked, built and raised to its cap, the ad waits and the
// tap timers are set as the buttons set them, and the slot is saved, loaded by the next start
// and saved again. No load prints an error line, and every load saves back the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/TimeCdManager.h"
#include "core/common/CommonData.h"
#include "core/common/DataEnum.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceCatalog.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "staff/HouseManager.h"
#include "tests/support/GameDataFixture.h"

namespace {

using platform::sys::LogCapture;
using platform::sys::LogLevel;

// Everything the rank allows, through the actions the panels call.
void PlayTheRank(GameDataManager& d) {
  CompanyManager& c = *d.CompanyM();
  ProduceManager& p = *c.ProduceM();
  // The money and diamonds that bills, offline income and ads bring in meanwhile.
  c.SetMoney(4'000'000'000'000'000'000);
  c.SetZhuanShi(1'000'000'000);
  const int ends[][2] = {{0, EnumInt(CaiType::guodi_end)},
                         {1000, EnumInt(CaiType::zhanliao_end)},
                         {2000, EnumInt(CaiType::caiping_end)},
                         {3000, EnumInt(CaiType::yinliao_end)}};
  for (const auto& range : ends)
    for (int t = range[0]; t < range[1]; ++t) actions::UnlockCai(c, static_cast<CaiType>(t));
  for (const CaiBigType kind : {CaiBigType::guodi, CaiBigType::zhanliao, CaiBigType::caipin, CaiBigType::yinliao})
    while (actions::UpgradeAllCai(c, kind) > 0) {
    }
  while (actions::UpgradeAllRoomItems(c) > 0) {
  }
  for (int t = 0; t < EnumInt(ProductType::type_count); ++t) {
    const auto type = static_cast<ProductType>(t);
    if (actions::UnlockTable(c, std::make_shared<ProduceCellInfo>(type)) == ActionStatus::done)
      actions::FinishTableNow(c, *p.GetProduceInfo(type));
  }
  for (int t = 0; t < EnumInt(OtherProductType::type_count); ++t) {
    const auto type = static_cast<OtherProductType>(t);
    if (actions::UnlockBusiness(c, std::make_shared<OtherProductInfo>(type)) == ActionStatus::done)
      actions::FinishBusinessBuild(c, *p.GetOtherProduceInfo(type));
    if (OtherProductInfo* info = p.GetOtherProduceInfo(type))
      while (actions::UpgradeBusiness(c, *info) == ActionStatus::done) actions::FinishBusinessUpgrade(c, *info);
  }
  // The top-up buttons: an ad's wait starts with less than a second of the last one left.
  TimeCdManager& cds = *d.TimecdM();
  for (const auto& [asset, wait] :
       {std::pair{ZiChanType::money, TimeCDType::money_ads}, std::pair{ZiChanType::sw, TimeCDType::shengwang_ads},
        std::pair{ZiChanType::zs, TimeCDType::zhuanshi_ads}}) {
    cds.SetCd(wait, 0);
    cds.AddCd(wait, 0.9f);
    actions::AdTopUp(c, cds, asset, nullptr);  // refused once the day's cap is reached
  }
  // The tenfold button held at its limit by ads, and a tap just made.
  int32_t per = 0, limit = 0;
  CommonData::GetJinSHouZHiConfig(per, limit);
  cds.SetCd(TimeCDType::jinshouzhi_ads, limit * 60);
  cds.SetCd(TimeCDType::jinshouzhi_cd, 0);
  actions::TapJinShouZhi(c, cds);
  d.HouseM()->GeneralSellList();
}

TEST(LongGame, EveryRankSavedAndLoadedPrintsNoLineAndSavesBackTheSameBytes) {
  GameDataFixture game;
  const std::string path = platform::storage::DataFolder() + "/mavelo_0.xml";
  for (int rank = 0; rank <= CommonData::GetMaxStarRank(); ++rank) {
    SCOPED_TRACE("star rank " + std::to_string(rank));
    ASSERT_EQ(game.Data().CompanyM()->GetStarRank(), rank);
    PlayTheRank(game.Data());
    // The dishes stand at the rank's cap: the loads below see the largest levels play makes.
    EXPECT_EQ(game.Data().CompanyM()->ProduceM()->GetCaiLvl(CaiType::caipin_1),
              std::min(ProduceCatalog::GetCaiLvlReachable(CaiType::caipin_1), ProduceCatalog::GetCaiLvlLimit(rank)));
    ASSERT_TRUE(game.Data().SaveAllData(0));
    const std::string saved = platform::storage::ReadText(path).value_or("");

    game.Restart();
    LogCapture log;
    ASSERT_EQ(game.Data().OpenFile(0), 0);
    for (const auto& l : log.Lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
    EXPECT_EQ(game.Data().SaveFileText(), saved);
    // The rank-up box, taken once the rank's terms are met.
    if (rank < CommonData::GetMaxStarRank()) game.Data().CompanyM()->UpStarRank();
  }
}

}  // namespace
