/*
 * Labels the entries of a menu panel and returns to the main screen when it is closed.
 */
#include "staff/MoreListUI.h"

#include <array>
#include <string>

#include "core/GameManager.h"
#include "staff/StaffUiText.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void MoreListUI::Init() {
  Node* r = Root();
  if (r && r->Find("Panel")) {
    titletext = ui::Need(r, "Panel/title");
    funrootnode = ui::Need(r, "Panel/funroot");
    r->SetHandler("BackClick", [this](int) { BackClick(); });
  }
  Hide();
  ui::SetText(titletext, StaffUiText(519));
  static constexpr std::array<int32_t, 10> kLabels = {520, 521, 522, 523, 524, 525, 526, 527, 528, 1566};
  if (!funrootnode) return;
  // The position in kLabels decides the child: the first text goes to fun_0 and the last, 1566, to
  // fun_9. Reordering the array relabels the entries.
  for (std::size_t i = 0; i < kLabels.size(); ++i)
    ui::SetText(funrootnode, "fun_" + std::to_string(i) + "/text", StaffUiText(kLabels[i]));
}

void MoreListUI::Show() { ShowPanel(); }

void MoreListUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  Hide();
  // The panel can close without a game manager; then it is just hidden.
  if (GameManager::Instance) {
    GameManager::Instance->UpdateInfo();
    GameManager::Instance->IsShowFlyUI(true);
  }
}
