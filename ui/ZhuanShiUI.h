#pragma once
// The daily diamond ladder: seven marks down a line, one per rewarded ad watched today; three
// carry diamonds to claim (5 at 2 ads, 10 at 4, 20 at 7). A bar along the line grows with the
// ads watched.
#include <array>

#include "ui/ListPanel.h"

class ZhuanShiUI : public ListPanel<ZhuanShiUI> {
 public:
  ZhuanShiUI() : ListPanel("ZhuanShiUI") {}
  void Init() override;
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  void UpdateCell(platform::scene::Node* mark, int num, bool isfinish, bool ishad);
  // The claim of the step of `adsnum` ads.
  void LingQuClick(int adsnum);
  void BackClick();
  // A ladder step is finished and not claimed.
  static bool IsHaveCanLingQuTask();

 private:
  platform::scene::Node* linenode = nullptr;
  platform::scene::Node* barnode = nullptr;
  std::array<platform::scene::Node*, 7> zhuanshinode{};
  float linelength = 0.0f;
};
