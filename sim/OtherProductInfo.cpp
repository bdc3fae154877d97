/*
 * Keeps the state of one other business: whether it is owned, its level, and two countdowns in
 * real seconds, one for building and one for a level-up. The Begin methods start a countdown,
 * DailySettlement runs it down, and the Finish methods end it at once. Building comes first, and
 * the level-up countdown stands still until it is over. Prices, rates and durations are looked up
 * in the catalogue by type and level. Open restores a saved item and marks its type as type_count
 * when the item cannot be used.
 */
#include "sim/OtherProductInfo.h"

#include <algorithm>

#include "core/common/FloatText.h"
#include "core/common/LoadCheck.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "sim/ProduceCatalog.h"

void OtherProductInfo::Init() { IsUnLock = false; }

// Does not start the build; BeginExpend sets that timer separately, and until it does the business
// counts as built.
void OtherProductInfo::UnLockEvent() {
  IsUnLock = true;
  level.SetValue(1);
}

int32_t OtherProductInfo::GetLevel() const { return static_cast<int32_t>(level.GetShowValue()); }

// Uses the truncated time, so with 0.9 s of building left the business is already usable although
// DailySettlement is still counting.
bool OtherProductInfo::IsCanUse() const { return IsUnLock && GetExpendTime() <= 0; }

int32_t OtherProductInfo::GetExpendTime() const { return TruncToInt32(expendtime.GetShowValue()); }

int64_t OtherProductInfo::UnLockCost() const { return GetConfiginfo().unlockmoney; }

OtherProductConfiginfo OtherProductInfo::GetConfiginfo() const {
  return ProduceCatalog::GetOtherProductConfigInfo(OtherProductType);
}

int64_t OtherProductInfo::GetUpLvlCost() const {
  return ProduceCatalog::GetUpLvlOtherProductCost(OtherProductType, GetLevel());
}

int32_t OtherProductInfo::GetAddRate() const {
  return ProduceCatalog::GetOtherProductAddRate(OtherProductType, GetLevel());
}

void OtherProductInfo::BeginExpend() { expendtime.SetValue(static_cast<float>(GetConfiginfo().unlocktime)); }

void OtherProductInfo::FinishExpend() { expendtime.SetValue(0.0f); }

void OtherProductInfo::BeginUpLvl() {
  if (IsUpLvling()) {
    // The running level-up was paid for: grant it before the new one starts.
    level.AddValue(1);
    platform::sys::Log(FormatText("{0}---升级完成！", GetName()));
  }
  // Read after the grant above, so the new duration uses the raised level. With an unlocktime of
  // 600 and level 3 it is 600 / 20 + 3 * 60 = 210 seconds.
  const int32_t lvl = GetLevel();
  // 32-bit integer arithmetic; the level is kept within 0..1000, so nothing overflows.
  const int32_t seconds = GetConfiginfo().unlocktime / 20 + lvl * 60;
  uplvltime.SetValue(static_cast<float>(seconds));
}

// Grants the level without testing that a level-up is running, so the caller must check first, as
// FinishBusinessUpgrade does.
void OtherProductInfo::FinishUpLvl() {
  uplvltime.SetValue(0.0f);
  level.AddValue(1);
}

bool OtherProductInfo::IsUpLvling() const { return uplvltime.GetShowValue() >= kRunningThreshold; }

int32_t OtherProductInfo::GetUpLvlTime() const {
  // Examples: 7.9 s shows as 7, 0.4 s is raised to 1, and 0.005 s shows as 0.
  float t = uplvltime.GetShowValue();
  // A last fraction of a second shows as 0 and the panel offers the next level-up; starting
  // it grants the pending level (BeginUpLvl), so nothing paid for is lost.
  if (t >= kShownThreshold) t = std::max(t, 1.0f);
  return TruncToInt32(t);
}

void OtherProductInfo::DailySettlement(float /*updatetime*/, float realtime) {
  const float build = expendtime.GetShowValue();
  if (build >= kRunningThreshold) {
    // Time beyond the end of the build is not passed on to the level-up: a tick of 5 s with 2 s
    // left just ends the build.
    const float left = std::max(build - realtime, 0.0f);
    expendtime.SetValue(left);
    if (left <= kRunningThreshold) {
      platform::sys::Log(FormatText("{0}---修建完成！", GetName()));
    }
    // While building, the level-up timer does not run.
    return;
  }
  const float up = uplvltime.GetShowValue();
  if (up < kRunningThreshold) return;
  const float left = std::max(up - realtime, 0.0f);
  // The timer is cleared in the same step that grants the level, so one level-up gives one level.
  // A remainder of up to 0.001 s counts as finished, which matches IsUpLvling.
  if (left <= kRunningThreshold) {
    uplvltime.SetValue(0.0f);
    level.AddValue(1);
    platform::sys::Log(FormatText("{0}---升级完成！", GetName()));
  } else {
    uplvltime.SetValue(left);
  }
}

