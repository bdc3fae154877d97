#pragma once
// The dish panel: every dish of one kind (broth bases, dipping sauces, dishes or drinks), locked
// ones included. A locked dish is unlocked for its price once the star rank allows it; an
// unlocked one rises one level at a time up to the cap of the star rank. The one-key upgrade
// goes once down the list and raises every dish it can pay for by one level.
#include <cstdint>
#include <memory>
#include <tuple>

#include "core/common/DataEnum.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class CaiInfo;

class CaiListUI : public ListPanel<CaiListUI, CaiInfo> {
 public:
  enum class CellShowType { type_des = 0, type_icon = 1 };

  CaiListUI() : ListPanel("CaiListUI") {}
  void Init() override;
  // Shows the dishes of one kind: broth bases and sauces with description cells, the others
  // with icon cells.
  void Show(CaiBigType caiBigType);
  using ListPanel::Show;
  // Redraws the list; with isreset the list scrolls back to its top.
  void UpdateInfo(bool isreset);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void DireUpdate() { UpdateInfo(false); }
  UpLvlState GetUpLvlBtnState(const CaiInfo& info) const;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void DateCellClick(CellDataInfo* item, int type);
  void YiJianUpLvlClick();
  void BackClick();

  CaiBigType CurBigType() const { return curbigType; }
  ScroViewList* CurList() const { return curshowdatelist; }

 private:
  ScroViewList* caidateScroList = nullptr;
  ScroViewList* guodidateScroList = nullptr;
  CaiBigType curbigType = CaiBigType::guodi;
  ScroViewList* curshowdatelist = nullptr;
  // The kind whose dishes items_ holds.
  CaiBigType listedType_ = CaiBigType::guodi;
  CellShowType curcellshowtype = CellShowType::type_des;
  // Dish, unlocked, level, rank, the upgrade button's state, whether the money pays the unlock
  // or the next level, description or values shown.
  ShownCells<std::tuple<int, bool, int32_t, int32_t, int, bool, int>> shown_;
};
