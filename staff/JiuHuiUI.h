#pragma once
// The party panel: the company's money, reputation against the rank's limit and diamonds, and a
// hold-party button that pays the party of the current star rank after a confirm box.
#include <cstdint>

#include "ui/ListPanel.h"

struct JiuHuiConfig {
  JiuHuiConfig() = default;
  JiuHuiConfig(int64_t _cost, int32_t _addsw, int32_t _time) : cost(_cost), addsw(_addsw), time(_time) {}
  int64_t cost = 0;   // money the party costs
  int32_t addsw = 0;  // reputation the party is worth (shown in the confirm text only)
  int32_t time = 0;   // the party's duration
};

class JiuHuiUI : public ListPanel<JiuHuiUI> {
 public:
  JiuHuiUI() : ListPanel("JiuHuiUI") {}
  void Init() override;
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  // The party row of a star rank (ranks outside 0..16 read the fallback row).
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
