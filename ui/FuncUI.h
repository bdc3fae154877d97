#pragma once
// The main screen: the company header, the guest queue with its arrival gauge, the
// double-speed and tap-for-money buttons with their ad offers, the red dots, the version line,
// the background picture and the buttons that open every other panel. It embeds the table
// grid, which it shows and refreshes with itself. It holds no game state.
#include <cstdint>
#include <string>

#include "ui/UIPanel.h"
#include "ui/UiCommon.h"

struct PalyAdsInfo;
namespace platform::scene {
class Image;
}

class FuncUI : public UIPanel {
 public:
  FuncUI() : UIPanel("FuncUI") {}
  ~FuncUI() override;
  void Init() override;
  void Show() override;
  void Hide() override;
  // Redraws what the screen shows from the current data; a part of it (the header, the queue
  // line, the tap buttons, the table grid) that an opaque panel hides wholly waits until it shows
  // again (the rings of running steps turn all the same).
  void UpdateInfo();
  void Refresh(bool) override { UpdateInfo(); }
  void UpdateJinShouZhi();
  void UpdateTaskPoint(bool b);
  void UpdateZhuanShiPoint(bool b);
  void UpdateXiaoYuanDian(platform::scene::Node* btnnode, bool isshow, const std::string& killid);
  void UpdateImgBg();
  void FunClickSound();

  int GetJinSHouZhiMoney() const;
  static int GetJinSHouZhiRate();
  static int GetJinShouZhiCDMAX() { return 1; }

  void JinSHouZhiClick();
  void DoubleJiaSuClick();
  int DoubleJiaSuBox(int index);
  void DoubleJiaSuPlayAdsCallBack(const PalyAdsInfo& info);
  void JinShouZhiDoubleClick();
  int JinShouZhiBox(int index);
  void JinShouZhiPlayAdsCallBack(const PalyAdsInfo& info);
  void EditNameClick();
  int EditNameEndCallBack(int type, const std::string& newname);
  void TestGameData();

  void StarRankCLick();
  void AddZiChanCLick();
  void JiaSuClick();
  void MoreListClick();
  void RoomListClick();
  void OtherProductListClick();
  void ZSProductListClick();
  void ZhuanshiListClick();
  void SetClick();
  void ChengJiuClick();
  void TaskClick();
  void YuleClick();
  void JiuHuiClick();
  void CaiClick(int type);
  void ZhuangXiuClick(int type);
  void DaiKuanClick();
  void FenDianClick();

 private:
  platform::scene::Node* nametext = nullptr;
  platform::scene::Node* sheshiscoretext = nullptr;
  platform::scene::Node* meishiscoretext = nullptr;
  platform::scene::Node* starranktext = nullptr;
  platform::scene::Node* moneytext = nullptr;
  platform::scene::Node* zhuanshitext = nullptr;
  platform::scene::Node* paiduitext = nullptr;
  platform::scene::Image* paiduprocessimg = nullptr;
  platform::scene::Image* noraml_bg = nullptr;
  platform::scene::Node* gameversiontext = nullptr;
  platform::scene::Node* tasknode = nullptr;
  platform::scene::Node* zhuanshinode = nullptr;
  platform::scene::Node* jiasubtn = nullptr;
  platform::scene::Node* jiasutext = nullptr;
  platform::scene::Node* jiasutimetext = nullptr;
  platform::scene::Image* jiasuring = nullptr;
  platform::scene::Image* jinshouzhiimg = nullptr;
  platform::scene::Node* jinshouzhimoneytext = nullptr;
  platform::scene::Node* jinshouzhitimetext = nullptr;
  platform::scene::Node* jinshouzhiratetext = nullptr;
  platform::scene::Node* jinshouzhilabel = nullptr;
  platform::scene::Node* jinshouzhiad = nullptr;
  bool hooked_ = false;
  // The parts the refresh sets: the company header, the queue line with the double-speed button,
  // and the tap-for-money buttons (the table grid is asked on its own).
  ui::HiddenPart header_, queue_, tap_;
  // `turnRings`: a refresh that stands for a tick turns the rings of running steps a step.
  void UpdateFigures(bool turnRings);
  // Sets what was left unset under a panel once it shows again.
  void CatchUp();
  // Whether a panel that could hide part of the screen is open (those that hold the pop-up
  // queue: the lists and boxes opened over it).
  static bool PanelOver();
};
