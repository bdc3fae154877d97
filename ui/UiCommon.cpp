#include "ui/UiCommon.h"

#include <algorithm>
#include <cstdint>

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

bool HiddenFigures::Skip(const platform::scene::Node* node) {
  const bool hidden = platform::scene::Scene::Hides(node);
  auto at = std::find(nodes_.begin(), nodes_.end(), node);
  if (hidden && at == nodes_.end()) nodes_.push_back(node);
  if (!hidden && at != nodes_.end()) nodes_.erase(at);
  return hidden;
}

bool HiddenFigures::AnyShows() const {
  return std::any_of(nodes_.begin(), nodes_.end(),
                     [](const platform::scene::Node* n) { return !platform::scene::Scene::Hides(n); });
}

CompanyManager* Company() {
  GameDataManager* d = GameManager::GetGameDataManager();
  return d ? d->CompanyM() : nullptr;
}

GameDataManager* Data() { return GameManager::GetGameDataManager(); }

}  // namespace ui
