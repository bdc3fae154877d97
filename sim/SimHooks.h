#pragma once
// The narrow hooks through which the simulation reaches the interface: the toast line, the
// red dots of the task and diamond-ladder buttons, and the cleaning of the company name
// before it is written into a slot. Each hook is a no-op (or the name box's own cleaning)
// until the interface installs its own; tests install recorders.
#include <functional>
#include <string>
#include <string_view>

#include "core/common/DataEnum.h"
#include "names/WordFilter.h"

namespace SimHooks {

struct Table {
  // The toast line (LogUI::Show).
  std::function<void(const std::string& text, LogType type)> showLog;
  // The red dot of the task button on the main screen (FuncUI::UpdateTaskPoint).
  std::function<void(bool on)> updateTaskPoint;
  // The red dot of the diamond-ladder button on the main screen (FuncUI::UpdateZhuanShiPoint).
  std::function<void(bool on)> updateZhuanShiPoint;
  // The name box's text cleaning (InputNameUI::GetNewStr): characters that would break the
  // stored element become "-", filtered words become "*".
  std::function<std::string(const std::string& name)> cleanName;
};

// Replaces the apostrophe, the double quote, the ampersand and both angle brackets by "-".
// This is the part of the name cleaning that keeps the slot file readable; it serves while
// no interface is connected.
inline std::string ReplaceMarkupChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\'' || c == '"' || c == '&' || c == '<' || c == '>') {
      out.push_back('-');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

inline Table& Current() {
  static Table table;
  return table;
}

// Installs a set of hooks; empty members keep their default behaviour.
inline void Install(Table table) { Current() = std::move(table); }
// Back to the defaults (no-ops, plain character cleaning).
inline void Reset() { Current() = Table{}; }

inline void ShowLog(const std::string& text, LogType type) {
  if (Current().showLog) Current().showLog(text, type);
}
inline void UpdateTaskPoint(bool on) {
  if (Current().updateTaskPoint) Current().updateTaskPoint(on);
}
inline void UpdateZhuanShiPoint(bool on) {
  if (Current().updateZhuanShiPoint) Current().updateZhuanShiPoint(on);
}
// Without an interface hook the name gets the name box's own cleaning: markup characters
// become "-", filtered words "*".
// Every save cleans the same name again; the last answer is kept (the filter is the costly
// part of a save).
inline std::string CleanName(const std::string& name) {
  if (Current().cleanName) return Current().cleanName(name);
  static std::string lastName, lastMasked;
  static bool known = false;
  if (known && name == lastName) return lastMasked;
  std::string masked;
  WordFilter::filter(ReplaceMarkupChars(name), masked, 2, false, false, "*");
  lastName = name;
  lastMasked = masked;
  known = true;
  return masked;
}

}  // namespace SimHooks
