#pragma once
// The composite-format helper of the text table: "{0}", "{1}" ... insert the arguments in
// order; a format item may carry a format after a colon:
//   D<n>  integer, at least n digits, zero-padded ("{0:D2}" -> "05", "-05")
//   F<n>  fixed-point with n decimals, rounded half away from zero ("{0:F1}" of 65.25 -> "65.3")
//   N<n>  like F<n> with "," between groups of three digits
// and an alignment after a comma ("{0,5}", "{0,-5}"). "{{" and "}}" write single braces.
// Numbers without a format: integers in decimal, floats in the short general form (at most
// 7 significant digits), doubles with at most 15; bools as "True"/"False".
// Surplus arguments are ignored. A missing argument or a malformed item never fails: the
// item is written out unchanged.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class FormatArg {
 public:
  enum class Kind { Int, UInt, Float, Double, Bool, Text };

  template <class T,
            std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>, int> = 0>
  FormatArg(T v) : kind_(Kind::Int), i_(static_cast<int64_t>(v)) {}
  template <class T,
            std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>, int> = 0>
  FormatArg(T v) : kind_(Kind::UInt), u_(static_cast<uint64_t>(v)) {}
  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  FormatArg(T v) : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}
  FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}
  FormatArg(float v) : kind_(Kind::Float), f_(v) {}
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  FormatArg(const char* s) : kind_(Kind::Text), s_(s ? s : "") {}
  FormatArg(std::string_view s) : kind_(Kind::Text), s_(s) {}
  FormatArg(const std::string& s) : kind_(Kind::Text), s_(s) {}

  // The argument's text for a format item's format part ("" when none).
  std::string Render(std::string_view part) const;

 private:
  Kind kind_;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  float f_ = 0.0f;
  double d_ = 0.0;
  std::string_view s_;
};

// Formats with a list of arguments (the arguments must outlive the call).
std::string FormatTextArgs(std::string_view fmt, std::span<const FormatArg> args);

// FormatText("{0}: {1}", "资金", 5) -> "资金: 5".
template <class... Args>
std::string FormatText(std::string_view fmt, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatTextArgs(fmt, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatTextArgs(fmt, std::span<const FormatArg>(list, sizeof...(Args)));
  }
}

// Player-typed text that can sit inside a rich-text string without ever acting as markup: a
// zero-width space after every "<" keeps any "<color=...>" in it from being read as a tag.
std::string LiteralInRichText(std::string_view typed);
