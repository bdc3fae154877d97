#pragma once
// A started game (slot 0, new game) for the business panels, with lookups of the list cell
// that shows a given item (scrolling the list to it, as a player would).
#include <algorithm>
#include <string>

#include "core/common/CellDataInfo.h"
#include "platform/scene/ScrollRect.h"
#include "sim/TaskInfo.h"
#include "sim/TaskManager.h"
#include "tests/ui/ui_fixture.h"
#include "ui/LogUI.h"
#include "ui/ScroViewList.h"

namespace panelstest {

class Started : public ::testing::Test, public uitest::StartedGame {
 public:
  // The path (below the canvas) of the cell of the list at `listPath` that shows items[index].
  std::string CellOf(const std::string& listPath, const CellItemList& items, std::size_t index) {
    if (index >= items.size()) {
      ADD_FAILURE() << "no item " << index << " in " << listPath;
      return listPath;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
      ScroViewList* list = h->Find(listPath)->GetComponent<ScroViewList>();
      auto* sr = h->Find(listPath)->GetComponent<platform::scene::ScrollRect>();
      h->Scene().RebuildLayoutIfDirty();
      platform::scene::Rect view = sr->GetNode()->WorldRect();
      for (ScroViewCell* c : list->CellList()) {
        if (!c->isUse || c->CellData() != items[index].get()) continue;
        platform::scene::Rect r = c->GetNode()->WorldRect();
        // Only a cell wholly inside the view is tapped: otherwise scroll to it first.
        if (r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f)
          return c->GetNode()->PathFromRoot().substr(std::string("Canvas/").size());
      }
      if (attempt == 0) {
        float rowH = list->CellSizeH() + static_cast<float>(list->SpaceRow());
        float row = static_cast<float>(index / static_cast<std::size_t>(list->ColNum()));
        h->ScrollTo(listPath, std::min(sr->MaxContentY(), rowH * row));
      }
    }
    ADD_FAILURE() << "no cell of " << listPath << " shows item " << index;
    return listPath;
  }
  // The task of a kind in the company's list (nullptr when the list has none).
  TaskInfo* Task(TaskType kind) {
    for (auto& t : company().TaskM()->taskList)
      if (t->TaskId == kind) return t.get();
    return nullptr;
  }
  std::string Toast() { return gm().logui->IsShowIng() ? gm().logui->Text() : std::string(); }
};

}  // namespace panelstest
