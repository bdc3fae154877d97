#pragma once
// The whole game in the headless harness, started in a new slot and showing the main screen,
// for driving the staff panels as a player would.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Button.h"
#include "tests/ui/ui_fixture.h"
#include "ui/ScroViewList.h"

namespace stafftest {

class StaffGame : public uitest::Game {
 public:
  // `folder`: a data folder kept between games (empty: a fresh one).
  explicit StaffGame(std::string folder = "")
      : uitest::Game(platform::sys::SystemLanguage::ChineseSimplified, true, std::move(folder)) {
    StartSlot(0);
  }

  // The path of the list cell that shows `item`, scrolling the list until it is placed.
  std::string CellOf(const std::string& listPath, const CellDataInfo* item, float rowStep = 0.0f, int index = 0) {
    if (rowStep > 0.0f) h->ScrollTo(listPath, rowStep * static_cast<float>(index));
    ScroViewList* list = h->Find(listPath)->GetComponent<ScroViewList>();
    for (ScroViewCell* c : list->CellList())
      if (c->isUse && c->CellData() == item) return c->GetNode()->PathFromRoot().substr(std::string("Canvas/").size());
    ADD_FAILURE() << "no cell of " << listPath << " shows the item";
    return listPath;
  }
  // The number of placed cells of a list.
  int UsedCells(const std::string& listPath) {
    int n = 0;
    for (ScroViewCell* c : h->Find(listPath)->GetComponent<ScroViewList>()->CellList()) n += c->isUse ? 1 : 0;
    return n;
  }
};

}  // namespace stafftest
