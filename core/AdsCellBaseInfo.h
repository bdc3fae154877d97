#pragma once
// One ad slot (one ad-network slot id) and the slot over the ad-mediation SDK.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/common/DataEnum.h"

class AdsCellBaseInfo {
 public:
  using MyDelegate = std::function<void(AdsCellBaseInfo* cell, AdsState state)>;

  virtual ~AdsCellBaseInfo() = default;

  MyDelegate myloadPlayEvent;
  AdsType type = AdsType::AdsType_rewardVideo;
  std::string adsId;

  AdsLoadState LoadState() const { return loadState_; }
  void SetLoadState(AdsLoadState s) { loadState_ = s; }
  int32_t ShowType = 0;
  int32_t AdsLoadCount = 0;

  virtual bool IsNullState() const { return loadState_ == AdsLoadState::state_none; }
  virtual bool IsLoadFinish() const { return loadState_ == AdsLoadState::state_finish; }
  virtual void LoadAds() {}
  virtual void PlayAds() {}
  virtual void LoadFinish(AdsState state) {
    if (myloadPlayEvent) myloadPlayEvent(this, state);
  }
  virtual void DisposeAds() {}
  void LoadFinish() { loadState_ = AdsLoadState::state_finish; }
  void ResetAdsState();
  const std::string& GetAdsId() const { return adsId; }

 private:
  AdsLoadState loadState_ = AdsLoadState::state_none;
};

// The rewarded-video slot over the ad-mediation SDK.
class AdsCellInfo_Mediation : public AdsCellBaseInfo {
 public:
  AdsCellInfo_Mediation(AdsType _type, std::string _adsId);
  ~AdsCellInfo_Mediation() override;

  void LoadAds() override;
  void PlayAds() override;
  void LoadVideo();
  void ShowVideo();

  class RewardVideoAdListener;
  class RewardAdInteractionListener;

  // The slot's listeners hold a handle that the slot clears when it goes away, so a late SDK
  // event for a destroyed slot does nothing.
  struct Handle {
    AdsCellInfo_Mediation* cell = nullptr;
  };

 private:
  std::shared_ptr<Handle> handle_;
};
