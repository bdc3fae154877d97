#pragma once
// Panel PingJiUI (star rank): binds its widgets in Init and hides itself; Show puts it on top.
// The requirement terms are computed by the simulation; the panel answers for them.
#include <cstdint>
#include <vector>

#include "sim/PingJiTerms.h"
#include "ui/UIPanel.h"

class PingJiUI : public UIPanel {
 public:
  PingJiUI() : UIPanel("PingJiUI") {}
  void Init() override;
  void Show() override;
  void Hide() override;

  // Appends the term set of rank `lvl`.
  static void GetPingJiTermsList(int32_t lvl, std::vector<PingJiTerms>& list) {
    PingJiTermRules::GetPingJiTermsList(lvl, list);
  }
  // Appends the term sets of ranks 1 to 66.
  static void GetPingJiTermsList(std::vector<PingJiTerms>& list) { PingJiTermRules::GetPingJiTermsList(list); }
  // True when every term is met.
  static bool IsFinishPingJiTerms(const PingJiTerms& terms) { return PingJiTermRules::IsFinishPingJiTerms(terms); }
};
