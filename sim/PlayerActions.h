#pragma once
// The player's actions on the restaurant: each one checks what the state allows, pays, applies
// the change with its task counts, and answers how it went. Panels call these and only show the
// answer (the toast, a redraw); the rule of an action lives here once.
//
// A refused action changes nothing. The upgrade rule is the one the buttons are drawn with
// (UpLvlRule), tested again on the level the item has at the time of the call.
#include <cstdint>
#include <memory>

#include "core/common/DataEnum.h"

class CompanyManager;
class ProduceCellInfo;
class OtherProductInfo;
class ZSProductcellinfo;
class FenDianCellInfo;
class TaskInfo;
class TimeCdManager;

enum class ActionStatus : int32_t {
  done = 0,
  not_enough_money,
  not_enough_diamonds,
  not_enough_reputation,
  rank_too_low,  // the star rank caps the level, or is below the unlock rank
  at_cap,        // the highest level, or today's count used up
  locked,        // not unlocked (or not built) yet
  not_now,       // the state does not allow it: already done, nothing running, cooling down
};

namespace actions {

// The upgrade-button rule: full level first, then the rank cap, then the money.
UpLvlState UpLvlRule(int32_t level, int32_t maxlvl, int32_t cap, int64_t money, int64_t cost);
// The status a refused upgrade of that rule gives (done for canuplvl).
ActionStatus StatusOf(UpLvlState state);

// ---- Dishes, broths, sauces and drinks
UpLvlState CaiUpLvlState(const CompanyManager& c, CaiType type, int32_t level);
// Unlocks at level 1 and counts the unlock task of the dish's kind.
ActionStatus UnlockCai(CompanyManager& c, CaiType type);
ActionStatus UpgradeCai(CompanyManager& c, CaiType type);
// Every unlocked item of the kind whose upgrade the rule allows, in list order, each on the
// money left by the ones before; the number upgraded.
int32_t UpgradeAllCai(CompanyManager& c, CaiBigType kind);

// ---- Room items
inline constexpr int32_t kRoomItemMaxLevel = 1000;
UpLvlState RoomItemUpLvlState(const CompanyManager& c, ProductItemType type, int32_t level);
ActionStatus UpgradeRoomItem(CompanyManager& c, ProductItemType type);
int32_t UpgradeAllRoomItems(CompanyManager& c);

// ---- Dining tables
// Diamonds to finish a table being built with `seconds` whole seconds left (at least 1).
int32_t TableFinishNowCost(int32_t seconds);
// Starts building the table (or owns it at once when it has no build time).
ActionStatus UnlockTable(CompanyManager& c, const std::shared_ptr<ProduceCellInfo>& table);
ActionStatus FinishTableNow(CompanyManager& c, ProduceCellInfo& table);
// The bill of a table waiting at checkout, paid in; `paid` gets the amount.
ActionStatus CheckOutTable(CompanyManager& c, ProduceCellInfo& table, int64_t* paid);

// ---- Other businesses
UpLvlState BusinessUpLvlState(const CompanyManager& c, const OtherProductInfo& info);
ActionStatus UnlockBusiness(CompanyManager& c, const std::shared_ptr<OtherProductInfo>& info);
ActionStatus FinishBusinessBuild(CompanyManager& c, OtherProductInfo& info);
// Starts the timed upgrade.
ActionStatus UpgradeBusiness(CompanyManager& c, OtherProductInfo& info);
ActionStatus FinishBusinessUpgrade(CompanyManager& c, OtherProductInfo& info);

// ---- Diamond items
// A one-off item pays out its offline income of addrate minutes into `gained`.
ActionStatus BuyZSProduct(CompanyManager& c, const std::shared_ptr<ZSProductcellinfo>& info, int64_t* gained);

// ---- Branch stores
// What building would answer now, without paying (the confirmation box opens on done): a store
// open or being built first, then the star rank it needs, the reputation and the money.
ActionStatus CanBuildFenDian(const CompanyManager& c, const FenDianCellInfo& store);
ActionStatus BuildFenDian(CompanyManager& c, const FenDianCellInfo& store);
ActionStatus FinishFenDianNow(CompanyManager& c, const FenDianCellInfo& store);

// ---- Tasks
ActionStatus ClaimTask(TaskInfo& task);

// ---- Top-ups
// The money one top-up video is worth at the company's rank and income now: (2r + 5) minutes of
// income, cut down to a multiple of 50r + 50, at least 1,000.
int64_t AdTopUpMoneyNow(const CompanyManager& c);
// Makes the top-up offers (the top-up panel opens): fixes the money of a video at
// AdTopUpMoneyNow until the next offer, so a video pays the amount offered.
void OfferAdTopUps(CompanyManager& c);
// What one video of the asset pays: the money offered, reputation r / 2 + 2, diamonds
// min(r / 2 + 5, 16); 1 of any asset at a rank outside 0..66.
int64_t AdTopUpAmount(const CompanyManager& c, ZiChanType type);
// The asset's cool-down in whole seconds left.
int AdTopUpCdLeft(const TimeCdManager& cds, ZiChanType type);
// Starts the asset's cool-down after a video: 120 s for money, 180 s reputation, 150 s diamonds.
void StartAdTopUpCd(TimeCdManager& cds, ZiChanType type);
// Today's ad count (at_cap), then the cool-down (not_now).
ActionStatus CanAdTopUp(const CompanyManager& c, const TimeCdManager& cds, ZiChanType type);
// A watched video: credits AdTopUpAmount of the asset (into `gained`), counts today's ad and
// starts the cool-down, when CanAdTopUp allows it.
ActionStatus AdTopUp(CompanyManager& c, TimeCdManager& cds, ZiChanType type, int64_t* gained);

// ---- The main screen's ad offers
// A watched double-speed video: 30 minutes more (the company caps the time held).
ActionStatus AdSpeedUp(CompanyManager& c);
// A watched tap-bonus video: an hour more of the tenfold tap, at most four hours held.
ActionStatus AdTapBonus(TimeCdManager& cds);

// ---- The coin tap
inline constexpr int32_t kJinShouZhiRate = 10;
// One tap's money without the bonus: (star rank + 1)^2 x 10.
int32_t JinShouZhiMoney(const CompanyManager& c);
// One tap's money now: tenfold while the tap bonus runs.
int32_t JinShouZhiTapMoney(const CompanyManager& c, const TimeCdManager& cds);
// The coin tap of the main screen: JinShouZhiTapMoney while its cool-down is over, which it
// starts again (1 s); counts both tap tasks.
ActionStatus TapJinShouZhi(CompanyManager& c, TimeCdManager& cds);

// ---- Company name
inline constexpr int32_t kRenameDiamonds = 5;
// A changed name, which costs kRenameDiamonds when the rename is a paid one (`costs`); counts
// the rename task.
ActionStatus PayRename(CompanyManager& c, bool costs);

}  // namespace actions
