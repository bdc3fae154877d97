#pragma once
// The party panel: the company's money, reputation against the rank's limit and diamonds, and a
// hold-party button that pays the party of the current star rank after a confirm box.
#include <cstdint>

#include "staff/JiuHuiConfig.h"
#include "ui/ListPanel.h"

class JiuHuiUI : public ListPanel<JiuHuiUI> {
 public:
  JiuHuiUI() : ListPanel("JiuHuiUI") {}
  void Init() override;
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  // The party row of a star rank (JiuHuiConfig::OfStarRank).
  static JiuHuiConfig GetJiuHuiConfig(int32_t starRank);
  static int32_t GetZhuanShiByDay(int32_t day);
  void JuBanJiuHui();
  void LiKeFinish();
  void BackClick();

 private:
  JiuHuiConfig GetJiuHuiInfo() const;
  int JuBanXunWenBoxCallBack(int type);

  platform::scene::Node* jiuhuibtn = nullptr;
  platform::scene::Node* likefinishbtn = nullptr;
  platform::scene::Node* moneytext = nullptr;
  platform::scene::Node* swtext = nullptr;
  platform::scene::Node* zhuanshitext = nullptr;
};
