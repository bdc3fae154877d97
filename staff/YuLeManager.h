#pragma once
// The trip counters per destination, the destination catalogue and the slot section
// "yulemanager".
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/CommonStruct.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"
#include "staff/YuLeCellInfo.h"

class YuLeManager : public IDataManager {
 public:
  YuLeManager();
  ~YuLeManager() override;

  // Trips made, by destination number.
  OrderedMap<int32_t, TempData> lvyouProcesslist;

  // The catalogue row of a destination; kinds outside 0..12 read the closing row.
  static YuLeConfigInfo GetYuLeTempInfo(YuLeType _id);
  static std::string GetYuLeName(YuLeType type);

  int32_t GetLvYouProcess(YuLeType type) const;
  void AddLvYouProcess(YuLeType type, int64_t v);
  std::shared_ptr<YuLeCellInfo> CreateYuleCellinfo(YuLeType yuleid) const;
  // Appends one new item per destination 0..12.
  void GetTaskList(CellItemList& datelist) const;
  void Reset();
  void DailySettlement(const TimeInfo& curtime);

  void Init() override;
  std::string FileKey() const override;
  std::string Save() const override;
  void Open(const XmlElement& dateElm) override;
};
