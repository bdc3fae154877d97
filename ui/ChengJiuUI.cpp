/*
 * Shows an achievement list that is emptied on each refresh, with fixed title and note texts set
 * once in Init.
 */
#include "ui/ChengJiuUI.h"

#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/TaskInfo.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void ChengJiuUI::Init() {
  InitFrame({.probe = "list", .list = "list", .title = "plane/title", .des = "plane/xxdes", .count = "plane/num"});
  ui::SetText(titletext, LgManager::GetLgById(28));
  ui::SetText(xxdestext, LgManager::GetLgById(35));
}

void ChengJiuUI::UpdateInfo() {
  items_.clear();
  if (dateScroList) dateScroList->UpdateShow(items_, false);
  ui::SetText(totalnumtext, FormatText(LgManager::GetLgById(33), 0, static_cast<int32_t>(items_.size())));
}

void ChengJiuUI::DateCellClick(CellDataInfo* item, int) {
  // A tap only records the selection; an item that FindItem does not know leaves the previous one
  // in place.
  if (std::shared_ptr<TaskInfo> keep = FindItem(item)) selDateInfo = keep;
}

void ChengJiuUI::BackClick() { BackToMain(); }
