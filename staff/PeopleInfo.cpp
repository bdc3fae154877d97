/*
 * Derives a person's age, seniority and pay on request from stored base values and the current
 * game day, so no daily update is needed. EntryTime above 0 marks a hired person, and that test
 * decides whether service days count. Attribute writes go through SetPeoAttr, which holds the
 * upper cap, whether they come from training or from a save. Save and Open share one set of
 * attribute names; Open expects a fresh record, as a name missing from the element leaves its
 * field as it was.
 */
#include "staff/PeopleInfo.h"

#include <algorithm>
#include <cmath>

#include "core/common/CommonData.h"
#include "core/common/FloatText.h"
#include "core/common/LoadCheck.h"
#include "platform/sys/Log.h"
#include "staff/DepartmentManager.h"
#include "staff/StaffEnv.h"
#include "staff/StaffMath.h"
#include "staff/StaffXml.h"

namespace {

constexpr const char* kReadWhat = "人物属性无法读取：";
constexpr std::string_view kSection = "peopleinfo";
constexpr size_t kMostNameChars = 20;

// The recruiting draws (ZhaoPingManager) give ages up to 44 years and a day of birth up to
// 360; a person that no draw filled keeps 0.
constexpr int32_t kMostBirthday = 44 * 360 + 360;
// Height and weight as the draw clamps them (0 where no draw filled them), the growth factor
// as it is drawn.
constexpr float kMostHeight = 300.0f;
constexpr float kMostWeight = 1000.0f;
constexpr float kMostGrowth = 1.0f;

bool IsAttr(PeoAttr type) {
  int32_t i = static_cast<int32_t>(type);
  return i >= 0 && i < static_cast<int32_t>(PeoAttr::PeoAttr_count);
}

}  // namespace

PeopleInfo::PeopleInfo() { Reset(); }

PeopleInfo::PeopleInfo(int32_t peoId) {
  Reset();
  peoPleID_ = peoId;
}

void PeopleInfo::Reset() {
  peoPleID_ = -1;
  NameStr.clear();
}

// Years count 360 days: age 20 with day 45 is stored as 20 * 360 + 45 = 7245.
void PeopleInfo::SetAge(int32_t age, int32_t shengri) { birthday = AddWrap32(MulWrap32(age, 360), shengri); }

// Widened before the subtraction because Open accepts an EntryTime as low as INT32_MIN, and the
// 32-bit difference would overflow.
int32_t PeopleInfo::GetEntryTime() const { return Wrap32(static_cast<int64_t>(StaffEnv::GameDay()) - EntryTime); }

int32_t PeopleInfo::GetAge() const { return CommonData::GetTimeInfo(GetSortAge()).year - 1; }

// An unhired person does not age: a birthday count of 7245 stays 7245, and becomes 7645 after 400
// days of service.
int32_t PeopleInfo::GetSortAge() const { return AddWrap32(birthday, EntryTime > 0 ? GetEntryTime() : 0); }

int64_t PeopleInfo::GetWages() const {
  int64_t base = wages.GetShowValue();
  if (EntryTime <= 0) return base;
  int32_t n = CommonData::GetTimeInfo(GetEntryTime()).year - 1;
  if (n <= 0) return base;
  // The rise compounds: at a rate of 5, a base of 2000 with two full years becomes 2000 * 1.05 *
  // 1.05 = 2205. The product is taken in float, so a base above 16777216 may lose its last digits;
  // the early returns hand back the exact base.
  float r = 1.0f + static_cast<float>(CommonData::WagesYearAddRate()) * 0.01f;
  float rise = static_cast<float>(std::pow(static_cast<double>(r), static_cast<double>(n)));
  return RoundToInt64(static_cast<float>(base) * rise);
}

int32_t PeopleInfo::GetPeoAttr(PeoAttr type) const {
  if (!IsAttr(type)) return 0;
  // The holders carry 64 bits; an attribute is a 32-bit value (it is capped at 300 on entry).
  return static_cast<int32_t>(peoattrinfo[static_cast<size_t>(type)].GetShowValue());
}

void PeopleInfo::SetPeoAttr(PeoAttr type, int32_t v) {
  if (!IsAttr(type)) return;
  peoattrinfo[static_cast<size_t>(type)].SetValue(std::min(v, CommonData::PeoAttrMax()));
}

void PeopleInfo::AddPeoAttr(PeoAttr type, int32_t v) {
  // Widened so that a large loss cannot overflow; the result still fits (capped above).
  int64_t sum = static_cast<int64_t>(GetPeoAttr(type)) + v;
  SetPeoAttr(type, static_cast<int32_t>(std::max<int64_t>(sum, INT32_MIN)));
}

