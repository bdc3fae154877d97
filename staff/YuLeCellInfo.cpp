/*
 * A list item that stores only its destination: name, days and price are looked up in the
 * catalogue on each call, and the trip count comes from the leisure manager.
 */
#include "staff/YuLeCellInfo.h"

#include "staff/StaffEnv.h"
#include "staff/YuLeManager.h"

YuLeCellInfo::YuLeCellInfo() = default;

// The leading :: is needed because the member YuLeType hides the enum of that name inside the
// class.
YuLeCellInfo::YuLeCellInfo(::YuLeType type) : YuLeType(type) {}

std::string YuLeCellInfo::GetName() const { return YuLeManager::GetYuLeName(YuLeType); }

int32_t YuLeCellInfo::GetTime() const { return GetYuLeTempInfo().time; }

int64_t YuLeCellInfo::GetPerPrice() const { return GetYuLeTempInfo().cost; }

int32_t YuLeCellInfo::GetCount() const {
  YuLeManager* m = StaffEnv::YuLe();
  return m ? m->GetLvYouProcess(YuLeType) : 0;
}

YuLeConfigInfo YuLeCellInfo::GetYuLeTempInfo() const { return YuLeManager::GetYuLeTempInfo(YuLeType); }
