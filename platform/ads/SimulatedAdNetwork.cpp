/*
 * Simulates the life of a rewarded ad with nothing but a clock. A load waits in a pending list
 * until Poll moves it to the cache, a show takes the ad out of the cache and starts the countdown,
 * and Poll or CloseAd ends it. Listeners are not called directly from the request methods: events
 * go into a queue that Poll empties, so without regular polling nothing is reported. At most one
 * ad shows at a time.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sys/Clock.h"
#include "platform/sys/Log.h"

namespace platform::ads {

SimulatedAdSettings SimulatedAdSettings::Parse(std::string_view text) {
  SimulatedAdSettings s;
  size_t start = 0;
  // Since start becomes end + 1, the last word leaves it at size() + 1, which ends the loop. Empty
  // text or a trailing comma yields one empty word, which is skipped.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string word(text.substr(start, end - start));
    start = end + 1;
    while (!word.empty() && word.front() == ' ') word.erase(word.begin());
    while (!word.empty() && word.back() == ' ') word.pop_back();
    if (word.empty()) continue;
    // Returns whether the prefix matched, not whether the number was good. A bad number is
    // therefore logged once, leaves `out` unchanged and does not reach the unknown-setting branch.
    auto number = [&](const std::string& prefix, double& out) {
      if (word.rfind(prefix, 0) != 0) return false;
      const std::string v = word.substr(prefix.size());
      char* rest = nullptr;
      const double d = std::strtod(v.c_str(), &rest);
      // The range test is negated so that NaN, which strtod accepts, fails too; the check on
      // `rest` refuses trailing text such as "5s".
      if (v.empty() || rest == nullptr || *rest != '\0' || !(d >= 0.0 && d <= 60.0)) {
        sys::LogError("ads: ignoring \"" + word + "\" (a number of seconds from 0 to 60 is expected)");
        return true;
      }
      out = d;
      return true;
    };
    double countdown = s.countdownSeconds;
    if (word == "fail-load") {
      s.failLoad = true;
    } else if (word == "fail-show") {
      s.failShow = true;
    } else if (number("countdown=", countdown)) {
      // The fraction is cut off: "countdown=2.9" gives 2.
      s.countdownSeconds = static_cast<int>(countdown);
    } else if (number("delay=", s.loadDelaySeconds)) {
    } else {
      sys::LogError("ads: ignoring unknown setting \"" + word + "\"");
    }
  }
  return s;
}

SimulatedAdSettings SimulatedAdSettings::FromEnvironment() {
  const char* env = std::getenv("KORSAVIN_ADS");
  return env != nullptr ? Parse(env) : SimulatedAdSettings{};
}

SimulatedAdNetwork::SimulatedAdNetwork(sys::Clock* clock, AdOverlay* overlay)
    : clock_(clock), overlay_(nullptr), settings_(SimulatedAdSettings::FromEnvironment()) {
  // SetOverlay reads overlay_, so the initializer list must null it before this call.
  SetOverlay(overlay);
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // The callback captures `this`, so it must not outlive the network. The overlay has to be alive
  // here, or be detached earlier with SetOverlay(nullptr).
  if (overlay_ != nullptr) overlay_->onClose = nullptr;
}

void SimulatedAdNetwork::SetOverlay(AdOverlay* overlay) {
  if (overlay_ != nullptr) overlay_->onClose = nullptr;
  overlay_ = overlay;
  if (overlay_ != nullptr) overlay_->onClose = [this] { CloseAd(); };
}

double SimulatedAdNetwork::Now() const {
  return (clock_ != nullptr ? *clock_ : sys::GetClock()).RealtimeSinceStartup();
}

void SimulatedAdNetwork::Setup(const AdSdkConfig& config) {
  sys::Log("ads: simulated network set up for \"" + config.appName + "\" (" + config.appId + ")");
}

void SimulatedAdNetwork::LoadRewarded(const RewardedSlot& slot, std::shared_ptr<RewardedLoadListener> listener) {
  // The due time is fixed now: a request at 10.0 with a 1.5 s delay is ready at 11.5, even if the
  // setting changes meanwhile.
  loads_.push_back({slot, std::move(listener), Now() + std::max(0.0, settings_.loadDelaySeconds)});
}

bool SimulatedAdNetwork::HasLoaded(const std::string& slotId) const {
  return std::any_of(cached_.begin(), cached_.end(), [&](const Cached& c) { return c.slotId == slotId; });
}

void SimulatedAdNetwork::ShowRewarded(const std::string& slotId, const ShowOptions& /*options*/,
                                      std::shared_ptr<RewardedShowListener> listener) {
  if (!listener) return;
  auto it = std::find_if(cached_.begin(), cached_.end(), [&](const Cached& c) { return c.slotId == slotId; });
  if (show_.active || it == cached_.end() || settings_.failShow) {
    // An ad already showing takes precedence over the other causes, and in that case the cached ad
    // is kept.
    const int code = show_.active ? 40002 : (it == cached_.end() ? 40001 : 40003);
    const std::string message = show_.active          ? "another ad is showing"
                                : it == cached_.end() ? "no ad loaded for this slot"
                                                      : "simulated show failure";
    // A failed show uses up the loaded ad, as a real network does.
    if (it != cached_.end() && !show_.active) cached_.erase(it);
    Queue([listener, code, message] { listener->OnShowFailed(code, message); });
    return;
  }
  show_ = Show{};
  show_.active = true;
  show_.slotId = slotId;
  // Copied before the erase below, which invalidates `it`.
  show_.reward = it->reward;
  show_.listener = listener;
  show_.endsAt = Now() + std::max(0, settings_.countdownSeconds);
  cached_.erase(it);
  // Matches what Open displays, so Poll updates the overlay only once the number changes.
  show_.shownSeconds = std::max(0, settings_.countdownSeconds);
  if (overlay_ != nullptr) overlay_->Open(show_.shownSeconds);
  AdShowInfo info{"0.00", "sim-" + slotId, "simulated"};
  Queue([listener, info] { listener->OnShowStarted(info); });
}

