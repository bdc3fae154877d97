#pragma once
// The house panel: two tabs (the market and the player's own houses), each with its list,
// heading and empty-list text. It can be opened for a person. Switching tabs only changes the
// tab toggles and their label colours.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"

namespace platform::scene {
class Toggle;
}
class HouseInfo;
class PeopleInfo;

enum class HouseNodeType : int32_t { HouseNodeType_market = 0, HouseNodeType_self = 1 };

class HouseListUI : public ListPanel<HouseListUI, HouseInfo> {
 public:
  HouseListUI() : ListPanel("HouseListUI") {}
  void Init() override;
  void Show(std::shared_ptr<PeopleInfo> peo);
  void Show() override;
  void Hide() override;
  void UpdateInfo() {}
  int Sell_BoxClick(int) { return 0; }
  int Market_BoxClick(int) { return 1; }
  int CommonBoxClick(int) { return 0; }
  void FuncNodeClick(int index);
  void SetHouseTypeFun(HouseNodeType index);
  void BackClick();

  HouseNodeType CurIndex() const { return curindex; }
  const std::shared_ptr<PeopleInfo>& TargetPeo() const { return targetpeo; }

 private:
  friend class ListPanel<HouseListUI, HouseInfo>;
  void OnUpdateCellInfo(ScroViewCell*, CellDataInfo*) {}
  void DateCellClick(CellDataInfo*, int) {}

  platform::scene::Node* selltext = nullptr;
  platform::scene::Node* owntext = nullptr;
  platform::scene::Node* deposittext = nullptr;
  platform::scene::Node* numtext = nullptr;
  ScroViewList* marketdateScroList = nullptr;
  ScroViewList* owndateScroList = nullptr;
  platform::scene::Node* marketNode = nullptr;
  platform::scene::Node* myhousenode = nullptr;
  platform::scene::Node* nosellhouse = nullptr;
  platform::scene::Node* nobuyhouse = nullptr;
  platform::scene::Node* housedestext = nullptr;
  std::array<platform::scene::Toggle*, 2> functogarr{};
  HouseNodeType curindex = HouseNodeType::HouseNodeType_market;
  std::shared_ptr<PeopleInfo> targetpeo;
};
