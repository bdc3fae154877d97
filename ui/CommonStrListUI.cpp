/*
 * Shows a caller's text items and reports the tapped one through the caller's handler. Show copies
 * the request into commonStrInfo, from which drawing and taps both read.
 */
#include "ui/CommonStrListUI.h"

#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void CommonStrListUI::Init() {
  InitFrame({.probe = "list", .list = "list", .title = "plane/title", .des = "plane/des"});
}

void CommonStrListUI::Show(const CommonStrInfo& info) {
  commonStrInfo = info;
  // A null list becomes an empty one; otherwise UpdateInfo would return early and leave the
  // previous caller's rows on screen.
  if (!commonStrInfo.celllist) commonStrInfo.celllist = std::make_shared<CellItemList>();
  Show();
}

void CommonStrListUI::UpdateInfo(bool isreset) {
  ui::SetText(titletext, commonStrInfo.title);
  ui::SetText(xxdestext, commonStrInfo.des);
  if (!dateScroList || !commonStrInfo.celllist) return;
  dateScroList->SetColNum(commonStrInfo.colnum);
  dateScroList->UpdateShow(*commonStrInfo.celllist, isreset);
}

void CommonStrListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* s = dynamic_cast<CellStringInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  if (!s || !n) return;
  ui::SetText(n, "name", s->Title);
  ui::SetActive(n, "issel", s->IsYuXuan);
}

void CommonStrListUI::DateCellClick(CellDataInfo* item, int) {
  std::shared_ptr<CellStringInfo> keep;
  // Looked up in the caller's shared list, as this panel does not fill items_.
  if (commonStrInfo.celllist) keep = FindCell<CellStringInfo>(*commonStrInfo.celllist, item);
  if (!keep) return;
  selDateInfo = keep;
  // The handler may replace the shown info: keep it alive for the call.
  CommonStrListDel handler = commonStrInfo.onSelEvent;
  if (handler && handler(keep.get()) == 0) Hide();
}

void CommonStrListUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  Hide();
}
