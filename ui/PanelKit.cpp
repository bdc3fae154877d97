/*
 * Gives the panels null-tolerant access to the running managers, the toast line and the message
 * box, along with shared code that binds lists and draws buttons and cost texts. Produce and Tasks
 * go through the current company, so both yield null while there is none and their callers have to
 * check. The texts take their wording from LgManager and their amounts from
 * CommonData::MoneySplit. After an action, ShowStatus turns a refusal over money or diamonds into
 * a toast and tells the caller whether to go on.
 */
#include "ui/PanelKit.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Button.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceManager.h"
#include "sim/TaskManager.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewList.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace panels {

// Passes the instance on as it is, null included, which is why the helpers below test it before
// each use.
GameManager* GM() { return GameManager::Instance; }

ProduceManager* Produce() {
  CompanyManager* c = ui::Company();
  return c ? c->ProduceM() : nullptr;
}

TaskManager* Tasks() {
  CompanyManager* c = ui::Company();
  return c ? c->TaskM() : nullptr;
}

void Toast(const std::string& text, LogType type) {
  if (GM() && GM()->logui) GM()->logui->Show(text, type);
}

void ShowBox(const PopBoxInfo& info) {
  if (GM() && GM()->popboxui) GM()->popboxui->Show(info);
}

void HideBox() {
  if (GM() && GM()->popboxui) GM()->popboxui->Hide();
}

platform::scene::Button* ButtonAt(Node* base, const std::string& path) {
  Node* n = ui::Need(base, path);
  return n ? n->GetComponent<platform::scene::Button>() : nullptr;
}

void SetInteractable(Node* base, const std::string& path, bool on) {
  if (auto* b = ButtonAt(base, path)) b->SetInteractable(on);
}

ScroViewList* BindList(Node* root, const std::string& path, std::function<void(ScroViewCell*, CellDataInfo*)> fill,
                       std::function<void(CellDataInfo*, int)> click) {
  // Looks with Find first, so a layout without this list gets a quiet null and never reaches
  // ui::Need, where a missing node is reported.
  if (!root || !root->Find(path)) return nullptr;
  return BindNeededList(root, path, std::move(fill), std::move(click));
}

ScroViewList* BindNeededList(Node* root, const std::string& path,
                             std::function<void(ScroViewCell*, CellDataInfo*)> fill,
                             std::function<void(CellDataInfo*, int)> click) {
  Node* n = root ? ui::Need(root, path) : nullptr;
  ScroViewList* l = n ? n->GetComponent<ScroViewList>() : nullptr;
  if (!l) return nullptr;
  l->InitInfo();
  // Binding the same list again replaces both handlers, so a list serves one pair at a time.
  l->onUpdateDelegate = std::move(fill);
  l->onClickDelegate = std::move(click);
  return l;
}

std::string MoneyLine() {
  CompanyManager* c = ui::Company();
  // Without a company the line is still built, with an amount of 0.
  return LgManager::GetKeyValue(DataEnum::GetZiChanType(ZiChanType::money),
                                CommonData::MoneySplit(c ? c->GetMoney() : 0));
}

std::string CostText(int64_t cost, bool affordable) {
  std::string s = LgManager::GetKeyValue(LgManager::GetLgById(44), CommonData::MoneySplit(cost));
  return affordable ? s : FormatText("<color=#DE3163FF>{0}</color>", s);
}

std::string NextValueText(const std::string& title, const std::string& cur, const std::string& next) {
  return FormatText("{0}：{1} → <color=green>{2}</color>", title, cur, next);
}

void DrawUpLvlButton(Node* cell, const std::string& path, UpLvlState state, int64_t cost, int32_t starrank) {
  Node* btn = ui::Need(cell, path);
  if (!btn) return;
  ui::SetText(btn, "num", LgManager::GetKeyValue(LgManager::GetLgById(44), CommonData::MoneySplit(cost)));
  // An earlier draw at full level may have hidden this button, so it is shown again before the
  // state is applied; otherwise a reused cell would keep it hidden.
  if (!btn->ActiveSelf()) btn->SetActive(true);
  auto* b = btn->GetComponent<platform::scene::Button>();
  switch (state) {
    case UpLvlState::canuplvl:
      if (b) b->SetInteractable(true);
      break;
    case UpLvlState::money_notenough:
      if (b) b->SetInteractable(false);
      break;
    case UpLvlState::lvl_limit:
      if (b) b->SetInteractable(false);
      // Overwrites the cost written above in the same "num" node. With starrank 3, text 139 is
      // filled with the name of rank 4, the rank that follows.
      ui::SetText(btn, "num", FormatText(LgManager::GetLgById(139), LgManager::GetStarRank(starrank + 1)));
      break;
    case UpLvlState::full_lvl: btn->SetActive(false); break;
  }
}

UpLvlState UpLvlRule(int32_t level, int32_t maxlvl, int32_t cap, int64_t money, int64_t cost) {
  // Forwards to the rule in actions, so there is no second copy here to keep in step with it.
  return actions::UpLvlRule(level, maxlvl, cap, money, cost);
}

bool ShowStatus(ActionStatus status) {
  if (status == ActionStatus::not_enough_money)
    Toast(LgManager::GetLgById(46), LogType::LogType_error);
  else if (status == ActionStatus::not_enough_diamonds)
    Toast(LgManager::GetLgById(45), LogType::LogType_error);
  return status == ActionStatus::done;
}

}  // namespace panels
