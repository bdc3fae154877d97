#pragma once
// The speed-setting panel: speed texts, four speed toggles and a video button. None of its
// controls changes the game: it runs at normal speed apart from the double speed that the main
// screen sells for a video.
#include <array>

#include "ui/UIPanel.h"

struct PalyAdsInfo;
namespace platform::scene {
class Toggle;
}

class JiaSuSetUI : public UIPanel {
 public:
  JiaSuSetUI() : UIPanel("JiaSuSetUI") {}
  void Init() override;
  void Show() override;
  void SureClick();
  void PlayAdsClick();
  void PlayAdsCallBack(const PalyAdsInfo&) {}
  void TogClick(int) {}
  void AddDayEvent() {}
  void UpdateShow() {}
  // Turns toggle `index` on and every other toggle off.
  void Updatetog(int index);
  void UpdateToggle(platform::scene::Toggle* tog, int index);
  static int GetJiaSuValue(int index);
  static int GetJiaSuDay() { return 900; }

 private:
  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* putongdestext = nullptr;
  platform::scene::Node* chaojidestext = nullptr;
  platform::scene::Node* tipsdestext = nullptr;
  platform::scene::Node* playadstext = nullptr;
  platform::scene::Node* jaisunode = nullptr;
  std::array<platform::scene::Toggle*, 4> toggles{};
};
