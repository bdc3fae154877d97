#include "core/text/TagShade.h"

#include <cstdint>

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
