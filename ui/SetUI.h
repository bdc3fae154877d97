#pragma once
// The settings panel: the music and sound-effect switches, the version line and a save button
// (slots are saved when the app goes to the background and when it quits, so it only reports
// that nothing was saved).
#include "ui/UIPanel.h"

namespace platform::scene {
class Toggle;
}

class SetUI : public UIPanel {
 public:
  SetUI() : UIPanel("SetUI") {}
  void Init() override;
  void Show() override;
  // Draws the version line and both switches; the argument changes nothing.
  void UpdateInfo(bool b);
  // 0: the music switch was changed; any other value: the sound-effect switch.
  void SoundSetClick(int type);
  void SaveCLick();
  void AddScoreClick();
  void BackClick();
  void VersionClick() {}
  static bool HaoPingEvent() { return false; }
  // Runs after the rating reward was paid.
  void HaoPingEvent2() {}

 private:
  platform::scene::Node* scorenode = nullptr;
  platform::scene::Node* versionText = nullptr;
  platform::scene::Node* versionTipsText = nullptr;
  platform::scene::Toggle* bgmTog = nullptr;
  platform::scene::Toggle* btnTog = nullptr;
};
