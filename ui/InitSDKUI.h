#pragma once
// The consent screen: on a Chinese or Simplified-Chinese system it asks once for consent to the
// privacy policy and the user agreement (refusing quits the app), then runs the (empty)
// anti-addiction step and hands over to the load screen.
#include <string>

#include "core/common/DataEnum.h"
#include "ui/UIPanel.h"

namespace platform::scene {
class Toggle;
class Button;
}  // namespace platform::scene

class InitSDKUI : public UIPanel {
 public:
  InitSDKUI() : UIPanel("InitSDKUI") {}
  void Init() override;
  void Show() override;

  // The toggle's change handler: the agree button is usable exactly while it is on.
  void AgreeCLick();
  // 0 agrees; anything else refuses and quits.
  void XieYiBoxClick(int type);
  void YinSiZhengCeClick();
  void YongHuXieyiClick();
  bool IsNeedYunWenXieXi() const;
  static bool GetXieYiState();
  static void SetXieYiState(bool b);
  static std::string GetXieYiKey() { return "xieyiset"; }
  static bool IsChinese();
  void SetInitState(InitSdkState s);
  void YinSiXunWen();
  void InitFCM();
  int AntiAddictionBoxCallback(int type);
  void AntiAddictionCallBack(int code, const std::string& result);

 private:
  platform::scene::Node* yonghuxieyinode = nullptr;
  platform::scene::Toggle* agreetog = nullptr;
  platform::scene::Button* agreebtn = nullptr;
};
