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

std::string LiteralInRichText(std::string_view typed) {
  std::string out;
  out.reserve(typed.size() + 8);
  for (char c : typed) {
    out.push_back(c);
    if (c == '<') out += "\xE2\x80\x8B";
  }
  return out;
}

platform::scene::Color TagShade(platform::scene::Color tagged, platform::scene::Color widget) {
  struct Shade {
    std::uint32_t tag, dark, pale;
  };
  static constexpr Shade kShades[] = {
      {0xFF0000u, 0xA80000u, 0xFFC4C4u},  // "red": warnings
      {0xDE3163u, 0xA0183Eu, 0xFFCCD8u},  // an unaffordable price
      {0x008000u, 0x00690Fu, 0xB8F0B8u},  // "green": the next level's value
  };
  const std::uint32_t rgb = (static_cast<std::uint32_t>(platform::scene::ToByte(tagged.r)) << 16) |
                            (static_cast<std::uint32_t>(platform::scene::ToByte(tagged.g)) << 8) |
                            platform::scene::ToByte(tagged.b);
  // A text drawn light is a text on a dark or coloured ground.
  const bool onDark = 0.2126f * widget.r + 0.7152f * widget.g + 0.0722f * widget.b > 0.5f;
  for (const Shade& s : kShades) {
    if (s.tag != rgb) continue;
    platform::scene::Color c = platform::scene::Color::FromRgba32(((onDark ? s.pale : s.dark) << 8) | 0xFFu);
    c.a = tagged.a;
    return c;
  }
  return tagged;
}

}  // namespace ui