void PeopleInfo::SetDead(int32_t) { SetPeoAttr(PeoAttr::PeoAttr_jk, 0); }

// The level sets the mean of the first draw, at least 3 before GrowthFactor scales it, and a step
// that is not isInnter works with 80 % of that. The wage rise at the end depends on the department
// alone, not on the gains drawn.
void PeopleInfo::PeiXun(DepType depType, int32_t deplvl, bool isInnter) {
  float m = std::max(CommonData::LinearFunc(1.0f, 10.0f, 30.0f, 5.0f, static_cast<float>(deplvl)), 3.0f);
  float g = m * GrowthFactor;
  if (!isInnter) g = g * 0.8f;
  // In PeoAttr order. If g stayed at 10 the gains would be 10, 5, 4, 4 and 3; with g capped at 20
  // a step adds at most 20, 10, 8, 8 and 6.
  static constexpr float kWeights[5] = {1.0f, 0.5f, 0.4f, 0.4f, 0.3f};
  for (int32_t i = 0; i < 5; ++i) {
    // Each clamped draw is the mean of the next attribute's draw.
    g = CommonData::NormalRand(g, 1.0f);
    // Without this floor a negative draw would lower the attribute and drag the later draws down
    // with it.
    g = std::max(g, 0.0f);
    g = std::min(g, 20.0f);
    PeoAttr t = static_cast<PeoAttr>(i);
    SetPeoAttr(t, GetPeoAttr(t) + RoundToInt32(g * kWeights[i]));
  }
  AddWages(DepartmentManager::GetUpgradeWages(depType));
}

std::string PeopleInfo::GetSurName() const { return StaffEnv::SurName(SurnameId); }

std::string PeopleInfo::GetNamestr() const {
  if (!NameStr.empty()) return NameStr;
  return StaffEnv::GivenName(Sex, NameId);
}

std::string PeopleInfo::GetName() const {
  if (StaffEnv::IsEnglish()) return GetNamestr() + " " + GetSurName();
  return GetSurName() + GetNamestr();
}

std::string PeopleInfo::Save() const {
  // Writes the value unescaped, which suits the numbers passed to it; free text such as NameStr
  // needs EscapeAttribute.
  auto q = [](std::string& s, const char* name, const std::string& v) {
    s += ' ';
    s += name;
    s += "=\"";
    s += v;
    s += '"';
  };
  std::string s = "<";
  s += FileKey();
  q(s, "i", std::to_string(peoPleID_));
  q(s, "sd", std::to_string(SurnameId));
  q(s, "nd", std::to_string(NameId));
  q(s, "bh", std::to_string(birthday));
  q(s, "nl", std::to_string(GetPeoAttr(PeoAttr::PeoAttr_nl)));
  q(s, "yz", std::to_string(GetPeoAttr(PeoAttr::PeoAttr_yz)));
  q(s, "zc", std::to_string(GetPeoAttr(PeoAttr::PeoAttr_zc)));
  q(s, "lx", std::to_string(GetPeoAttr(PeoAttr::PeoAttr_lx)));
  q(s, "jk", std::to_string(GetPeoAttr(PeoAttr::PeoAttr_jk)));
  q(s, "sg", FloatText(ShenGao));
  q(s, "tz", FloatText(TiZhong));
  q(s, "grow", FloatText(GrowthFactor));
  // The base wage, not GetWages: the seniority rise is worked out again after loading and would
  // otherwise be applied twice.
  q(s, "wage", std::to_string(GetBaseWages()));
  q(s, "xueli", std::to_string(static_cast<int32_t>(XueLi)));
  q(s, "dep", std::to_string(static_cast<int32_t>(Deptype)));
  s += ' ';
  if (EntryTime > 0) s += "entime=\"" + std::to_string(EntryTime) + "\" ";
  if (!NameStr.empty()) s += "nst=\"" + StaffXml::EscapeAttribute(NameStr) + "\" ";
  if (Sex) s += "sex=\"1\" ";
  s += ">\n</";
  s += FileKey();
  s += '>';
  return s;
}

