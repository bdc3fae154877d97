#pragma once
// The month-end bill box: the departments' wages and upkeep and the due loan instalments, with
// the departments' income beside them. Pays from the company's money on request, or by itself
// three seconds after opening while auto-pay is on; a failed payment reveals the loan and
// bankruptcy options.
#include <cstdint>
#include <functional>

#include "core/common/TempData.h"
#include "platform/app/Scheduler.h"
#include "ui/UIPanel.h"

using SettlementFinishDel = std::function<void(int type)>;

class SettlementBoxUI : public UIPanel {
 public:
  SettlementBoxUI() : UIPanel("SettlementBoxUI") {}
  ~SettlementBoxUI() override;
  void Init() override;
  void Show() override;
  void Hide() override;
  void UpdateInfo();
  void CheckAutoPay();
  void StopAutoPay();
  bool PayEvent();
  void AutoPayClick();
  void PayClick();
  void DaiKuanClick();
  void DetailClick();
  void PoChanCLick();

  int64_t NeedPayMoney() const { return needpaymoney.GetShowValue(); }

  SettlementFinishDel onFinishevent;
  int waitsecond = 3;

 private:
  void CountdownStep(int i);
  bool ToggleOn() const;

  platform::scene::Node* des0 = nullptr;
  platform::scene::Node* des1 = nullptr;
  platform::scene::Node* des2 = nullptr;
  platform::scene::Node* autopaytipstext = nullptr;
  platform::scene::Node* autopaytog = nullptr;
  platform::scene::Node* pochannode = nullptr;
  platform::scene::Node* daikuannode = nullptr;
  TempData needpaymoney;
  platform::app::RoutineHandle countdown_ = 0;
};
