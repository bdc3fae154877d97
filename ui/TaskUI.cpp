/*
 * Shows tasks with their progress and lets finished ones be claimed. UpdateInfo rebuilds items_
 * from the TaskManager and hands it to the scroll list, which has OnUpdateCellInfo fill the placed
 * cells. A tap reaches DateCellClick, which claims the task and redraws through UpdateInfo.
 */
#include "ui/TaskUI.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Slider.h"
#include "platform/sys/Log.h"
#include "sim/PlayerActions.h"
#include "sim/TaskInfo.h"
#include "sim/TaskManager.h"
#include "ui/FuncUI.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void TaskUI::Init() {
  InitFrame({.probe = "list", .list = "list", .title = "plane/title", .des = "plane/xxdes", .count = "plane/num"});
  ui::SetText(titletext, LgManager::GetLgById(29));
  ui::SetText(xxdestext, LgManager::GetLgById(34));
}

void TaskUI::UpdateInfo() {
  TaskManager* tm = panels::Tasks();
  if (!tm) return;
  CellItemList list;
  int32_t done = tm->GetTaskList(list, false);
  // The scroll list refers to items_ itself, so the new items must be in the member before
  // UpdateShow. The old ones move to the local list and are let go only after the redraw.
  items_.swap(list);
  if (dateScroList) dateScroList->UpdateShow(items_, false);
  ui::SetText(totalnumtext, FormatText(LgManager::GetLgById(33), done, static_cast<int32_t>(items_.size())));
}

void TaskUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* t = dynamic_cast<TaskInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  if (!t || !n) return;
  ui::SetText(n, "lingqu/text", LgManager::GetLgById(36));
  // Cells are reused, so both marks are cleared first; otherwise a cell could keep the mark of the
  // task it showed before.
  ui::SetActive(n, "lingqu", false);
  ui::SetActive(n, "haslingqu", false);
  const int64_t cur = t->GetCurProcess();
  const int64_t max = t->GetMaxProcess();
  // Progress 5 of 5 shows "lingqu" while unclaimed and "haslingqu" once claimed; 4 of 5 shows
  // neither.
  if (cur >= max) ui::SetActive(n, t->IsLingQu ? "haslingqu" : "lingqu", true);
  ui::SetText(n, "des", t->GetDes());
  ui::SetText(n, "reward", LgManager::GetKeyValue(LgManager::GetLgById(40), t->GetRewardStr()));
  ui::SetText(n, "processbar/barvalue", FormatText("{0}/{1}", cur, max));
  // The ratio is held between 0 and 1: progress 7 of 5 gives 1.4 and is drawn as 1.0.
  if (Node* bar = ui::Need(n, "processbar"))
    if (auto* s = bar->GetComponent<platform::scene::Slider>())
      s->SetValueWithoutNotify(std::min(1.0f, std::max(0.0f, static_cast<float>(cur) / static_cast<float>(max))));
}

void TaskUI::DateCellClick(CellDataInfo* item, int type) {
  // The shared pointer keeps the task alive while UpdateInfo below replaces items_.
  std::shared_ptr<TaskInfo> keep = FindItem(item);
  selDateInfo = keep;
  if (type != 1 || !keep) return;
  if (actions::ClaimTask(*keep) == ActionStatus::done)
    platform::sys::Log("领取任务奖励:" + keep->CellDataInfo::GetName());
  // Redraws after a refused claim too, so the cells match the current data either way.
  UpdateInfo();
}

void TaskUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  GameManager* gm = panels::GM();
  if (gm) gm->UpdateInfo();
  Hide();
  // Worked out again on closing, since a claim made here may have taken the last claimable task.
  if (gm && gm->funcui) gm->funcui->UpdateTaskPoint(IsHaveCanLingQuTask());
}

bool TaskUI::IsHaveCanLingQuTask() {
  TaskManager* tm = panels::Tasks();
  if (!tm) return false;
  CellItemList list;
  tm->GetTaskList(list, false);
  for (auto& i : list) {
    auto* t = dynamic_cast<TaskInfo*>(i.get());
    if (t && t->IsFinish() && !t->IsLingQu) return true;
  }
  return false;
}
