#pragma once
// Range checks for the readers of saved sections. A slot file is outside input: a value the
// game could not have produced is skipped (the field keeps its new-game value) or clamped,
// and either way one diagnostic line names the section, the attribute and the stored value,
// so that saving back gives a file the game could have written.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/common/FloatText.h"

namespace loadcheck {

// Writes "<section> <attribute>=\"<value>\": <what>" as an error line.
void Report(std::string_view section, std::string_view attribute, std::string_view value, std::string_view what);
void Report(std::string_view section, std::string_view attribute, int64_t value, std::string_view what);

// `text` held to its first `most` characters (code points; a broken byte counts as one, as a
// text field counts it), with a "<n> characters, the first <most> kept" line when it has more.
std::string HoldChars(std::string_view section, std::string_view attribute, std::string_view text, size_t most);

// The "skipped" line of a value outside lo..hi; always false.
bool ReportOutside(std::string_view section, std::string_view attribute, int64_t v, int64_t lo, int64_t hi);

// True when lo <= v <= hi; otherwise a "skipped" line and false. (Inline: a load checks
// hundreds of values, nearly all of them in range.)
inline bool InRange(std::string_view section, std::string_view attribute, int64_t v, int64_t lo, int64_t hi) {
  return (v >= lo && v <= hi) || ReportOutside(section, attribute, v, lo, hi);
}

// v held within lo..hi; a clamped value gets a line naming it and the value used instead.
template <class T>
std::string ValueText(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    return FloatText(static_cast<float>(v));
  } else {
    return std::to_string(v);
  }
}

// The end of lo..hi that stands for v outside it, with its line (kept out of the readers'
// common path).
template <class T>
[[gnu::noinline, gnu::cold]] T ClampReported(std::string_view section, std::string_view attribute, T v, T lo, T hi) {
  const T used = v > hi ? hi : lo;
  Report(section, attribute, ValueText(v), "out of range, " + ValueText(used) + " used");
  return used;
}

template <class T>
inline T Clamp(std::string_view section, std::string_view attribute, T v, T lo, T hi) {
  // NaN fails both comparisons; it is taken as the low end.
  if (v >= lo && v <= hi) return v;
  return ClampReported(section, attribute, v, lo, hi);
}

// Holds each value of a stored id map (id -> TempData or TempDataF) within lo..hi(id), with
// a line for each value moved; `list` names the map in the lines.
template <class Map, class Hi>
void ClampValues(std::string_view list, Map& map, decltype(map.begin()->second.GetShowValue()) lo, Hi hi) {
  using T = decltype(map.begin()->second.GetShowValue());
  for (auto& [id, holder] : map) {
    const T v = holder.GetShowValue();
    const T top = static_cast<T>(hi(id));
    if (!(v >= lo && v <= top)) holder.SetValue(Clamp<T>(list, "id " + std::to_string(id), v, lo, top));
  }
}

// Remembers which sections (or entries) of one element were read: the first of a name is used,
// each later one is reported and skipped. It keeps the names it is given to First as views:
// they must outlive it (names in the parsed document, or literals), as they do in a reader.
class FirstOnly {
 public:
  explicit FirstOnly(std::string_view owner) : owner_(owner) {}
  // True the first time `name` is seen; afterwards a "repeated, skipped" line and false.
  bool First(std::string_view name);

 private:
  std::string owner_;
  // The first names sit in place (a reader's element holds a handful of sections), the rest
  // in `more_`.
  static constexpr size_t kInPlace = 8;
  std::array<std::string_view, kInPlace> seen_{};
  size_t count_ = 0;
  std::vector<std::string_view> more_;
};

}  // namespace loadcheck
