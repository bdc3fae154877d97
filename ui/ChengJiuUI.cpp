#include "ui/ChengJiuUI.h"

#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/TaskInfo.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void ChengJiuUI::Init() {
  Node* r = Root();
  if (r && r->Find("list")) {
    titletext = ui::Need(r, "plane/title");
    numtext = ui::Need(r, "plane/num");
    xxdestext = ui::Need(r, "plane/xxdes");
    dateScroList = panels::BindItems(*this, r, "list");
    r->SetHandler("BackClick", [this](int) { BackClick(); });
  }
  Hide();
  ui::SetText(titletext, LgManager::GetLgById(28));
  ui::SetText(xxdestext, LgManager::GetLgById(35));
}

void ChengJiuUI::UpdateInfo() {
  items_.clear();
  if (dateScroList) dateScroList->UpdateShow(items_, false);
  ui::SetText(numtext, FormatText(LgManager::GetLgById(33), 0, static_cast<int32_t>(items_.size())));
}

void ChengJiuUI::DateCellClick(CellDataInfo* item, int) {
  for (auto& i : items_)
    if (i.get() == item) selDateInfo = std::dynamic_pointer_cast<TaskInfo>(i);
}

void ChengJiuUI::BackClick() { BackToMain(); }
