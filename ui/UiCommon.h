#pragma once
// Small helpers shared by the panels: sounds, texts and visibility of child widgets, and the
// way to show player-typed text literally inside rich text.
#include <string>
#include <string_view>

#include "core/common/DataEnum.h"
#include "core/text/Format.h"
#include "platform/scene/Node.h"
#include "platform/scene/Types.h"

namespace platform::scene {
class Text;
}

class CompanyManager;
class GameDataManager;

namespace ui {

void PlaySound(SoundType type);

// The text component of a node (its own or its first descendant's); nullptr when none.
platform::scene::Text* TextAt(platform::scene::Node* node);
// Sets the text of the node at `path` below `base`; missing paths are reported.
void SetText(platform::scene::Node* base, std::string_view path, const std::string& text);
void SetText(platform::scene::Node* node, const std::string& text);
void SetActive(platform::scene::Node* base, std::string_view path, bool on);
// The node at `path`, reported when missing.
platform::scene::Node* Need(platform::scene::Node* base, std::string_view path);

// The running company and data owner (nullptr before start-up).
CompanyManager* Company();
GameDataManager* Data();

// Player-typed text inside a rich-text string, shown as typed (core/text/Format.h).
using ::LiteralInRichText;

}  // namespace ui
