/*
 * Fills the speed panel's texts from the language table, labels its four toggles and connects its
 * buttons. Parts are looked up only when the root holds a "plane" node; otherwise their pointers
 * stay null and the toggle loop never runs. The ad button's result goes to a callback with an
 * empty body.
 */
#include "ui/JiaSuSetUI.h"

#include "core/AdsManager.h"
#include "core/GameManager.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Toggle.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void JiaSuSetUI::Init() {
  Node* r = Root();
  if (r && r->Find("plane")) {
    titletext = ui::Need(r, "plane/title");
    putongdestext = ui::Need(r, "plane/putong");
    chaojidestext = ui::Need(r, "plane/chaoji");
    tipsdestext = ui::Need(r, "plane/tips");
    playadstext = ui::Need(r, "plane/playads/Text");
    jaisunode = ui::Need(r, "plane/jiasu");
    r->SetHandler("SureClick", [this](int) { SureClick(); });
    r->SetHandler("PlayAdsClick", [this](int) { PlayAdsClick(); });
    r->SetHandler("TogClick", [this](int i) { TogClick(i); });
  }
  ui::SetText(titletext, LgManager::GetLgById(53));
  ui::SetText(putongdestext, LgManager::GetLgById(54));
  ui::SetText(tipsdestext, LgManager::GetLgById(57));
  ui::SetText(playadstext, FormatText(LgManager::GetLgById(58), GetJiaSuDay()));
  // Toggles sit at "0/tog" to "3/tog" below jaisunode. A missing one leaves null in its slot,
  // which UpdateToggle and Updatetog both skip.
  for (int i = 0; i < 4 && jaisunode; ++i) {
    Node* t = ui::Need(jaisunode, FormatText("{0}/tog", i));
    toggles[static_cast<std::size_t>(i)] = t ? t->GetComponent<platform::scene::Toggle>() : nullptr;
    UpdateToggle(toggles[static_cast<std::size_t>(i)], i);
  }
  Hide();
}

void JiaSuSetUI::Show() { ShowPanel(); }

void JiaSuSetUI::SureClick() {
  ui::PlaySound(SoundType::SoundType_back);
  if (panels::GM()) panels::GM()->UpdateInfo();
  Hide();
}

void JiaSuSetUI::PlayAdsClick() {
  PalyAdsInfo info;
  info.asdState = AdsState::AdsState_loadOk;
  info.palyAdsCallBack = [this](const PalyAdsInfo& i) { PlayAdsCallBack(i); };
  if (AdsManager::Instance) AdsManager::Instance->PlayAds(info);
}

// An index outside 0 to 3 matches no toggle, so it turns all four off.
void JiaSuSetUI::Updatetog(int index) {
  for (int i = 0; i < 4; ++i)
    if (auto* t = toggles[static_cast<std::size_t>(i)]) t->SetIsOn(i == index);
}

void JiaSuSetUI::UpdateToggle(platform::scene::Toggle* tog, int index) {
  if (!tog) return;
  ui::SetText(tog->GetNode(), "Label", FormatText(LgManager::GetLgById(56), GetJiaSuValue(index)));
}

// The steps are not even: index 2 gives 3 but index 3 gives 5. Any other index falls back to 1.
int JiaSuSetUI::GetJiaSuValue(int index) {
  switch (index) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 5;
    default: return 1;
  }
}
