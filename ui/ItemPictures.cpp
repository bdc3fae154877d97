/*
 * Turns item types into sprite paths, either numbered by position in an enum range or taken from
 * the catalogue, and puts a path on an image node.
 */
#include "ui/ItemPictures.h"

#include "platform/scene/Image.h"
#include "sim/CaiInfo.h"
#include "ui/UiCommon.h"

namespace ui {
namespace {

// "<folder><index>" for an index inside [first, end), else the fallback.
std::string Numbered(int32_t value, int32_t first, int32_t end, const char* folder, const char* fallback) {
  // The end is exclusive. With first 10 and end 15, value 12 gives the folder plus "2", while 15
  // gives the fallback.
  if (value < first || value >= end) return fallback;
  return folder + std::to_string(value - first);
}

}  // namespace

std::string CaiPicture(CaiType type) {
  const int32_t v = EnumInt(type);
  // The test reaches up to zhanliao_1, so a value from guodi_end onwards gets the generic food
  // icon here and not a catalogue lookup.
  if (v >= EnumInt(CaiType::guodi_bp_1) && v < EnumInt(CaiType::zhanliao_1))
    return Numbered(v, EnumInt(CaiType::guodi_bp_1), EnumInt(CaiType::guodi_end), "cai/guodi/", "ui/icon_food");
  if (v >= EnumInt(CaiType::zhanliao_1) && v < EnumInt(CaiType::caipin_1))
    return Numbered(v, EnumInt(CaiType::zhanliao_1), EnumInt(CaiType::zhanliao_end), "cai/zhanliao/", "ui/icon_food");
  return CaiInfo(type).GetIcon();
}

std::string FenDianPicture(FenDianType type) {
  return Numbered(EnumInt(type), 0, EnumInt(FenDianType::count), "fendian/", "ui/icon_shop");
}

std::string ZSProductPicture(ZSProductType type) {
  return Numbered(EnumInt(type), 0, EnumInt(ZSProductType::type_count), "zs/", "ui/icon_diamond");
}

void SetPicture(platform::scene::Node* base, std::string_view path, const std::string& sprite) {
  platform::scene::Node* n = Need(base, path);
  // A node without an Image is left alone.
  if (auto* img = n != nullptr ? n->GetComponent<platform::scene::Image>() : nullptr) img->SetSprite(sprite);
}

}  // namespace ui
