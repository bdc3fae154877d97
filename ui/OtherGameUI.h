#pragma once
// The other-products panel: one row per product of the maker (rank, title, genre line,
// tagline, icon); tapping a row opens its game-store page in the system browser.
#include <memory>

#include "ui/ListPanel.h"
#include "ui/OtherGameManager.h"
#include "ui/ScroViewList.h"

class OtherGameUI : public ListPanel<OtherGameUI, OtherGameInfo> {
 public:
  OtherGameUI() : ListPanel("OtherGameUI") {}
  void Init() override;
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  void BackClick();

 private:
  OtherGameManager* Manager();

  // Made here when the scene holds no manager of its own.
  std::unique_ptr<OtherGameManager> ownManager_;
};
