#pragma once
// The ad top-up panel: one rewarded video per asset (money, reputation, diamonds), each paying
// an amount that grows with the star rank, limited to 30 a day and followed by a cool-down of
// its own. While open it redraws the offers every second so the cool-downs count down.
#include <array>
#include <cstdint>

#include "core/common/DataEnum.h"
#include "core/common/TempData.h"
#include "platform/app/Scheduler.h"
#include "ui/UIPanel.h"

struct PalyAdsInfo;

class AddZhiChanUI : public UIPanel {
 public:
  static constexpr int zichannum = 3;

  AddZhiChanUI() : UIPanel("AddZhiChanUI") {}
  ~AddZhiChanUI() override;
  void Init() override;
  void Show() override;
  void Hide() override;
  void UpdateInfo();
  // An offer pressed (0 money, 1 reputation, 2 diamonds); below 0 the panel closes.
  void BtnClickEvent(int nType);
  void CloseClick() { BtnClickEvent(-1); }
  void AddZC_PlayAdsCallBack(const PalyAdsInfo& info);
  // The amount one video pays.
  int64_t GetAddZCNum(ZiChanType type) const;
  // Pays GetAddZCNum(type) to the company; returns the amount.
  int64_t AddZC(ZiChanType type);
  // Starts the asset's cool-down.
  void AddZCCD(ZiChanType type);
  // The asset's remaining cool-down in whole seconds.
  int GetZCCd(ZiChanType type) const;

 private:
  void StartUpdateInfoByTime();
  void StopUpdateInfoByTime();

  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* versionText = nullptr;
  TempData addmoney;
  std::array<platform::scene::Node*, zichannum> funcBtn{};
  ZiChanType curclickzctype = ZiChanType::money;
  platform::app::RoutineHandle refresh_ = 0;
};
