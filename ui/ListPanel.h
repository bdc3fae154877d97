#pragma once
// The frame of the panels that show a list drawn from the data: showing such a panel draws it
// afresh through Refresh(true) (back at the top of the list), and InitFrame finds the parts most
// of them share (a title, a description, the money, count, satisfaction and tip lines, the list
// and its back button). The frame also holds the items the list shows and the one last tapped,
// an `Item`; FindItem turns a tapped cell's item back into the list's own pointer. A panel whose
// handlers are private names its ListPanel a friend.
#include <memory>
#include <string>

#include "core/common/CellDataInfo.h"
#include "platform/scene/Node.h"
#include "ui/PanelKit.h"
#include "ui/ScroViewList.h"
#include "ui/UIPanel.h"
#include "ui/UiCommon.h"

template <class Panel, class Item = CellDataInfo>
class ListPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void Show() override {
    ShowPanel();
    Refresh(true);
  }

  // The items the list shows, in order (panels whose list goes by another name keep their own).
  const CellItemList& Items() const { return items_; }
  // The item last tapped; null before the first tap.
  const std::shared_ptr<Item>& Selected() const { return selDateInfo; }

 protected:
  // Paths below the panel's root; an empty path: the panel has no such part.
  struct FramePaths {
    // The node whose presence shows that the layout is the panel's own (a bare root has none).
    std::string probe{};
    std::string list{};
    // Every layout of the panel has the list, so a missing one is reported.
    bool listNeeded = false;
    std::string title{}, des{}, money{}, count{}, myd{}, tips{};
  };

  // The staff panels' layout: every part under "Panel".
  static FramePaths StaffFrame() {
    return {.probe = "Panel",
            .list = "Panel/list",
            .listNeeded = true,
            .title = "Panel/title",
            .des = "Panel/des",
            .money = "Panel/moneytext",
            .count = "Panel/totalnumtext"};
  }

  // The people lists' layout: the list, its title and its head count under "Panel".
  static FramePaths PeopleFrame() {
    return {
        .probe = "Panel", .list = "Panel/list", .listNeeded = true, .title = "Panel/title", .count = "Panel/totalnum"};
  }

  // The upgrade panels' layout: the list, with the title, money, satisfaction and tip lines
  // under "plane".
  static FramePaths UpgradeFrame() {
    return {.probe = "list",
            .list = "list",
            .title = "plane/title",
            .money = "plane/money",
            .myd = "plane/myd",
            .tips = "plane/tips"};
  }

  // Finds the parts, binds the list to the panel's OnUpdateCellInfo and DateCellClick and the
  // BackClick handler name to its BackClick (when it has one), then hides the panel.
  void InitFrame(const FramePaths& paths) {
    FindFrame(paths);
    Hide();
  }

  // InitFrame without the hiding, for a panel with more parts of its own: the panel's root when
  // the layout is the panel's own, null otherwise.
  platform::scene::Node* FindFrame(const FramePaths& paths) {
    Panel& self = static_cast<Panel&>(*this);
    platform::scene::Node* r = Root();
    if (!r || !r->Find(paths.probe)) return nullptr;
    auto part = [r](const std::string& path) { return path.empty() ? nullptr : ui::Need(r, path); };
    titletext = part(paths.title);
    xxdestext = part(paths.des);
    moneytext = part(paths.money);
    totalnumtext = part(paths.count);
    mydtext = part(paths.myd);
    tipstext = part(paths.tips);
    if (!paths.list.empty()) dateScroList = BindCells(r, paths.list, paths.listNeeded);
    if constexpr (requires { self.BackClick(); }) r->SetHandler("BackClick", [&self](int) { self.BackClick(); });
    return r;
  }

  // Binds the list at `path` below `at` to the panel's OnUpdateCellInfo and DateCellClick; with
  // `needed`, a missing list is reported.
  ScroViewList* BindCells(platform::scene::Node* at, const std::string& path, bool needed) {
    Panel& self = static_cast<Panel&>(*this);
    auto fill = [&self](ScroViewCell* c, CellDataInfo* i) { self.OnUpdateCellInfo(c, i); };
    auto click = [&self](CellDataInfo* i, int t) { self.DateCellClick(i, t); };
    return needed ? panels::BindNeededList(at, path, fill, click) : panels::BindList(at, path, fill, click);
  }

  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* xxdestext = nullptr;
  platform::scene::Node* moneytext = nullptr;
  platform::scene::Node* totalnumtext = nullptr;
  platform::scene::Node* mydtext = nullptr;
  platform::scene::Node* tipstext = nullptr;
  ScroViewList* dateScroList = nullptr;
  CellItemList items_;
  std::shared_ptr<Item> selDateInfo;

  // The list's own pointer to a tapped cell's `item` as an Item: null when the list does not
  // hold it (a tap that outlived a redraw) or it is not an Item. The pointer keeps the item
  // alive while the tap's handler redraws the list.
  std::shared_ptr<Item> FindItem(const CellDataInfo* item) const { return FindCell<Item>(items_, item); }
};
