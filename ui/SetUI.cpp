/*
 * Connects the settings panel's widgets to MusicManager and GameManager. Init looks the widgets up
 * and binds the handlers by name, Show activates the root and redraws it through UpdateInfo, and
 * taps come back through those handlers. The on/off states live in MusicManager: UpdateInfo copies
 * them into the toggles and SoundSetClick writes a changed toggle back.
 */
#include "ui/SetUI.h"

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/common/CommonData.h"
#include "core/text/LgManager.h"
#include "platform/scene/Toggle.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
platform::scene::Toggle* ToggleAt(Node* base, const char* path) {
  Node* n = ui::Need(base, path);
  return n ? n->GetComponent<platform::scene::Toggle>() : nullptr;
}
}  // namespace

void SetUI::Init() {
  Node* r = Root();
  // A root without "plane", such as the empty node AttachRoot makes when no layout loads, leaves
  // the widget pointers null; the methods below allow for that.
  if (r && r->Find("plane")) {
    scorenode = ui::Need(r, "plane/score");
    versionText = ui::Need(r, "plane/version");
    versionTipsText = ui::Need(r, "plane/versiontips");
    bgmTog = ToggleAt(r, "plane/bgm/tog");
    btnTog = ToggleAt(r, "plane/btn/tog");
    r->SetHandler("SoundSetClick", [this](int t) { SoundSetClick(t); });
    r->SetHandler("SaveCLick", [this](int) { SaveCLick(); });
    r->SetHandler("AddScoreClick", [this](int) { AddScoreClick(); });
    r->SetHandler("BackClick", [this](int) { BackClick(); });
    r->SetHandler("VersionClick", [this](int) { VersionClick(); });
  }
  Hide();
}

void SetUI::Show() {
  ShowPanel();
  UpdateInfo(false);
}

void SetUI::UpdateInfo(bool) {
  ui::SetText(versionText, CommonData::GetGameVersion());
  // Without a MusicManager both switches are drawn off.
  MusicManager* m = MusicManager::Instance;
  // Drawing the switches is not a change by the player: no handler runs.
  if (bgmTog) bgmTog->SetIsOnWithoutNotify(m && m->GetBgmState());
  if (btnTog) btnTog->SetIsOnWithoutNotify(m && m->GetBtnState());
  if (versionTipsText) versionTipsText->SetActive(false);
  if (scorenode) scorenode->SetActive(false);
}

void SetUI::SoundSetClick(int type) {
  ui::PlaySound(SoundType::SoundType_btn);
  MusicManager* m = MusicManager::Instance;
  if (!m) return;
  if (type == 0) {
    // The argument only picks the switch; the new state is read from the toggle itself, and a
    // missing toggle counts as off.
    m->SetBgmState(bgmTog && bgmTog->IsOn());
  } else {
    m->SetBtnState(btnTog && btnTog->IsOn());
  }
}

// Saves the running slot as going to the background or quitting does, and says whether the
// file was written.
void SetUI::SaveCLick() {
  ui::PlaySound(SoundType::SoundType_btn);
  GameManager* gm = GameManager::Instance;
  // Having no GameManager counts as a failed save and gives text 52 in the error style.
  const bool saved = gm && gm->SaveGame();
  panels::Toast(LgManager::GetLgById(saved ? 51 : 52), saved ? LogType::LogType_good : LogType::LogType_error);
}

void SetUI::AddScoreClick() { ui::PlaySound(SoundType::SoundType_btn); }

void SetUI::BackClick() { BackToMain(); }
