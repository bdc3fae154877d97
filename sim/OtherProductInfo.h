#pragma once
// One other business (card room, KTV, ...): unlocked once with money, then built over real
// seconds; once built it adds initrate + level percent to every bill. Levels rise through
// timed level-ups on real seconds. The production manager owns the businesses the player
// holds, advances them every tick and saves them as `otherproductinfo` items.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "core/common/KeyedItems.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"
#include "sim/CatalogRows.h"

class OtherProductInfo : public CellDataInfo {
 public:
  OtherProductInfo() = default;
  explicit OtherProductInfo(::OtherProductType type) : OtherProductType(type) {}

  // Timers at or above this many seconds count as running.
  static constexpr float kRunningThreshold = 0.001f;
  // Level-up remainders at or above this many seconds show as at least one second.
  static constexpr float kShownThreshold = 0.01f;
  // Highest level a business can reach.
  static constexpr int32_t kMaxLevel = 1000;

  // Which business.
  ::OtherProductType OtherProductType = ::OtherProductType::qipai;
  // Owned; true for every business the manager holds.
  bool IsUnLock = false;
  // Current level: 1 at unlock, 0 while not owned.
  TempData level;
  // Remaining build time, real seconds.
  TempDataF expendtime;
  // Remaining time of the running level-up, real seconds; 0 when none runs.
  TempDataF uplvltime;

  void Init();
  // Owned at level 1.
  void UnLockEvent();
  int32_t GetLevel() const;
  // Owned and fewer than one whole second of building left; a level-up does not stop use.
  bool IsCanUse() const;
  // Remaining build seconds, truncated.
  int32_t GetExpendTime() const;
  int64_t UnLockCost() const;
  OtherProductConfiginfo GetConfiginfo() const;
  // Money for the next level.
  int64_t GetUpLvlCost() const;
  // initrate + level, percent.
  int32_t GetAddRate() const;
  // Starts the build: the row's unlocktime seconds.
  void BeginExpend();
  void FinishExpend();
  // Starts a level-up of unlocktime / 20 + level x 60 seconds. A level-up that is still
  // running (a remainder of 0.001 s or more) has been paid for: its level is granted first,
  // so that no paid level is ever dropped.
  void BeginUpLvl();
  // Ends the level-up at once: timer 0 and one level more.
  void FinishUpLvl();
  // A level-up is running: a remainder of 0.001 s or more is left.
  bool IsUpLvling() const;
  // Remaining level-up time in whole seconds: a remainder of 0.01 s or more shows at least 1,
  // a smaller one 0. A level-up started over such a remainder grants its level first.
  int32_t GetUpLvlTime() const;
  // One tick on real seconds; `updatetime` (game seconds) plays no part.
  void DailySettlement(float updatetime, float realtime);
  std::string GetName() const override;
  // "sheshi/" + the row's icon.
  std::string GetIcon() const;
  int32_t GetUnLockLvl() const;

  std::string FileKey() const { return "otherproductinfo"; }
  std::string Save() const;
  // Reads one item. Returns false (with a diagnostic line) when the item is unusable: no
  // type, a type outside the catalogue, a level outside 0..1000 or a number that does not
  // parse. The caller drops such an item; its type is then `type_count`.
  // The level is held to the cap of the top star rank.
  bool Open(const XmlElement& dateElm);
  // The same with the level held to `levelCap`, the highest level of the holder's star rank; a
  // level-up running at that level is dropped (it would end past it).
  bool Open(const XmlElement& dateElm, int32_t levelCap);

  // Reads the items of a business list element into `list`, keyed by type in file order.
  // Unusable items are skipped; of two items with the same type the first is kept. Levels are
  // held to `levelCap` as Open does.
  // Ptr is a smart pointer to OtherProductInfo (unique or shared).
  template <class Ptr>
  static void OpenList(const XmlElement& listElm, OrderedMap<::OtherProductType, Ptr>& list, int32_t levelCap) {
    OpenKeyedItems<OtherProductInfo>(
        listElm, list, [](const OtherProductInfo& info) { return info.OtherProductType; }, &LogDuplicate, levelCap);
  }
  template <class Ptr>
  static void OpenList(const XmlElement& listElm, OrderedMap<::OtherProductType, Ptr>& list) {
    OpenList(listElm, list, TopLevelCap());
  }

 private:
  static int32_t TopLevelCap();
  bool ReadAttributes(const XmlElement& dateElm, int32_t levelCap);
  static void LogDuplicate(::OtherProductType type);
};