int SimulatedAdNetwork::SecondsLeft() const {
  if (!show_.active || show_.rewarded) return 0;
  // Rounds up, so 2.7 s left shows as 3. The small subtraction keeps rounding noise just above 3.0
  // from showing as 4.
  return std::max(0, static_cast<int>(std::ceil(show_.endsAt - Now() - 1e-9)));
}

void SimulatedAdNetwork::CloseAd() {
  if (!show_.active) return;
  auto listener = show_.listener;
  // The flag set by Poll decides between skipped and earned, not the clock.
  const bool rewarded = show_.rewarded;
  // Reset before the overlay and listener hear of it, so a second tap does nothing and a new show
  // can start from OnClosed.
  show_ = Show{};
  if (overlay_ != nullptr) overlay_->Close();
  Queue([listener, rewarded] {
    if (!rewarded) listener->OnSkipped();
    listener->OnClosed();
  });
}

void SimulatedAdNetwork::Poll() {
  const double now = Now();
  // Loads whose delay has passed.
  std::vector<PendingLoad> due;
  for (auto it = loads_.begin(); it != loads_.end();) {
    if (it->readyAt <= now) {
      // Moved out before erasing; the loop advances only when nothing was erased, because erase
      // already returns the next entry.
      due.push_back(std::move(*it));
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& l : due) {
    auto listener = l.listener;
    if (!listener) continue;
    // Read when the load falls due, so switching it also affects loads already pending.
    if (settings_.failLoad) {
      Queue([listener] { listener->OnLoadError(20001, "simulated: no fill"); });
      continue;
    }
    // A slot holds one ad at most. A second load still reports success, but the first reward stays
    // and one show uses it up.
    if (!HasLoaded(l.slot.slotId)) cached_.push_back({l.slot.slotId, {l.slot.rewardName, l.slot.rewardAmount, 0, ""}});
    Queue([listener] {
      listener->OnLoaded();
      listener->OnVideoCached();
    });
  }
  // The countdown of the ad showing.
  if (show_.active && !show_.rewarded) {
    const int left = SecondsLeft();
    if (left != show_.shownSeconds) {
      show_.shownSeconds = left;
      if (overlay_ != nullptr) overlay_->SetSecondsLeft(left);
    }
    if (now >= show_.endsAt) {
      // Set once per show, so the reward is queued a single time although the ad stays open until
      // closed.
      show_.rewarded = true;
      auto listener = show_.listener;
      RewardInfo reward = show_.reward;
      Queue([listener, reward] {
        listener->OnVideoComplete();
        listener->OnRewardVerified(true, reward);
      });
    }
  }
  // Deliver; events queued by listeners while delivering wait for the next Poll.
  std::vector<std::function<void()>> events;
  // Events queued above go out in this same call, in order. With a countdown of 0, the first Poll
  // delivers OnShowStarted, OnVideoComplete and OnRewardVerified together.
  events.swap(queue_);
  for (auto& e : events) e();
}

}  // namespace platform::ads
