#pragma once
// The load screen: ads set-up, the app-wide record file, music and network time (with up to
// three retry boxes, then the device clock), a 200-frame progress bar, then the save-slot
// list: load, create or delete a slot, or watch an ad on the locked entry to open one more.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/FileCellInfo.h"
#include "core/common/DataEnum.h"
#include "ui/ScroViewList.h"
#include "ui/UIPanel.h"

struct PalyAdsInfo;
namespace platform::scene {
class Slider;
}

class LoadUI : public UIPanel {
 public:
  LoadUI() : UIPanel("LoadUI") {}
  void Init() override;
  void Show() override;

  void SetLoadState(LoadState s);
  void HandleData();
  void GetTimeResult(TimeState state);
  void GetDataError();
  int GetDataErrorBoxClick(int type);
  void FinishHandleData();
  void SetProcess(int v);
  // One frame of the progress bar.
  void StepFrame();
  void UpdateInfo();
  void UpdateOtherGameShow();
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* entry);
  void DateCellClick(CellDataInfo* entry, int type);
  int CellBoxClick(int type);
  int DelCellBoxClick(int type);
  void PlayAdsCallBack(const PalyAdsInfo& info);
  void Del_PlayAdsCallBack(const PalyAdsInfo& info);
  void StartGameClick(int index);
  void OtherGameClick();
  void BannetSwitchClick() {}

  LoadState loadsate = LoadState::LoadState_ready;
  int curprocess = 0;
  float stepTime = 0.1f;
  float curStep = 0.0f;
  int newindex = -1;
  int trynum = 0;
  const CellItemList& Entries() const { return entries_; }

 private:
  platform::scene::Node* filelistnode = nullptr;
  platform::scene::Node* processText = nullptr;
  platform::scene::Slider* loadbar = nullptr;
  platform::scene::Node* versointext = nullptr;
  platform::scene::Node* bazizhenyantext = nullptr;
  platform::scene::Node* neicetext = nullptr;
  platform::scene::Node* gamenametext = nullptr;
  platform::scene::Node* othergamenode = nullptr;
  platform::scene::Node* othergametitletext = nullptr;
  ScroViewList* dateScroList = nullptr;
  std::shared_ptr<FileCellInfo> selDateInfo;
  CellItemList entries_;
};
