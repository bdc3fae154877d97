/*
 * Fills the leisure panel: each refresh takes a new set of destination items from the leisure
 * manager, hands them to the scroll list and rewrites the money and staff lines.
 */
#include "staff/YuLeListUI.h"

#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "staff/DepartmentManager.h"
#include "staff/StaffUiText.h"
#include "staff/YuLeCellInfo.h"
#include "staff/YuLeManager.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void YuLeListUI::Init() {
  InitFrame(StaffFrame());
  ui::SetText(titletext, StaffUiText(291));
  ui::SetText(xxdestext, StaffUiText(292));
}

void YuLeListUI::UpdateInfo() {
  CompanyManager* c = ui::Company();
  if (!c) return;
  totalstaffnum.SetValue(c->DepartmentM() ? c->DepartmentM()->GetTotalStaffNum() : 0);
  // GetTaskList appends, so it gets an empty list that then replaces items_. Without a leisure
  // manager the panel shows no rows.
  CellItemList list;
  if (YuLeManager* y = c->YuLeM()) y->GetTaskList(list);
  items_ = std::move(list);
  if (dateScroList) dateScroList->UpdateShow(items_, false);
  ui::SetText(moneytext, panels::MoneyLine());
  ui::SetText(totalnumtext,
              LgManager::GetKeyValue(181, static_cast<int32_t>(static_cast<uint64_t>(totalstaffnum.GetShowValue()))));
}

// The rows show the cell template unchanged.
void YuLeListUI::OnUpdateCellInfo(ScroViewCell*, CellDataInfo*) {}

// A refresh replaces the items, so selDateInfo may keep one alive that is no longer in the list.
void YuLeListUI::DateCellClick(CellDataInfo* dateInfo, int) {
  std::shared_ptr<YuLeCellInfo> item = FindItem(dateInfo);
  selDateInfo = item;
}

void YuLeListUI::BackClick() { BackToMain(); }
