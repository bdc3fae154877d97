#pragma once
// The people registry: every registered person by id, the id counter, and the slot section
// "peoplemanager".
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/CommonStruct.h"
#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"
#include "staff/PeopleInfo.h"

class PeopleManager : public IDataManager {
 public:
  PeopleManager();
  ~PeopleManager() override;

  // Registered persons by PeoPleID, in insertion order.
  OrderedMap<int32_t, std::shared_ptr<PeopleInfo>> peopleList;
  // Persons created while the daily pass walks peopleList; merged at its end.
  OrderedMap<int32_t, std::shared_ptr<PeopleInfo>> newpeopleList;

  // The highest id a person can have: a file may hold it, and the counter never hands out more.
  static constexpr int32_t kMostId = INT32_MAX - 1;
  // Creates and registers a person with the next id; nullptr (with a line) once kMostId is
  // handed out.
  std::shared_ptr<PeopleInfo> GeneralPeopleInfo(bool isAitive);
  // The person of that id (peopleList first, then the pending persons), or nullptr.
  std::shared_ptr<PeopleInfo> GetPeopleInfo(int32_t peopleKey) const;
  void RemovePeople(const std::shared_ptr<PeopleInfo>& info);
  void RemovePeople(const PeopleInfo* info);
  void RemovePeople(int32_t peoid);
  void Reset();
  void PrepareData(int32_t day);
  void DailySettlement(const TimeInfo& curtime);

  int32_t PeopleKey() const { return __peopleKey; }
  bool IsUpdateIng() const { return isUpdateIng; }
  int64_t UpdateTime() const { return updatetime; }

  void Init() override;
  std::string FileKey() const override;
  std::string Save() const override;
  void Open(const XmlElement& dateElm) override;

 private:
  void AddPeopleKey();

  int32_t __peopleKey = 0;  // the last id handed out ("pmkey")
  bool isUpdateIng = false;
  int64_t updatetime = 0;  // milliseconds spent in daily passes this game year
};
