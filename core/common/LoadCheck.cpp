#include "core/common/LoadCheck.h"

#include "platform/sys/Log.h"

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

bool InRange(std::string_view section, std::string_view attribute, int64_t v, int64_t lo, int64_t hi) {
  if (v >= lo && v <= hi) return true;
  Report(section, attribute, v,
         "outside " + std::to_string(lo) + ".." + std::to_string(hi) + ", skipped");
  return false;
}

bool FirstOnly::First(std::string_view name) {
  for (const std::string_view s : seen_) {
    if (s == name) {
      platform::sys::LogError(owner_ + ": repeated <" + std::string(name) + ">, the first is used, this one skipped");
      return false;
    }
  }
  // A reader's element holds a handful of sections: one allocation for them all.
  if (seen_.empty()) seen_.reserve(8);
  seen_.push_back(name);
  return true;
}

}  // namespace loadcheck
