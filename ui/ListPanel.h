#pragma once
// The frame of the panels that show a list drawn from the data: showing such a panel draws it
// afresh (back at the top of the list, for the panels whose UpdateInfo takes a reset flag).
#include "ui/UIPanel.h"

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
};
