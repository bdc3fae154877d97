#pragma once
// The other-products panel: one row per product of the maker (rank, title, genre line,
// tagline, icon); tapping a row opens its game-store page in the system browser.
#include <memory>

#include "ui/OtherGameManager.h"
#include "ui/ScroViewList.h"
#include "ui/ListPanel.h"

class OtherGameUI : public ListPanel<OtherGameUI> {
 public:
  OtherGameUI() : ListPanel("OtherGameUI") {}
  void Init() override;
  void UpdateInfo();
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  void BackClick();

  const CellItemList& Items() const { return items_; }

 private:
  OtherGameManager* Manager();

  std::shared_ptr<OtherGameInfo> selDateInfo;
  CellItemList items_;
  // Made here when the scene holds no manager of its own.
  std::unique_ptr<OtherGameManager> ownManager_;
};
