#pragma once
// The whole game in the headless harness, started in a new slot and showing the main screen,
// for driving the staff panels as a player would.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Button.h"
#include "tests/ui/ui_fixture.h"
#include "ui/ScroViewList.h"

namespace stafftest {

class StaffGame : public uitest::StartedGame {
 public:
  using uitest::StartedGame::StartedGame;

  // The path of the list cell that shows `item`, after scrolling the list to row `index` of
  // `rowStep` pixels when a step is given.
  std::string CellOf(const std::string& listPath, const CellDataInfo* item, float rowStep = 0.0f, int index = 0) {
    if (rowStep > 0.0f) h->ScrollTo(listPath, rowStep * static_cast<float>(index));
    return NeedCell(listPath, item);
  }
  // The number of placed cells of a list.
  int UsedCells(const std::string& listPath) {
    int n = 0;
    for (ScroViewCell* c : h->Find(listPath)->GetComponent<ScroViewList>()->CellList()) n += c->isUse ? 1 : 0;
    return n;
  }
};

}  // namespace stafftest
