#pragma once
// The ad-mediation SDK for rewarded video, as the game sees it: set-up, loading a rewarded
// slot and showing it, and the listener events that come back.
//
// Threading: every listener call is made on the main loop. An implementation that gets its
// events on another thread queues them and delivers them from Poll(), which the main loop
// calls once per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::ads {

// Set-up of the SDK, once per app run.
struct AdSdkConfig {
  std::string appId;      // the mediation application id
  std::string appName;    // the app title shown to the SDK
  bool debugLog = false;  // the SDK's own logging
};

// Custom data handed to one mediated network (a JSON text).
struct NetworkCustomData {
  std::string network;  // the mediated network's name
  std::string json;     // its custom data, a JSON object text
};

// A rewarded-video slot to load.
struct RewardedSlot {
  std::string slotId;
  std::string rewardName;
  int32_t rewardAmount = 0;
  std::string userId;
  std::string scenarioId;
  std::vector<NetworkCustomData> customData;
};

// Extra information passed when showing a loaded rewarded video.
struct ShowOptions {
  int32_t first = 0;
  int32_t second = 0;
  std::string customInfo;
};

// What the SDK reports about the ad that started to show.
struct AdShowInfo {
  std::string priceEstimate;  // the network's price estimate as text
  std::string networkSlotId;  // the slot id inside the network that served the ad
  std::string networkName;    // the network that served the ad
};

// The reward details of a verification event.
struct RewardInfo {
  std::string rewardName;
  int32_t rewardAmount = 0;
  int32_t errorCode = 0;
  std::string errorMessage;
};

// Events of one load request.
class RewardedLoadListener {
 public:
  virtual ~RewardedLoadListener() = default;
  virtual void OnLoadError(int32_t code, const std::string& message) = 0;
  // The ad was loaded but its video is not yet cached.
  virtual void OnLoaded() = 0;
  // The video is cached: the slot can be shown.
  virtual void OnVideoCached() = 0;
};

// Events of one show request.
class RewardedShowListener {
 public:
  virtual ~RewardedShowListener() = default;
  virtual void OnShowStarted(const AdShowInfo& info) = 0;
  virtual void OnShowFailed(int32_t code, const std::string& message) = 0;
  virtual void OnRewardVerified(bool verified, const RewardInfo& reward) = 0;
  virtual void OnClosed() = 0;
  virtual void OnRenderFailure(int32_t code, const std::string& message) = 0;
  virtual void OnSkipped() = 0;
  // The mediation waterfall found no network to fill the show.
  virtual void OnFillFailure() = 0;
  // Informational events.
  virtual void OnVideoComplete() {}
  virtual void OnBarClick() {}
  virtual void OnPlayError(int32_t /*code*/, const std::string& /*message*/) {}
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual void Setup(const AdSdkConfig& config) = 0;
  // Starts loading `slot`; the listener hears how it went.
  virtual void LoadRewarded(const RewardedSlot& slot, std::shared_ptr<RewardedLoadListener> listener) = 0;
  // Shows the rewarded video loaded for `slotId` (the SDK reports a show failure when none is).
  virtual void ShowRewarded(const std::string& slotId, const ShowOptions& options,
                            std::shared_ptr<RewardedShowListener> listener) = 0;
  // Delivers queued events; called once per frame on the main loop.
  virtual void Poll() {}
};

// The SDK the game uses; SetAdSdk replaces it (nullptr restores a ScriptedAdSdk that never
// answers). The caller keeps ownership.
AdSdk& GetAdSdk();
void SetAdSdk(AdSdk* sdk);

}  // namespace platform::ads
