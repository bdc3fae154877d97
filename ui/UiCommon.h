#pragma once
// Small helpers shared by the panels: sounds, texts and visibility of child widgets, and the
// way to show player-typed text literally inside rich text.
#include <string>
#include <string_view>
#include <utility>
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

// A part of a screen (its header, its table grid) that the screen's refresh skips whole while
// the figures it sets lie under an opaque panel drawn above it (platform::scene::Scene::Hides):
// nothing of them would show, so none of its texts is made or laid out. The screen refreshes it
// once it shows again.
class HiddenPart {
 public:
  // The part and the figures below it that its refresh sets (none: the part itself).
  void Bind(const platform::scene::Node* part, std::vector<const platform::scene::Node*> figures = {}) {
    part_ = part;
    figures_ = std::move(figures);
  }
  // The figures, for a part whose figures change (the cells a list shows).
  std::vector<const platform::scene::Node*>& Figures() { return figures_; }
  // Whether a refresh skips the part now: a panel is over the screen (`panelOver`; otherwise
  // nothing can hide it) and the part is hidden. A skipped part is kept until a refresh sets it.
  bool Skips(bool panelOver);
  // Whether the part was skipped and shows now (a refresh would change what is seen).
  bool ShowsAgain() const;

 private:
  const platform::scene::Node* part_ = nullptr;
  std::vector<const platform::scene::Node*> figures_;
  bool skipped_ = false;
};

// The running company and data owner (nullptr before start-up).
CompanyManager* Company();
GameDataManager* Data();

// Player-typed text inside a rich-text string, shown as typed (core/text/Format.h).
using ::LiteralInRichText;

}  // namespace ui
