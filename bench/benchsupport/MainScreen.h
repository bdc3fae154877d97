#pragma once
// The game in the headless harness on the main screen of a full slot: every section filled,
// all 21 tables unlocked and busy with guests, the double-speed offer and its pulse running.
// Shared by the idle-screen and memory benchmarks.
#include <memory>

#include "sim/ProduceCellInfo.h"
#include "support/GameDataFill.h"
#include "ui/ui_fixture.h"

namespace benchsupport {

inline std::unique_ptr<uitest::Game> FullSlotMainScreen() {
  auto g = std::make_unique<uitest::Game>(platform::sys::SystemLanguage::ChineseSimplified, true);
  g->StartSlot(0);
  FillEverySection(g->data(), 40, 10);
  for (int i = 0; i < EnumInt(ProductType::type_count); ++i) {
    if (auto* cell = g->produce().GetProduceInfo(static_cast<ProductType>(i))) {
      cell->FinishExpend();
      cell->RandomKeRen();
    }
  }
  g->produce().SetWaitNum(2);
  g->h->Advance(2.0);
  return g;
}

}  // namespace benchsupport
