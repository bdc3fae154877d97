#pragma once
// The ad top-up panel: one rewarded video per asset (money, reputation, diamonds), each paying
// an amount that grows with the star rank, limited to 30 a day and followed by a cool-down of
// its own. While open it redraws the offers every second so the cool-downs count down.
#include <array>
#include <cstdint>

#include "core/common/DataEnum.h"
#include "core/common/TempData.h"
#include "platform/app/Scheduler.h"
#include "sim/PlayerActions.h"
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
  // The amount one video pays (actions::AdTopUpAmount).
  int64_t GetAddZCNum(ZiChanType type) const;
  // A watched video of the asset paid to the company (actions::AdTopUp, which also counts the
  // day and starts the cool-down); returns the amount, 0 when refused (the toast says why).
  int64_t AddZC(ZiChanType type);
  // Starts the asset's cool-down (actions::StartAdTopUpCd).
  void AddZCCD(ZiChanType type);
  // The asset's remaining cool-down in whole seconds.
  int GetZCCd(ZiChanType type) const;

 private:
  // The toast of a refused top-up: text 416 at today's cap, text 48 with the seconds left while
  // the cool-down runs. True when the top-up may go on.
  bool ShowTopUpStatus(ActionStatus status, ZiChanType type) const;
  void StartUpdateInfoByTime();
  void StopUpdateInfoByTime();

  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* versionText = nullptr;
  TempData addmoney;
  std::array<platform::scene::Node*, zichannum> funcBtn{};
  ZiChanType curclickzctype = ZiChanType::money;
  platform::app::RoutineHandle refresh_ = 0;
};
