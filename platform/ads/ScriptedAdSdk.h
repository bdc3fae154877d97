#pragma once
// A fake ad SDK for tests: it records every call and delivers events only when the test
// fires them, one by one, to the listener of the latest load or show (or of a chosen one).
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"

namespace platform::ads {

class ScriptedAdSdk : public AdSdk {
 public:
  struct LoadCall {
    RewardedSlot slot;
    std::shared_ptr<RewardedLoadListener> listener;
  };
  struct ShowCall {
    std::string slotId;
    ShowOptions options;
    std::shared_ptr<RewardedShowListener> listener;
  };

  void Setup(const AdSdkConfig& config) override;
  void LoadRewarded(const RewardedSlot& slot, std::shared_ptr<RewardedLoadListener> listener) override;
  void ShowRewarded(const std::string& slotId, const ShowOptions& options,
                    std::shared_ptr<RewardedShowListener> listener) override;

  // What the game asked for.
  const std::vector<AdSdkConfig>& Setups() const { return setups_; }
  const std::vector<LoadCall>& Loads() const { return loads_; }
  const std::vector<ShowCall>& Shows() const { return shows_; }

  // Load events, to the listener of load call `index` (-1: the latest). Each returns false
  // when there is no such call.
  bool FireLoadError(int32_t code, const std::string& message, int index = -1);
  bool FireLoaded(int index = -1);
  // Load and cache in one step.
  bool FireLoadedAndCached(int index = -1);

  // Show events, to the listener of show call `index` (-1: the latest).
  bool FireShowStarted(const AdShowInfo& info = {}, int index = -1);
  bool FireShowFailed(int32_t code, const std::string& message, int index = -1);
  bool FireRewardVerified(bool verified, const RewardInfo& reward = {}, int index = -1);
  bool FireClosed(int index = -1);
  bool FireRenderFailure(int32_t code, const std::string& message, int index = -1);
  bool FireSkipped(int index = -1);
  bool FireFillFailure(int index = -1);
  // A full successful show: started, reward verified (true), video complete, closed.
  bool FireWatchedToTheEnd(int index = -1);

  void Clear();

 private:
  std::vector<AdSdkConfig> setups_;
  std::vector<LoadCall> loads_;
  std::vector<ShowCall> shows_;
};

}  // namespace platform::ads
