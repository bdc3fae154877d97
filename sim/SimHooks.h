#pragma once
// The narrow hooks through which the simulation reaches the interface: the toast line and the
// red dots of the task and diamond-ladder buttons. Each hook is a no-op until the interface
// installs its own; tests install recorders. The cleaning of the company name before it is
// written into a slot is names::CleanName unless a test replaces it here.
#include <functional>
#include <string>

#include "core/common/DataEnum.h"
#include "core/common/HookTable.h"
#include "names/NameCleaning.h"

namespace SimHooks {

struct Table {
  // The toast line (LogUI::Show).
  std::function<void(const std::string& text, LogType type)> showLog;
  // The red dot of the task button on the main screen (FuncUI::UpdateTaskPoint).
  std::function<void(bool on)> updateTaskPoint;
  // The red dot of the diamond-ladder button on the main screen (FuncUI::UpdateZhuanShiPoint).
  std::function<void(bool on)> updateZhuanShiPoint;
  // Replaces names::CleanName for the stored company name (tests only).
  std::function<std::string(const std::string& name)> cleanName;
};

// The installed table; Install sets one (empty members keep their default behaviour), Reset
// goes back to the defaults.
inline constexpr auto Current = &HookTable<Table>::Current;
inline constexpr auto Install = &HookTable<Table>::Install;
inline constexpr auto Reset = &HookTable<Table>::Reset;

inline void ShowLog(const std::string& text, LogType type) {
  if (Current().showLog) Current().showLog(text, type);
}
inline void UpdateTaskPoint(bool on) {
  if (Current().updateTaskPoint) Current().updateTaskPoint(on);
}
inline void UpdateZhuanShiPoint(bool on) {
  if (Current().updateZhuanShiPoint) Current().updateZhuanShiPoint(on);
}
// The company name as it is stored: markup characters become "-", filtered words "*".
// Every save cleans the same name again; the last answer is kept (the filter is the costly
// part of a save).
inline std::string CleanName(const std::string& name) {
  if (Current().cleanName) return Current().cleanName(name);
  static std::string lastName, lastMasked;
  static bool known = false;
  if (!known || name != lastName) {
    lastMasked = names::CleanName(name);
    lastName = name;
    known = true;
  }
  return lastMasked;
}

}  // namespace SimHooks
