#pragma once
// The people picker: a caller's request (title, people, confirm callback) shown as person cells
// sorted by one of ten keys; tapping a cell marks the person (when the request allows it) and
// confirming hands the request back. Also the person cell shared with the staff list.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/common/CellDataInfo.h"
#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

class PeopleInfo;

// The ten person sort keys.
enum class SortType : int32_t { nl = 0, yz, zc, lx, jk, age, workday, wages, shengao, xueli, count };

// A people list's sort: the key and, per key, its direction (isadd). A list starts on nl with nl
// not isadd and every other key isadd; picking a key again flips its direction.
struct PeopleSort {
  SortType type = SortType::nl;
  std::array<bool, 10> isadd{};
  void Reset();
  bool IsAdd() const { return isadd[static_cast<std::size_t>(type)]; }
  // Makes `kind` the key and flips its direction; false (nothing changes) when out of range.
  bool Pick(int kind);
};

struct PeopleListInfo {
  // Receives a copy of the request; 0 = done (the panel closes), anything else keeps it open.
  using CommonClickDelegate = std::function<int(PeopleListInfo info)>;
  std::string titleStr;
  CommonClickDelegate onSureEvent;
  // The caller's list: the panel sorts it in place and flips its items' marks.
  std::shared_ptr<CellItemList> dateInfoList = std::make_shared<CellItemList>();
  MyClickCellDelegate onDateClickEvent;
  bool iscanclick = false;
};

class PeoPleListUI : public ListPanel<PeoPleListUI, PeopleInfo> {
 public:
  PeoPleListUI();
  void Init() override;
  void Show(const PeopleListInfo& info);
  void Show() override;
  void UpdateInfo(bool b);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void DireUpdate() { UpdateInfo(false); }
  void DirUpdateList(std::shared_ptr<CellItemList> list);
  void SortCLickEvent(int type);
  void SureClick();
  void BackClick();

  // Fills one person cell: name, the data lines, the mark and the attribute card.
  static void OnUpdateCellInfo2(ScroViewCell* cell, CellDataInfo* item);

  const PeopleListInfo& Request() const { return commoninfo; }
  SortType CurSortType() const { return sort.type; }

 private:
  friend class ListPanel<PeoPleListUI, PeopleInfo>;
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) { OnUpdateCellInfo2(cell, item); }
  void DateCellClick(CellDataInfo* item, int type);
  void UpdateSelState();

  platform::scene::Node* surebtn = nullptr;
  platform::scene::Node* selnumtext = nullptr;
  PeopleListInfo commoninfo;
  platform::scene::Node* sortnode = nullptr;
  PeopleSort sort;
};
