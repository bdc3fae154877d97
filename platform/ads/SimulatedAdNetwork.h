#pragma once
// A stand-in for the ad-mediation SDK: loading caches an ad after a short delay; showing opens
// a full-screen overlay ("广告", a countdown, then a close button). Events, all delivered from
// Poll() on the main loop:
//   load:  OnLoaded, OnVideoCached after the load delay (or OnLoadError when set to fail);
//   show:  OnShowStarted at once; after the countdown OnVideoComplete and
//          OnRewardVerified(true); OnClosed when the player closes the ad. Closing during the
//          countdown gives OnSkipped and OnClosed, and no reward. A show with no loaded ad, or
//          while set to fail, gives OnShowFailed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdSdk.h"

namespace platform::sys {
class Clock;
}

namespace platform::ads {

struct SimulatedAdSettings {
  double loadDelaySeconds = 1.5;
  int countdownSeconds = 5;
  bool failLoad = false;  // every load ends in a load error (no fill)
  bool failShow = false;  // every show ends in a show failure

  // Reads a setting text, so that every result can be tried by hand: comma-separated words
  // "fail-load", "fail-show", "countdown=N" (seconds, 0..60), "delay=S" (seconds, 0..60).
  // Unknown words and bad numbers are logged and ignored.
  static SimulatedAdSettings Parse(std::string_view text);
  // Parse of $KORSAVIN_ADS (the defaults when it is unset).
  static SimulatedAdSettings FromEnvironment();
};

// What the player sees while an ad shows. The network tells it what to show; the overlay
// calls `onClose` when the player taps its close button.
class AdOverlay {
 public:
  virtual ~AdOverlay() = default;
  // Opens the full-screen overlay above everything, counting down from `seconds`.
  virtual void Open(int seconds) = 0;
  // Seconds left; 0 means the countdown is over and the close button shows.
  virtual void SetSecondsLeft(int seconds) = 0;
  virtual void Close() = 0;

  std::function<void()> onClose;
};

class SimulatedAdNetwork : public AdSdk {
 public:
  // `clock` null: the app's clock (platform::sys::GetClock) at each use. `overlay` may be null
  // (nothing is shown; CloseAd() stands for the player's tap). Neither is owned. The settings
  // start from SimulatedAdSettings::FromEnvironment().
  explicit SimulatedAdNetwork(sys::Clock* clock = nullptr, AdOverlay* overlay = nullptr);
  ~SimulatedAdNetwork() override;

  void Setup(const AdSdkConfig& config) override;
  void LoadRewarded(const RewardedSlot& slot, std::shared_ptr<RewardedLoadListener> listener) override;
  void ShowRewarded(const std::string& slotId, const ShowOptions& options,
                    std::shared_ptr<RewardedShowListener> listener) override;
  void Poll() override;

  SimulatedAdSettings& Settings() { return settings_; }
  void SetOverlay(AdOverlay* overlay);

  // The player closes the ad showing now (the overlay's close button).
  void CloseAd();
  bool Showing() const { return show_.active; }
  // Whole seconds of the countdown left (0 once the reward is earned).
  int SecondsLeft() const;
  // True when an ad is cached for the slot.
  bool HasLoaded(const std::string& slotId) const;

 private:
  struct PendingLoad {
    RewardedSlot slot;
    std::shared_ptr<RewardedLoadListener> listener;
    double readyAt;
  };
  struct Show {
    bool active = false;
    bool rewarded = false;
    std::string slotId;
    RewardInfo reward;
    std::shared_ptr<RewardedShowListener> listener;
    double endsAt = 0;
    int shownSeconds = -1;
  };
  struct Cached {
    std::string slotId;
    RewardInfo reward;
  };

  double Now() const;
  void Queue(std::function<void()> event) { queue_.push_back(std::move(event)); }

  sys::Clock* clock_;
  AdOverlay* overlay_;
  SimulatedAdSettings settings_;
  std::vector<PendingLoad> loads_;
  std::vector<Cached> cached_;
  std::vector<std::function<void()>> queue_;
  Show show_;
};

}  // namespace platform::ads
