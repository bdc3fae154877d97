#pragma once
// Small helpers shared by the panels: sounds, texts and visibility of child widgets, and the
// way to show player-typed text literally inside rich text.
#include <string>
#include <string_view>
#include <vector>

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

// The widgets of a screen that its refresh left as they were because an opaque panel drawn above
// them hid them wholly (platform::scene::Scene::Hides): nothing of them would show, so their
// texts are neither made nor laid out. Once one shows again the screen refreshes it.
class HiddenFigures {
 public:
  // True when `node` is hidden now; it is then kept until a refresh finds it showing.
  bool Skip(const platform::scene::Node* node);
  // Whether a refresh sets `node`: always while no panel is over the screen (`lookForHidden`
  // false), otherwise unless it is hidden now.
  bool Sets(const platform::scene::Node* node, bool lookForHidden) { return !lookForHidden || !Skip(node); }
  // Whether a widget kept shows now (a refresh would change what is seen).
  bool AnyShows() const;
  bool Any() const { return !nodes_.empty(); }
  // A refresh that sets everything (no panel can be over the screen) forgets them all.
  void Clear() { nodes_.clear(); }

 private:
  std::vector<const platform::scene::Node*> nodes_;
};

// The running company and data owner (nullptr before start-up).
CompanyManager* Company();
GameDataManager* Data();

// Player-typed text inside a rich-text string, shown as typed (core/text/Format.h).
using ::LiteralInRichText;

}  // namespace ui
