/*
 * Init points the simulation's log hook at this toast; the destructor clears the hook and kills
 * the timer, since both capture this.
 */
#include "ui/LogUI.h"

#include "platform/tween/Tween.h"
#include "sim/SimHooks.h"
#include "ui/UiCommon.h"

LogUI::~LogUI() {
  if (hooked_) SimHooks::Current().showLog = nullptr;
  platform::tween::Tweens().Kill("showId");
}

void LogUI::Init() {
  if (Root()) desText = Root()->Find("bg/des");
  SimHooks::Current().showLog = [this](const std::string& text, LogType type) { Show(text, type); };
  hooked_ = true;
  Hide();
}

void LogUI::Show() { ShowPanel(); }
void LogUI::Show(const std::string& des, LogType) {
  text_ = des;
  ui::SetText(desText, des);
  Show();
  auto& tweens = platform::tween::Tweens();
  // Killing the previous timer first stops it from hiding a newer line too early.
  tweens.Kill("showId");
  tweens.CreateSequence().AppendInterval(1.5f).AppendCallback([this] { Hide(); }).SetId("showId");
}
