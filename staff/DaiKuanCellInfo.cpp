/*
 * Keeps the state of one loan and reads its terms from the manager's catalogue by kind. Just the
 * kind, the starting day and the instalments owed are stored and saved; amount, instalment, full
 * term and needed reputation are looked up each time. An object whose time is 0 is an offer, and
 * InitDaiKuanInfo turns it into a running loan.
 */
#include "staff/DaiKuanCellInfo.h"

#include "core/common/LoadCheck.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "staff/DaiKuanmanager.h"
#include "staff/StaffEnv.h"
#include "staff/StaffXml.h"

namespace {
constexpr const char* kReadWhat = "贷款属性无法读取：";
}

DaiKuanCellInfo::DaiKuanCellInfo() = default;

void DaiKuanCellInfo::InitDaiKuanInfo() {
  BeginDay = StaffEnv::GameDay();
  // The kind must be set before this call, since it decides the term: type_0 starts with 24
  // instalments.
  time.SetValue(GetDaiKuanTempInfo().time);
}

void DaiKuanCellInfo::HuanKuanEvent() { time.AddValue(-1); }

// Strictly later: a loan taken on day 10 is first due on day 11.
bool DaiKuanCellInfo::IsNeedHuanKuan(int32_t day) const { return BeginDay < day && time.GetShowValue() > 0; }

int32_t DaiKuanCellInfo::GetTime() const { return static_cast<int32_t>(time.GetShowValue()); }

void DaiKuanCellInfo::SetTime(int32_t v) { time.SetValue(v); }

// With nothing owed, the manager's next lookup of this kind drops the loan from its list.
void DaiKuanCellInfo::Reset() { time.SetValue(0); }

int32_t DaiKuanCellInfo::GetTotalTime() const { return GetDaiKuanTempInfo().time; }

int64_t DaiKuanCellInfo::GetEDu() const { return GetDaiKuanTempInfo().edu; }

int64_t DaiKuanCellInfo::GetPerCost() const { return GetDaiKuanTempInfo().monthmoney; }

int32_t DaiKuanCellInfo::GetNeedSW() const { return GetDaiKuanTempInfo().needsw; }

DaiKuanConfigInfo DaiKuanCellInfo::GetDaiKuanTempInfo() const {
  return DaiKuanmanager::GetDaiKuanTempInfo(DaiKuanType);
}

std::string DaiKuanCellInfo::Save() const {
  std::string attrs = FormatText("<daikuan id=\"{0}\" time=\"{1}\"  beginday=\"{2}\" ",
                                 static_cast<int32_t>(DaiKuanType), GetTime(), BeginDay);
  return FormatText("{0} />", attrs);
}

bool DaiKuanCellInfo::Open(const XmlElement& dateElm) {
  static constexpr std::string_view kSection = "daikuaninfo";
  for (const auto& [name, value] : dateElm.Attributes()) {
    int32_t v = 0;
    if (name == "id") {
      if (!StaffXml::ReadInt32(kReadWhat, name, value, v)) continue;
      if (!loadcheck::InRange(kSection, name, v, 0, static_cast<int32_t>(::DaiKuanType::count) - 1)) return false;
      DaiKuanType = static_cast<::DaiKuanType>(v);
    } else if (name == "time") {
      // Stored as read, because the upper limit depends on the kind and id may come later among
      // the attributes. The limit is applied after the loop: 30 for type_0 becomes 24.
      if (StaffXml::ReadInt32(kReadWhat, name, value, v)) time.SetValue(v);
    } else if (name == "beginday") {
      // The game day the loan was taken on: never later than the day the file was saved on.
      if (StaffXml::ReadInt32(kReadWhat, name, value, v))
        BeginDay = loadcheck::Clamp(kSection, name, v, 0, StaffEnv::GameDay());
    } else {
      platform::sys::Log("有未读取的贷款属性：" + name);
    }
  }
  // Instalments still owed: from the kind's full term down to 0.
  time.SetValue(loadcheck::Clamp<int64_t>(kSection, "time", time.GetShowValue(), 0, GetTotalTime()));
  return true;
}
