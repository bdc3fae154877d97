/*
 * Loads and shows a rewarded video through the ad SDK, turning SDK events into load-state changes
 * and calls of the slot's myloadPlayEvent. A load marks the slot as loading and passes the SDK one
 * listener; the cached event marks it finished. A show passes a second kind of listener, which
 * reports the outcome through LoadFinish(state). Both kinds reach the slot only through the shared
 * handle, so each event that uses the slot first checks that it still exists.
 */
#include "core/AdsCellBaseInfo.h"

#include "platform/ads/AdSdk.h"
#include "platform/json/Json.h"
#include "platform/sys/Log.h"

namespace ads = platform::ads;
using platform::sys::Log;
using platform::sys::LogError;

void AdsCellBaseInfo::ResetAdsState() {
  loadState_ = AdsLoadState::state_none;
  Log("ResetAdsState:" + adsId);
}

// Loading events of one load request.
class AdsCellInfo_Mediation::RewardVideoAdListener : public ads::RewardedLoadListener {
 public:
  // Shares ownership of the handle, not of the slot: the handle outlives the slot for as long as
  // the SDK keeps a listener.
  explicit RewardVideoAdListener(std::shared_ptr<Handle> h) : adsCellInfo(std::move(h)) {}
  void OnLoadError(int32_t code, const std::string& message) override {
    AdsCellInfo_Mediation* c = adsCellInfo->cell;
    if (!c) return;
    LogError("加载失败:code=" + std::to_string(code) + ", message=" + message + ", adsid=" + c->adsId);
    // Back to state_none, so the slot can be asked to load again. A failed load does not call
    // myloadPlayEvent; it shows only in the load state.
    c->ResetAdsState();
  }
  // Leaves the state at state_ing; the slot counts as ready only once OnVideoCached arrives.
  void OnLoaded() override {
    if (AdsCellInfo_Mediation* c = adsCellInfo->cell) Log("rewarded ad loaded: adsid=" + c->adsId);
  }
  void OnVideoCached() override {
    AdsCellInfo_Mediation* c = adsCellInfo->cell;
    if (!c) return;
    LogError("加载成功: adsid=" + c->adsId);
    // The overload without an argument only sets state_finish; the one taking an AdsState calls
    // the owner's callback instead.
    c->AdsCellBaseInfo::LoadFinish();
  }
  std::shared_ptr<Handle> adsCellInfo;
};