std::string OtherProductInfo::GetName() const { return GetConfiginfo().namestr; }

std::string OtherProductInfo::GetIcon() const { return "sheshi/" + GetConfiginfo().icon; }

int32_t OtherProductInfo::GetUnLockLvl() const { return GetConfiginfo().unlocklvl; }

std::string OtherProductInfo::Save() const {
  // Ownership is not written: an item present in the save is owned, and Open sets IsUnLock itself.
  return FormatText("<{0} productype=\"{1}\" level=\"{2}\" expendtime=\"{3}\"  uplvltime=\"{4}\" >\n</{0}>", FileKey(),
                    EnumInt(OtherProductType), GetLevel(), FloatText(expendtime.GetShowValue()),
                    FloatText(uplvltime.GetShowValue()));
}

int32_t OtherProductInfo::TopLevelCap() { return ProduceCatalog::GetOtherProductLvlMax(); }

bool OtherProductInfo::Open(const XmlElement& dateElm) {
  IsUnLock = true;
  if (ReadAttributes(dateElm, TopLevelCap())) return true;
  // An unusable item carries no business type, so no owner can key it by one.
  OtherProductType = ::OtherProductType::type_count;
  return false;
}

bool OtherProductInfo::Open(const XmlElement& dateElm, int32_t levelCap) {
  IsUnLock = true;
  if (!ReadAttributes(dateElm, levelCap)) {
    OtherProductType = ::OtherProductType::type_count;
    return false;
  }
  // ReadAttributes has already cut the level to the cap. With a cap of 30, a saved level 45
  // becomes 30, and letting its timer finish would make it 31.
  if (GetLevel() >= levelCap && IsUpLvling()) {
    loadcheck::Report(FileKey(), "uplvltime", FloatText(uplvltime.GetShowValue()),
                      "level-up at level " + std::to_string(GetLevel()) + ", past the star rank's cap, dropped");
    uplvltime.SetValue(0.0f);
  }
  return true;
}

// Accepts the attributes in any order and stores them as it goes, so a false result can leave some
// fields already changed. Only productype is required; an absent level or timer keeps its present
// value.
bool OtherProductInfo::ReadAttributes(const XmlElement& dateElm, int32_t levelCap) {
  using platform::sys::Log;
  bool haveType = false;
  const std::string section = FileKey();
  for (const auto [name, value] : dateElm.AttributeViews()) {
    if (name == "productype") {
      int32_t v = 0;
      if (!TryParseInt32(value.c_str(), v) || v < 0 || v >= EnumInt(::OtherProductType::type_count)) {
        Log(FormatText("设施数据无效，已跳过：productype=\"{0}\"", value));
        return false;
      }
      OtherProductType = static_cast<::OtherProductType>(v);
      haveType = true;
    } else if (name == "level") {
      int32_t v = 0;
      // Two limits apply. With a cap of 50, level 1200 makes the whole item unusable, while level
      // 80 is merely cut to 50.
      if (!TryParseInt32(value.c_str(), v) || v < 0 || v > kMaxLevel) {
        Log(FormatText("设施数据无效，已跳过：level=\"{0}\"", value));
        return false;
      }
      // No business gets past the level cap of the star rank.
      level.SetValue(loadcheck::Clamp(section, name, v, 0, levelCap));
    } else if (name == "expendtime" || name == "uplvltime") {
      // Text that does not parse rejects the item, but a parsed number outside 0..1e9 is only
      // pulled to the nearer bound.
      float v = 0.0f;
      if (!TryParseFloatText(value.c_str(), v)) {
        Log(FormatText("设施数据无效，已跳过：{0}=\"{1}\"", name, value));
        return false;
      }
      (name == "expendtime" ? expendtime : uplvltime).SetValue(loadcheck::Clamp(section, name, v, 0.0f, 1e9f));
    } else {
      // An unknown attribute is logged and passed over; it does not make the item unusable.
      Log("有未读取的设施属性：" + std::string(name));
    }
  }
  if (!haveType) {
    Log("设施数据无效，已跳过：缺少productype");
    return false;
  }
  return true;
}

void OtherProductInfo::LogDuplicate(::OtherProductType type) {
  platform::sys::Log(FormatText("设施重复，已跳过：productype=\"{0}\"", EnumInt(type)));
}
