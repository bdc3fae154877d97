#pragma once
// Sprite paths of the item pictures. Dishes, drinks, room items and other businesses name
// theirs in the catalogue; broth bases, dipping sauces, branch stores and diamond items are
// numbered by their place in their list. An index outside a list gets the kind's generic icon.
#include <string>
#include <string_view>

#include "core/common/DataEnum.h"
#include "platform/scene/Node.h"

namespace ui {

std::string CaiPicture(CaiType type);
std::string FenDianPicture(FenDianType type);
std::string ZSProductPicture(ZSProductType type);

// Shows `sprite` on the image at `path` below `base` (missing paths are reported).
void SetPicture(platform::scene::Node* base, std::string_view path, const std::string& sprite);

}  // namespace ui
