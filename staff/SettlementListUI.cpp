/*
 * Builds the department rows of the month-end detail list and writes them into the list's cells.
 * UpdateInfo makes one text row per department and stores the rows in items_, OnUpdateCellInfo
 * copies a row's two texts into a cell, and a click looks its row up again through FindItem.
 */
#include "staff/SettlementListUI.h"

#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/StaffUiText.h"
#include "ui/CellStringInfo.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void SettlementListUI::Init() {
  FindFrame({.probe = "Panel", .list = "Panel/list", .listNeeded = true, .title = "Panel/title"});
  ui::SetText(titletext, StaffUiText(224));
  Hide();
}

// The flag is ignored: each call rebuilds all rows. Without a company or department manager, only
// the closing row remains.
void SettlementListUI::UpdateInfo(bool) {
  CompanyManager* c = ui::Company();
  DepartmentManager* deps = c ? c->DepartmentM() : nullptr;
  CellItemList deplist;
  if (deps) deps->GetDepList(deplist, true);
  CellItemList rows;
  for (const auto& item : deplist) {
    auto* d = dynamic_cast<DepartmentInfo*>(item.get());
    if (!d) continue;
    const int64_t w = d->GetTotalWages(), u = d->GetWeiHuCost(), i = d->GetIncome();
    auto row = std::make_shared<CellStringInfo>();
    row->Title = FormatText("{0}（Lv.{1} / {2}）", d->GetName(), d->GetLevel(),
                            FormatText(StaffUiText(225), d->GetStaffCount()));
    // Only these three department types show an income figure; the others show "---".
    const bool earns =
        d->DepType == DepType::yingxiao || d->DepType == DepType::canyin || d->DepType == DepType::kangle;
    // Computed for every type, whatever the income line shows. Wages of 3,000, upkeep of 500 and
    // an income of 0 give -3,500. The unsigned steps make extreme values wrap.
    const int64_t profit =
        static_cast<int64_t>(static_cast<uint64_t>(i) - static_cast<uint64_t>(w) - static_cast<uint64_t>(u));
    row->Title2 = FormatText("{0}\n{1}\n{2}\n{3}", LgManager::GetKeyValue(188, CommonData::MoneySplit(w)),
                             LgManager::GetKeyValue(227, CommonData::MoneySplit(u)),
                             LgManager::GetKeyValue(228, earns ? CommonData::MoneySplit(i) : std::string("---")),
                             LgManager::GetKeyValue(229, CommonData::MoneySplit(profit)));
    rows.push_back(row);
  }
  auto last = std::make_shared<CellStringInfo>();
  last->Title = "******";
  last->Title2 = "******";
  rows.push_back(last);
  // The rows are stored in the member before the list is given them, so they stay alive after this
  // method returns.
  items_ = std::move(rows);
  if (dateScroList) dateScroList->UpdateShow(items_, false);
}

// Does nothing for a missing cell or for an item that is not a text row.
void SettlementListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
  auto* s = dynamic_cast<CellStringInfo*>(dataInfo);
  Node* n = cell ? cell->GetNode() : nullptr;
  if (!s || !n) return;
  ui::SetText(n, "text1", s->Title);
  ui::SetText(n, "text2", s->Title2);
}

// The clicked item comes as a raw pointer, so the owning pointer is kept; the selection then
// survives a rebuild of items_. An item that is not found leaves the old selection in place.
void SettlementListUI::DateCellClick(CellDataInfo* dateInfo, int) {
  if (std::shared_ptr<CellStringInfo> keep = FindItem(dateInfo)) selDateInfo = keep;
}

void SettlementListUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  Hide();
}
