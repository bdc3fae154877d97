#pragma once
// The star-rank panel: the ladder of the 66 ranks, each with its name, whether it is reached,
// its rewards and its requirement terms with their progress, beside a vertical bar with one
// circle per rank. Display only; the cells are built on the first Show and repainted on every
// Show.
#include <cstdint>
#include <vector>

#include "sim/PingJiTerms.h"
#include "ui/UIPanel.h"

class PingJiUI : public UIPanel {
 public:
  PingJiUI() : UIPanel("PingJiUI") {}
  void Init() override;
  void Show() override;
  // Nothing: the panel shows the state of the moment it was opened.
  void UpdateInfo() {}
  void BackClick();

  // Appends the term set of rank `lvl`.
  static void GetPingJiTermsList(int32_t lvl, std::vector<PingJiTerms>& list) {
    PingJiTermRules::GetPingJiTermsList(lvl, list);
  }
  // Appends the term sets of ranks 1 to 66.
  static void GetPingJiTermsList(std::vector<PingJiTerms>& list) { PingJiTermRules::GetPingJiTermsList(list); }
  // True when the term's current value reaches its target.
  static bool IsFinishPingJiTerm(const PingJiTerm& term) { return PingJiTermRules::IsFinishPingJiTerm(term); }
  // True when every term is met.
  static bool IsFinishPingJiTerms(const PingJiTerms& terms) { return PingJiTermRules::IsFinishPingJiTerms(terms); }

  const std::vector<platform::scene::Node*>& Cells() const { return lvlcellnodelist; }
  const std::vector<platform::scene::Node*>& Circles() const { return lvlYuanNodelist; }

 private:
  void BuildCells(const std::vector<PingJiTerms>& terms);
  void Paint();

  platform::scene::Node* barnode = nullptr;
  platform::scene::Node* hosptialLvlText = nullptr;
  platform::scene::Node* lineNode = nullptr;
  platform::scene::Node* cellTemplate = nullptr;
  platform::scene::Node* termTemplate = nullptr;
  platform::scene::Node* cellsRootNode = nullptr;
  std::vector<platform::scene::Node*> lvlYuanNodelist;
  std::vector<platform::scene::Node*> lvlcellnodelist;
};
