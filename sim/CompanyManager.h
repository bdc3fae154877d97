#pragma once
// The player's restaurant company: money, reputation, diamonds, star rank, name, double-speed
// time, the last offline income, today's calendar-day key with the day's ad top-up counts,
// and the six managers of the business, which it owns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/common/DataEnum.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"
#include "platform/sys/DateTime.h"
#include "platform/xml/Xml.h"

class DepartmentManager;
class YuLeManager;
class DaiKuanmanager;
class TaskManager;
class FenDianManager;
class ProduceManager;

class CompanyManager {
 public:
  // Makes the six managers in the order department, leisure, loan, task, branch store,
  // production.
  CompanyManager();
  ~CompanyManager();
  CompanyManager(const CompanyManager&) = delete;
  CompanyManager& operator=(const CompanyManager&) = delete;

  // The company of the running app (the data owner makes exactly one). Each company
  // registers itself while it lives; the newest one alive answers. Items that have no owner
  // of their own (dining tables, tasks, star-rank terms) reach the company through it.
  static CompanyManager* Current();

  // Where the calendar day comes from. By default the game's current time
  // (GameManager::CurrentTime: network time moved to UTC+8, or the device's local time after
  // the fallback), and the device's local time while no time service runs. Tests may install
  // their own; an empty function restores the default.
  static void SetTimeSource(std::function<platform::sys::DateTime()> source);

  // Fields, in order (amounts are the holders' shown values).
  TempData money;
  TempData shengwang;
  TempData zhuanshi;
  TempData starrank;
  std::string name = "name";
  TempDataF jiasutime;
  TempData offlinetime;
  TempData offlienprofit;
  int32_t CurTempOffLineTimeMax = 0;
  // The money a top-up video pays, fixed when the top-up offers are made (actions::OfferAdTopUps);
  // not saved.
  TempData zcAdsMoneyOffer;
  int32_t TodayDate = 0;
  OrderedMap<int32_t, TempData> zichanadscountlist;
  OrderedMap<int32_t, TempData> pingjiRocordList;

  std::unique_ptr<DepartmentManager> departmentM;
  std::unique_ptr<YuLeManager> yuleM;
  std::unique_ptr<DaiKuanmanager> daikuanM;
  std::unique_ptr<TaskManager> taskM;
  std::unique_ptr<FenDianManager> fendianM;
  std::unique_ptr<ProduceManager> produceM;

  DepartmentManager* DepartmentM() const { return departmentM.get(); }
  YuLeManager* YuleM() const { return yuleM.get(); }
  YuLeManager* YuLeM() const { return yuleM.get(); }
  DaiKuanmanager* DaiKuanM() const { return daikuanM.get(); }
  TaskManager* TaskM() const { return taskM.get(); }
  FenDianManager* FendianM() const { return fendianM.get(); }
  FenDianManager* FenDianM() const { return fendianM.get(); }
  ProduceManager* ProduceM() const { return produceM.get(); }
  ProduceManager* ProductM() const { return produceM.get(); }

  // Assets.
  int64_t GetMoney() const;
  int64_t GetSW() const;
  int64_t GetZhuanShi() const;
  int32_t GetStarRank() const;
  void AddMoney(int64_t v);
  void SetMoney(int64_t v);
  // False and nothing changed when the money is short; with istips the toast line shows
  // text 46 as an error line.
  bool DeductMoney(int64_t v, bool istips);
  void AddSW(int64_t v);
  void SetSW(int64_t v);
  void AddZhuanShi(int64_t v);
  void SetZhuanShi(int64_t v);
  // False and nothing changed when the diamonds are short; with istips text 45.
  bool DeductZhuanShi(int64_t v, bool istips);
  void SetStarRank(int32_t v);
  void UpStarRank();
  const std::string& GetName() const { return name; }
  void SetName(const std::string& v) { name = v; }

  // Double speed.
  int32_t GetJiaSuTime();
  void AddJiaSuTime(int64_t v);
  // One tick: game step updatetime (0.1 s), real seconds realtime.
  void DailySettlement(float updatetime, float realtime);

  // Offline income.
  int64_t HandleOffLineProfitEvent(float dt) const;
  void SetOfflineTime(int64_t minutes);
  void SetOfflineProfit(int64_t profit);
  int32_t GetOffLineTime() const;
  int64_t GetOffLineProfit() const;
  bool IsHaveOffLineProfit() const;
  void ResetOffLineInfo();

  // Calendar day.
  // The day check of a slot start: key = month × 100 + day of the current time; a key other
  // than TodayDate begins a new day.
  void UpdateTodayInfo();
  void UpdateTodayInfo(const platform::sys::DateTime& now);
  void BeginNewToday();
  void ResetEverydayAdsInfo();

  // Ad top-ups of today.
  int32_t GetZCAdsCount(ZiChanType type) const;
  void AddZCAdsCount(ZiChanType type, int32_t n);

  // Rank records.
  void AddPingJiRecord2(int32_t lvl, int32_t day);
  int32_t GetPingJiTime(int32_t lvl) const;

  // Slot section.
  void Init();
  std::string FileKey() const { return "companymanager"; }
  std::string Save() const;
  void Open(const platform::xml::Element& dateElm);
};
