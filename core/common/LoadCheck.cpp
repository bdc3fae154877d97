/*
 * Turns unusable saved values into error-log lines and tells the reader what to keep. The text
 * form of Report builds each value line, and the integer form, HoldChars and ReportOutside all go
 * through it. FirstOnly logs directly, since a repeated element has a name but no value to show.
 */
#include "core/common/LoadCheck.h"

#include "platform/sys/Log.h"
#include "platform/text/Utf8.h"

namespace loadcheck {

void Report(std::string_view section, std::string_view attribute, std::string_view value, std::string_view what) {
  std::string line;
  line.reserve(section.size() + attribute.size() + value.size() + what.size() + 8);
  line.append(section).append(" ").append(attribute).append("=\"").append(value).append("\": ").append(what);
  platform::sys::LogError(line);
}

void Report(std::string_view section, std::string_view attribute, int64_t value, std::string_view what) {
  Report(section, attribute, std::to_string(value), what);
}

std::string HoldChars(std::string_view section, std::string_view attribute, std::string_view text, size_t most) {
  size_t at = 0;
  // Steps by decoded characters, so the cut never falls inside a multi-byte sequence. A text that
  // ends before the count runs out comes back whole, with no line.
  for (size_t n = 0; at < text.size() && n < most; ++n) at += platform::text::DecodeUtf8At(text, at).bytes;
  if (at >= text.size()) return std::string(text);
  std::string kept(text.substr(0, at));
  Report(section, attribute, kept + "...",
         std::to_string(platform::text::CodePointCount(text)) + " characters, the first " + std::to_string(most) +
             " kept");
  return kept;
}

bool ReportOutside(std::string_view section, std::string_view attribute, int64_t v, int64_t lo, int64_t hi) {
  Report(section, attribute, v, "outside " + std::to_string(lo) + ".." + std::to_string(hi) + ", skipped");
  return false;
}

bool FirstOnly::First(std::string_view name) {
  const auto seen = [&] {
    // Only the filled slots are searched, because unused ones hold empty views that would match an
    // empty name.
    for (size_t i = 0; i < std::min(count_, kInPlace); ++i)
      if (seen_[i] == name) return true;
    return std::find(more_.begin(), more_.end(), name) != more_.end();
  };
  if (seen()) {
    platform::sys::LogError(owner_ + ": repeated <" + std::string(name) + ">, the first is used, this one skipped");
    return false;
  }
  if (count_ < kInPlace) {
    seen_[count_] = name;
  } else {
    more_.push_back(name);
  }
  ++count_;
  return true;
}

}  // namespace loadcheck
