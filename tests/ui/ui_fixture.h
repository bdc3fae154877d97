#pragma once
// The whole game in the headless harness, driven as a player: consent, the load screen with
// its network time and progress bar, the slot list, the main screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/PanelIncludes.h"
#include "core/TimeCdManager.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/sys/AppServices.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceManager.h"
#include "support/Harness.h"

namespace uitest {

inline constexpr const char* kDate = "Fri, 18 Dec 2026 05:00:00 GMT";

class Game {
 public:
  // `consented`: the consent is already stored; `folder`: a data folder kept between runs.
  explicit Game(platform::sys::SystemLanguage lang = platform::sys::SystemLanguage::ChineseSimplified,
                bool consented = false, std::string folder = "", platform::prefs::MemoryPrefs* prefs = nullptr) {
    app.language = lang;
    platform::sys::SetAppServices(&app);
    kvtest::HarnessOptions o;
    o.dataFolder = std::move(folder);
    h = std::make_unique<kvtest::Harness>(kvtest::GameSceneBuilder(), o);
    if (prefs) platform::prefs::SetPrefs(prefs);
    if (consented) platform::prefs::GetPrefs().SetInt("xieyiset", 1);
    h->Frames(2);
  }
  ~Game() {
    h.reset();
    platform::sys::SetAppServices(nullptr);
  }

  GameManager& gm() { return *GameManager::Instance; }
  GameDataManager& data() { return *GameManager::GetGameDataManager(); }
  CompanyManager& company() { return *data().CompanyM(); }
  ProduceManager& produce() { return *company().ProduceM(); }
  TimeCdManager& cds() { return *data().TimecdM(); }

  // Answers the network-time requests and runs the bar to 100 %.
  void FinishLoading() {
    h->Frames(1);
    h->AnswerHttp(kDate);
    h->Frames(2);
    h->Frames(205);
  }
  // From the consent screen (or none) to the main screen in slot `slot` (a new game when it
  // has no file).
  void StartSlot(int slot) {
    if (h->Exists("InitSDKUI/yonghuxieyinode") && h->IsActive("InitSDKUI/yonghuxieyinode")) {
      h->SetToggle("InitSDKUI//agreetog", true);
      h->Tap("InitSDKUI//agreebtn");
    }
    FinishLoading();
    h->Tap(Cell(slot));
    h->Tap("PopBoxUI/plane/btnlist/0");
    h->Frames(2);
  }
  // The path (below the canvas) of the placed cell of the list at `listPath` that shows `item`;
  // empty when no placed cell shows it.
  std::string CellShowing(const std::string& listPath, const CellDataInfo* item) {
    ScroViewList* list = h->Find(listPath)->GetComponent<ScroViewList>();
    for (ScroViewCell* c : list->CellList())
      if (c->isUse && c->CellData() == item) return c->GetNode()->PathFromRoot().substr(std::string("Canvas/").size());
    return "";
  }
  // CellShowing, failing the test (and answering the list's path) when no cell shows the item.
  std::string NeedCell(const std::string& listPath, const CellDataInfo* item) {
    std::string path = CellShowing(listPath, item);
    if (!path.empty()) return path;
    ADD_FAILURE() << "no cell of " << listPath << " shows the item";
    return listPath;
  }
  // The slot list's cell that shows list entry `index`.
  std::string Cell(int index) {
    return NeedCell("LoadUI/list", gm().loadui->Entries()[static_cast<std::size_t>(index)].get());
  }
  // The grid's cell that shows table index `index` (0 = table 1).
  std::string TableCell(int index) {
    return NeedCell("ProduceListUI/list", gm().produceui->Items().at(static_cast<std::size_t>(index)).get());
  }
  bool Interactable(const std::string& path) {
    auto* n = h->Find(path);
    auto* b = n ? n->GetComponent<platform::scene::Button>() : nullptr;
    return b && b->Interactable();
  }
  float Fill(const std::string& path) {
    auto* n = h->Find(path);
    auto* i = n ? n->GetComponent<platform::scene::Image>() : nullptr;
    return i ? i->FillAmount() : -1.0f;
  }

  platform::sys::FakeAppServices app;
  std::unique_ptr<kvtest::Harness> h;
};

// The game consented to and started in a new slot 0, on the main screen.
class StartedGame : public Game {
 public:
  // `folder`: a data folder kept between games (empty: a fresh one).
  explicit StartedGame(std::string folder = "")
      : Game(platform::sys::SystemLanguage::ChineseSimplified, true, std::move(folder)) {
    StartSlot(0);
  }
};

}  // namespace uitest
