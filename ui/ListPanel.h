#pragma once
// The frame of the panels that show a list drawn from the data: showing such a panel draws it
// afresh (back at the top of the list, for the panels whose UpdateInfo takes a reset flag), and
// InitFrame finds the parts most of them share (a title, a description, the money, count,
// satisfaction and tip lines, the list and its back button). A panel whose handlers are private
// names its ListPanel a friend.
#include <string>

#include "platform/scene/Node.h"
#include "ui/PanelKit.h"
#include "ui/UIPanel.h"
#include "ui/UiCommon.h"

class ScroViewList;

template <class Panel>
class ListPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void Show() override {
    ShowPanel();
    Panel& self = static_cast<Panel&>(*this);
    if constexpr (requires { self.UpdateInfo(true); })
      self.UpdateInfo(true);
    else if constexpr (requires { self.UpdateInfo(); })
      self.UpdateInfo();
  }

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
    return {.probe = "Panel", .list = "Panel/list", .listNeeded = true, .title = "Panel/title", .count = "Panel/totalnum"};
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
    if constexpr (requires { self.BackClick(); })
      r->SetHandler("BackClick", [&self](int) { self.BackClick(); });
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
};
