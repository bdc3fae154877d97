#pragma once
// The text chooser: a titled list of text items that reports the tapped item to its caller.
#include <functional>
#include <memory>
#include <string>

#include "ui/CellStringInfo.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

// Returns 0 to close the chooser, anything else to leave it open.
using CommonStrListDel = std::function<int(CellStringInfo* celldata)>;

struct CommonStrInfo {
  CommonStrInfo() = default;
  CommonStrInfo(std::string t, std::string _des) : title(std::move(t)), des(std::move(_des)) {}
  std::string title;
  std::string des;
  // The items (all CellStringInfo), shared with the caller.
  std::shared_ptr<CellItemList> celllist = std::make_shared<CellItemList>();
  CommonStrListDel onSelEvent;
  int colnum = 1;
};

class CommonStrListUI : public ListPanel<CommonStrListUI, CellStringInfo> {
 public:
  CommonStrListUI() : ListPanel("CommonStrListUI") {}
  void Init() override;
  void Show(const CommonStrInfo& info);
  using ListPanel::Show;
  void UpdateInfo(bool isreset);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  void BackClick();

 private:
  CommonStrInfo commonStrInfo;
};
