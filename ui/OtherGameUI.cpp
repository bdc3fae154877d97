/*
 * Shows the manager's products and opens the page of the one tapped. Show leads through Refresh to
 * UpdateInfo, which rebuilds items_; the list then calls OnUpdateCellInfo to draw and
 * DateCellClick on a tap.
 */
#include "ui/OtherGameUI.h"

#include <string>

#include "platform/res/Resources.h"
#include "platform/scene/Image.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void OtherGameUI::Init() {
  if (FindFrame({.probe = "list", .list = "list"}) && dateScroList) dateScroList->SetColNum(1);
  Hide();
}

OtherGameManager* OtherGameUI::Manager() {
  // An existing manager takes precedence. One made here sets Instance in its constructor, so the
  // next call already returns it from this line.
  if (OtherGameManager::Instance) return OtherGameManager::Instance;
  if (!ownManager_) ownManager_ = std::make_unique<OtherGameManager>();
  return ownManager_.get();
}

void OtherGameUI::UpdateInfo() {
  CellItemList list;
  Manager()->GetGameList(list);
  // After the swap the old items live in the local list until the function ends, so they outlast
  // the redraw.
  items_.swap(list);
  if (dateScroList) dateScroList->UpdateShow(items_, false);
}

void OtherGameUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* g = dynamic_cast<OtherGameInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  if (!g || !n) return;
  ui::SetText(n, "rank", std::to_string(g->Rank));
  ui::SetText(n, "name", g->AppName);
  ui::SetText(n, "type", g->TypeDes);
  ui::SetText(n, "des", g->Des);
  if (Node* icon = ui::Need(n, "icon")) {
    const std::string path = "othergame/" + g->AppId;
    // A product without a picture shows none.
    const bool has = platform::res::LoadSprite(path) != nullptr;
    if (auto* img = icon->GetComponent<platform::scene::Image>()) img->SetSprite(has ? path : std::string());
    icon->SetActive(has);
  }
}

void OtherGameUI::DateCellClick(CellDataInfo* item, int) {
  std::shared_ptr<OtherGameInfo> keep = FindItem(item);
  if (!keep) return;
  selDateInfo = keep;
  Manager()->OpenGame(*keep);
}

void OtherGameUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  Hide();
}