// Events of one show request.
class AdsCellInfo_Mediation::RewardAdInteractionListener : public ads::RewardedShowListener {
 public:
  explicit RewardAdInteractionListener(std::shared_ptr<Handle> h) : adsCellInfo(std::move(h)) {}
  void OnShowStarted(const ads::AdShowInfo& info) override {
    AdsCellInfo_Mediation* c = adsCellInfo->cell;
    if (!c) return;
    Log("rewarded ad show started");
    // The loaded video counts as used once it starts, so the slot already reads as empty while the
    // ad plays.
    c->ResetAdsState();
    Log("ad price=" + info.priceEstimate + " ; network slot=" + info.networkSlotId + " ; network=" + info.networkName);
  }
  void OnShowFailed(int32_t code, const std::string& message) override {
    AdsCellInfo_Mediation* c = adsCellInfo->cell;
    if (!c) return;
    // Reset before the callback: if the owner starts a new load from there, its state_ing must not
    // be overwritten by state_none.
    c->ResetAdsState();
    Log("rewarded ad show failed: code=" + std::to_string(code) + ", message=" + message);
    c->LoadFinish(AdsState::AdsState_playError);
  }
  void OnRewardVerified(bool verified, const ads::RewardInfo& reward) override {
    AdsCellInfo_Mediation* c = adsCellInfo->cell;
    if (!c) return;
    std::string details = "reward verify=" + std::string(verified ? "true" : "false") + " ; name=" + reward.rewardName +
                          " ; amount=" + std::to_string(reward.rewardAmount) +
                          " ; code=" + std::to_string(reward.errorCode) + " ; message=" + reward.errorMessage;
    // An unverified reward is only logged, so the owner gets no AdsState_playOk for it.
    if (verified) c->LoadFinish(AdsState::AdsState_playOk);
    Log(details);
  }
  void OnClosed() override {
    AdsCellInfo_Mediation* c = adsCellInfo->cell;
    if (!c) return;
    Log("rewarded ad closed");
    // Reported whether or not a reward was verified, so one show can give the owner both
    // AdsState_playOk and AdsState_close.
    c->LoadFinish(AdsState::AdsState_close);
  }
  void OnRenderFailure(int32_t code, const std::string& message) override {
    if (AdsCellInfo_Mediation* c = adsCellInfo->cell) {
      // Here, as for a skip or a fill failure below, the slot is emptied but the owner's callback
      // is not called.
      c->ResetAdsState();
      Log("rewarded ad render failure: code=" + std::to_string(code) + ", message=" + message);
    }
  }
  void OnSkipped() override {
    if (AdsCellInfo_Mediation* c = adsCellInfo->cell) {
      c->ResetAdsState();
      Log("rewarded ad skipped");
    }
  }
  void OnFillFailure() override {
    if (AdsCellInfo_Mediation* c = adsCellInfo->cell) {
      c->ResetAdsState();
      Log("rewarded ad waterfall fill failure");
    }
  }
  // This event and the two below only log and never touch the slot, so they need no handle check.
  void OnVideoComplete() override { Log("rewarded ad video complete"); }
  void OnBarClick() override { Log("rewarded ad bar click"); }
  void OnPlayError(int32_t code, const std::string& message) override {
    Log("rewarded ad play error: code=" + std::to_string(code) + ", message=" + message);
  }
  std::shared_ptr<Handle> adsCellInfo;
};

AdsCellInfo_Mediation::AdsCellInfo_Mediation(AdsType _type, std::string _adsId) : handle_(std::make_shared<Handle>()) {
  // `type` and `adsId` belong to the base class, so they are assigned here rather than in the
  // initializer list.
  type = _type;
  adsId = std::move(_adsId);
  handle_->cell = this;
}

// Listeners still held by the SDK see the null and return early.
AdsCellInfo_Mediation::~AdsCellInfo_Mediation() { handle_->cell = nullptr; }

void AdsCellInfo_Mediation::LoadAds() {
  // Counts requests, not successes, and does so for types that load nothing as well.
  AdsLoadCount += 1;
  if (type == AdsType::AdsType_rewardVideo) LoadVideo();
}

void AdsCellInfo_Mediation::LoadVideo() {
  // Set before the SDK call, so that an event delivered during that call is not overwritten by
  // state_ing.
  SetLoadState(AdsLoadState::state_ing);
  ads::RewardedSlot slot;
  slot.slotId = adsId;
  slot.rewardName = "金币";
  slot.rewardAmount = 3;
  slot.userId = "user123";
  slot.scenarioId = "scenario_reward";
  slot.customData.push_back({"gdt", platform::json::WriteObject({{"gdt", "gdt custom data"}})});
  slot.customData.push_back({"ks", platform::json::WriteObject({{"ks", "ks custom data"}})});
  // Each request gets its own listener, while all of them share the slot's one handle.
  ads::GetAdSdk().LoadRewarded(slot, std::make_shared<RewardVideoAdListener>(handle_));
}

void AdsCellInfo_Mediation::PlayAds() {
  if (type == AdsType::AdsType_rewardVideo) ShowVideo();
}

void AdsCellInfo_Mediation::ShowVideo() {
  if (!IsLoadFinish()) Log("?? 没有加载完成！");
  ads::ShowOptions options;
  options.first = 10;
  options.second = 0;
  options.customInfo = "custom info";
  ads::GetAdSdk().ShowRewarded(adsId, options, std::make_shared<RewardAdInteractionListener>(handle_));
  // Does not wait for the show's events: from here IsLoadFinish() is false until another load has
  // cached a video.
  ResetAdsState();
}
