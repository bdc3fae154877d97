#pragma once
// The staff of one department as person cells, sorted by one of ten keys, with the
// department's head count and busyness, the staff averages on an attribute card, and two
// actions on the marked staff: fire them (the company pays a compensation) or raise their
// wages. Also the sort keys' labels, the toggle row and the comparison shared with the people
// picker.
#include <array>
#include <memory>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/TempData.h"
#include "staff/PeoPleListUI.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class DepartmentInfo;
class PeopleInfo;

enum class StaffFunType : int32_t { fire = 0, addwages = 1 };

class StaffListUI : public ListPanel<StaffListUI, PeopleInfo> {
 public:
  StaffListUI();
  void Init() override;
  void Show(std::shared_ptr<DepartmentInfo> info);
  void Show() override;
  void UpdateInfo(bool b);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void UpdateSelState();
  void SortCLickEvent(int type);
  void FunBtnClick(int ntype);
  void FunEventhandle();
  int32_t GetSelList(CellItemList& seldatelist) const;
  int FireFunBtnBoxClick(int type);
  int AddWagesFunBtnBoxClick(int type);
  static int AddWagesRate() { return 10; }
  void BackClick();

  // The key's label, and the label with "↑" (isadd) or "↓".
  static std::string GetTitleBySortType(SortType type);
  static std::string GetTitleBySortType(SortType type, bool isadd);
  // Relabels the ten toggles under rootnode ("0".."9", each with "tog" and its "Label") and
  // switches on only the one of `type`, without reporting any of it as a tap.
  static void UpdateSortNode(platform::scene::Node* rootnode, SortType type, bool isadd);
  static void SortList(CellItemList& datelist, SortType sortType, bool isadd);

  const CellItemList& Items() const { return uidatelist; }
  int64_t FireCost() const { return firecostdate.GetShowValue(); }

 private:
  friend class ListPanel<StaffListUI, PeopleInfo>;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) { PeoPleListUI::OnUpdateCellInfo2(cell, item); }
  void DateCellClick(CellDataInfo* item, int type);

  platform::scene::Node* selnumtext = nullptr;
  platform::scene::Node* funbtnnode = nullptr;
  platform::scene::Node* nodatenode = nullptr;
  platform::scene::Node* pingjunnode = nullptr;
  CellItemList uidatelist;
  StaffFunType curfuntype = StaffFunType::fire;
  platform::scene::Node* sortnode = nullptr;
  PeopleSort sort;
  std::shared_ptr<DepartmentInfo> curdepinfo;
  TempData firecostdate;
};
