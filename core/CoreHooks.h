#pragma once
// The narrow hooks through which the game core reaches the interface: the toast line, the
// message box and the settings panel's rating reward. The scene root (GameManager) installs
// them over its panels; each is a no-op until then, and tests may install recorders.
#include <functional>
#include <string>

#include "core/PopBoxInfo.h"
#include "core/common/DataEnum.h"
#include "core/common/HookTable.h"

namespace CoreHooks {

struct Table {
  // The toast line (LogUI::Show).
  std::function<void(const std::string& text, LogType type)> showLog;
  // The message box (PopBoxUI::Show, PopBoxUI::Hide).
  std::function<void(const PopBoxInfo& info)> showBox;
  std::function<void()> hideBox;
  // The settings panel's answer to a granted rating reward (SetUI::HaoPingEvent2).
  std::function<void()> haoPingEvent2;
};

// The installed table; Install sets one (empty members keep their default behaviour), Reset
// goes back to the defaults.
inline constexpr auto Current = &HookTable<Table>::Current;
inline constexpr auto Install = &HookTable<Table>::Install;
inline constexpr auto Reset = &HookTable<Table>::Reset;

inline void ShowLog(const std::string& text, LogType type) {
  if (Current().showLog) Current().showLog(text, type);
}
inline void ShowBox(const PopBoxInfo& info) {
  if (Current().showBox) Current().showBox(info);
}
inline void HideBox() {
  if (Current().hideBox) Current().hideBox();
}
inline void HaoPingEvent2() {
  if (Current().haoPingEvent2) Current().haoPingEvent2();
}

}  // namespace CoreHooks
