/*
 * Helpers that let panels set sounds, texts and visibility without checking for null first, plus
 * the test by which a hidden part skips its refresh. The setters compare with the current value
 * and write only a change.
 */
#include "ui/UiCommon.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"

namespace ui {

void PlaySound(SoundType type) {
  if (MusicManager::Instance) MusicManager::Instance->PlayMusic(type);
}

platform::scene::Text* TextAt(platform::scene::Node* node) {
  if (!node) return nullptr;
  return node->GetComponentInChildren<platform::scene::Text>();
}

platform::scene::Node* Need(platform::scene::Node* base, std::string_view path) {
  // A null base gives nullptr without a report; only a path missing below a real base is reported.
  if (!base) return nullptr;
  return base->Require(path);
}

void SetText(platform::scene::Node* node, const std::string& text) {
  if (auto* t = TextAt(node)) {
    if (t->GetText() != text) t->SetText(text);
  }
}

void SetText(platform::scene::Node* base, std::string_view path, const std::string& text) {
  SetText(Need(base, path), text);
}

void SetActive(platform::scene::Node* base, std::string_view path, bool on) {
  if (platform::scene::Node* n = Need(base, path)) {
    if (n->ActiveSelf() != on) n->SetActive(on);
  }
}

bool HiddenPart::Skips(bool panelOver) {
  // With no panel over the screen, Hides is not asked and an earlier skip is cleared. ShowsAgain
  // relies on this stored result, so it can stay true until the next call here.
  skipped_ = panelOver && platform::scene::Scene::Hides(part_, figures_);
  return skipped_;
}

bool HiddenPart::ShowsAgain() const { return skipped_ && !platform::scene::Scene::Hides(part_, figures_); }

CompanyManager* Company() {
  GameDataManager* d = GameManager::GetGameDataManager();
  return d ? d->CompanyM() : nullptr;
}

GameDataManager* Data() { return GameManager::GetGameDataManager(); }

}  // namespace ui
