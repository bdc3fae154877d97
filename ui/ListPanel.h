#pragma once
// The frame of the panels that show a list drawn from the data: showing such a panel draws it
// afresh (back at the top of the list, for the panels whose UpdateInfo takes a reset flag), and
// InitFrame finds the parts most of them share (a title, a description, the money and count
// lines, the list and its back button).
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
    else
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
    std::string title{}, des{}, money{}, count{};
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

  // Finds the parts, binds the list to the panel's OnUpdateCellInfo and DateCellClick and the
  // BackClick handler name to its BackClick, then hides the panel.
  void InitFrame(const FramePaths& paths) {
    Panel& self = static_cast<Panel&>(*this);
    platform::scene::Node* r = Root();
    if (r && r->Find(paths.probe)) {
      auto part = [r](const std::string& path) { return path.empty() ? nullptr : ui::Need(r, path); };
      titletext = part(paths.title);
      xxdestext = part(paths.des);
      moneytext = part(paths.money);
      totalnumtext = part(paths.count);
      auto fill = [&self](ScroViewCell* c, CellDataInfo* i) { self.OnUpdateCellInfo(c, i); };
      auto click = [&self](CellDataInfo* i, int t) { self.DateCellClick(i, t); };
      dateScroList = paths.listNeeded ? panels::BindNeededList(r, paths.list, fill, click)
                                      : panels::BindList(r, paths.list, fill, click);
      r->SetHandler("BackClick", [&self](int) { self.BackClick(); });
    }
    Hide();
  }

  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* xxdestext = nullptr;
  platform::scene::Node* moneytext = nullptr;
  platform::scene::Node* totalnumtext = nullptr;
  ScroViewList* dateScroList = nullptr;
};
