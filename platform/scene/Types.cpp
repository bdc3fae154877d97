/*
 * Holds the parts of the value types that are not inline: clipping rectangles, rounding a colour
 * channel to a byte and parsing colour text. Colours are parsed into one 0xRRGGBBAA number, from
 * hex digits or the name table, and Color::FromRgba32 turns that into floats.
 */
#include "platform/scene/Types.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace platform::scene {

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin());
  float y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax());
  float y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that merely share an edge count as not overlapping, and the sizes never go
  // negative.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// The range checks come before the rounding, so the cast only sees values from 0 to 255. Halves
// round up: 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // also NaN
  if (channel >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Named {
  const char* name;
  std::uint32_t rgba;
};
// The colour names rich text and layouts accept.
constexpr Named kNamed[] = {
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},    {"clear", 0x00000000},
};
}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : hex) {
      int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    // Six digits carry no alpha, so they move up a byte and become opaque: "#102030" turns into
    // 0x102030FF.
    if (hex.size() == 6) v = (v << 8) | 0xFF;
    return Color::FromRgba32(v);
  }
  std::string lower;
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values, as bytes of non-ASCII text can be.
  for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const auto& n : kNamed)
    if (lower == n.name) return Color::FromRgba32(n.rgba);
  return std::nullopt;
}

}  // namespace platform::scene
