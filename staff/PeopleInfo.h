#pragma once
// One person of the staff module: name, sex, age, height and weight, education, department,
// base wage and five attributes, with the rules that age a person, raise the wage with
// seniority and train the attributes, and the person's `p` element in the save file.
#include <array>
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/CommonStruct.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "core/common/TempData.h"
#include "staff/DepType.h"
#include "staff/PeoAttrInfo.h"

class PeopleInfo : public CellDataInfo {
 public:
  PeopleInfo();
  explicit PeopleInfo(int32_t peoId);

  // The person id; -1 for a record that was never given one. Set only by the constructor
  // and the reader.
  int32_t PeoPleID() const { return peoPleID_; }

  int32_t SurnameId = 0;      // index into the surname list
  int32_t NameId = 0;         // index into the given-name list of the person's sex
  std::string NameStr;        // custom given name; empty = the generated one
  bool Sex = false;           // true = female
  int32_t EntryTime = 0;      // game day of hiring; 0 or less = not hired
  float ShenGao = 0.0f;       // height, cm
  float TiZhong = 0.0f;       // weight, kg
  float GrowthFactor = 0.0f;  // training multiplier
  XueLiType XueLi = XueLiType::xiaoxue;
  bool IsActive = false;  // only active persons are written to the save file
  DepType Deptype = DepType::qianting;

  // Age and service.
  void SetAge(int32_t age, int32_t shengri);
  int32_t GetBirthday() const { return birthday; }
  // Days since hiring (current game day - EntryTime); does not check that the person is hired.
  int32_t GetEntryTime() const;
  // Age in whole years.
  int32_t GetAge() const;
  // Age in days: the birthday count plus the days of service of a hired person.
  int32_t GetSortAge() const;

  // Wage.
  int64_t GetBaseWages() const { return wages.GetShowValue(); }
  void SetWages(int32_t v) { wages.SetValue(v); }
  void AddWages(int32_t v) { wages.AddValue(v); }
  // The paid wage: the base wage with a 5 % rise for every full 360-day year of service.
  int64_t GetWages() const;

  // Attributes (capped at 300, no lower bound); PeoAttr_count reads 0 and ignores writes.
  int32_t GetPeoAttr(PeoAttr type) const;
  void SetPeoAttr(PeoAttr type, int32_t v);
  void AddPeoAttr(PeoAttr type, int32_t v);
  void SetDead(int32_t day);
  // One training step at department level `deplvl` (isInnter: the department's own upgrade).
  void PeiXun(DepType depType, int32_t deplvl, bool isInnter);

  // Name.
  std::string GetSurName() const;
  std::string GetNamestr() const;
  std::string GetName() const override;

  // Storage.
  std::string FileKey() const { return "p"; }
  std::string Save() const;
  void Open(const XmlElement& dateElm);

  // The person's daily step: nothing changes from day to day (age, seniority and wage rise
  // are computed from the game day when asked for).
  void DailySettlement(const TimeInfo& curtime);

 private:
  void Reset();

  int32_t peoPleID_ = -1;
  int32_t birthday = 0;  // age in days at creation: years x 360 + day of birth
  TempData wages;        // base monthly wage, before the seniority rise
  std::array<TempData, 5> peoattrinfo;
};
