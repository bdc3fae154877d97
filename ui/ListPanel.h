#pragma once
// The frame of the panels that show a list drawn from the data: showing such a panel draws it
// afresh (back at the top of the list, for the panels whose UpdateInfo takes a reset flag), and
// BindItems ties a list widget to the panel's cell drawing (OnUpdateCellInfo) and tap handler
// (DateCellClick).
#include <string>

#include "ui/PanelKit.h"
#include "ui/UIPanel.h"

class CellDataInfo;
class ScroViewCell;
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
  // The list at `path` below `root`; `needed`: every layout of the panel has it, so a missing
  // one is reported.
  ScroViewList* BindItems(platform::scene::Node* root, const std::string& path, bool needed = false) {
    Panel& self = static_cast<Panel&>(*this);
    auto fill = [&self](ScroViewCell* cell, CellDataInfo* item) { self.OnUpdateCellInfo(cell, item); };
    auto click = [&self](CellDataInfo* item, int type) { self.DateCellClick(item, type); };
    return needed ? panels::BindNeededList(root, path, fill, click) : panels::BindList(root, path, fill, click);
  }
};