void PeopleInfo::Open(const XmlElement& dateElm) {
  // The attribute names in the order Save writes them.
  enum Name { kI, kSd, kNd, kBh, kNl, kYz, kZc, kLx, kJk, kSg, kTz, kGrow, kWage, kXueli, kDep, kEntime, kNst, kSex };
  static constexpr platform::xml::NameTable kNames({"i", "sd", "nd", "bh", "nl", "yz", "zc", "lx", "jk", "sg", "tz",
                                                    "grow", "wage", "xueli", "dep", "entime", "nst", "sex"});
  static_assert(kNames.Name(kNl) == "nl" && kNames.Name(kSex) == "sex");
  size_t next = 0;
  for (const platform::xml::AttributeText attr : dateElm.AttributeViews()) {
    int32_t v32 = 0;
    const int which = kNames.Find(attr.name, next);
    switch (which) {
      case kI: StaffXml::ReadInt32(kReadWhat, attr, peoPleID_); break;
      // Like xueli and dep, an index out of range is refused and leaves the field alone, since a
      // neighbouring entry would mean something else; measures such as height are clamped instead.
      case kSd:
        if (StaffXml::ReadInt32(kReadWhat, attr, v32) &&
            loadcheck::InRange(kSection, "sd", v32, 0, StaffEnv::SurnameCount() - 1))
          SurnameId = v32;
        break;
      // The given-name number is checked against the list of the person's sex once that is read.
      case kNd: StaffXml::ReadInt32(kReadWhat, attr, NameId); break;
      case kBh:
        if (StaffXml::ReadInt32(kReadWhat, attr, v32) && loadcheck::InRange(kSection, "bh", v32, 0, kMostBirthday))
          birthday = v32;
        break;
      // One branch serves five names by offset: for zc, kZc - kNl is 2, which lands two places
      // after PeoAttr_nl. The name enum and PeoAttr must therefore keep the same order.
      case kNl:
      case kYz:
      case kZc:
      case kLx:
      case kJk:
        // The five attributes follow each other in PeoAttr as their names do.
        if (StaffXml::ReadInt32(kReadWhat, attr, v32))
          SetPeoAttr(static_cast<PeoAttr>(EnumInt(PeoAttr::PeoAttr_nl) + (which - kNl)),
                     loadcheck::Clamp(kSection, kNames.Name(static_cast<size_t>(which)), v32, INT32_MIN,
                                      CommonData::PeoAttrMax()));
        break;
      case kSg:
        if (StaffXml::ReadFloat(kReadWhat, attr, ShenGao))
          ShenGao = loadcheck::Clamp(kSection, "sg", ShenGao, 0.0f, kMostHeight);
        break;
      case kTz:
        if (StaffXml::ReadFloat(kReadWhat, attr, TiZhong))
          TiZhong = loadcheck::Clamp(kSection, "tz", TiZhong, 0.0f, kMostWeight);
        break;
      case kGrow:
        if (StaffXml::ReadFloat(kReadWhat, attr, GrowthFactor))
          GrowthFactor = loadcheck::Clamp(kSection, "grow", GrowthFactor, 0.0f, kMostGrowth);
        break;
      case kWage: {
        int64_t w = 0;
        if (StaffXml::ReadInt64(kReadWhat, attr, w))
          wages.SetValue(loadcheck::Clamp<int64_t>(kSection, "wage", w, 0, INT64_MAX));
        break;
      }
      case kXueli:
        if (StaffXml::ReadInt32(kReadWhat, attr, v32) &&
            loadcheck::InRange(kSection, "xueli", v32, 0, static_cast<int32_t>(XueLiType::XueLiType_count) - 1))
          XueLi = static_cast<XueLiType>(v32);
        break;
      case kDep:
        if (StaffXml::ReadInt32(kReadWhat, attr, v32) &&
            loadcheck::InRange(kSection, "dep", v32, 0, static_cast<int32_t>(DepType::count) - 1))
          Deptype = static_cast<DepType>(v32);
        break;
      // The game day has to be set before persons are read: a hiring day above it is refused, and
      // the person then counts as not hired.
      case kEntime:
        // The game day of the hiring: never later than the day the file was saved on.
        if (StaffXml::ReadInt32(kReadWhat, attr, v32) &&
            loadcheck::InRange(kSection, "entime", v32, INT32_MIN, StaffEnv::GameDay()))
          EntryTime = v32;
        break;
      // A custom name is typed into a name box of 20 characters, as the company's is.
      case kNst: NameStr = loadcheck::HoldChars(kSection, "nst", attr.value.view(), kMostNameChars); break;
      // Presence alone counts: Save writes sex just for true, and the value is not looked at.
      case kSex: Sex = true; break;
      default: platform::sys::Log("有未读取的人物属性：" + std::string(attr.name.view()));
    }
  }
  // Waits for the end of the loop because Save writes sex after nd, and the length of the name
  // list depends on the sex.
  if (!loadcheck::InRange(kSection, "nd", NameId, 0, StaffEnv::NameCount(Sex) - 1)) NameId = 0;
  // Not stored in the element: the registry skips inactive persons when saving, so a person read
  // back was active.
  IsActive = true;
}

void PeopleInfo::DailySettlement(const TimeInfo&) {}
