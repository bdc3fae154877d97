/*
 * Records what the game asks of the ad SDK and replays listener events on demand. Loads and shows
 * are appended to lists together with their listeners; a Fire call picks one entry by index and
 * runs its listener synchronously, inside the caller's own stack. Firing consumes nothing, so one
 * entry can be fired repeatedly until Clear. The global SDK pointer also lives here and falls back
 * to one shared recorder.
 */
#include "platform/ads/ScriptedAdSdk.h"

namespace platform::ads {

namespace {
// A copy of the listener, so that it outlives a callback that clears the call lists.
template <class V>
auto At(const V& list, int index) -> decltype(list.front().listener) {
  // Tested first because back() on an empty vector is undefined.
  if (list.empty()) return nullptr;
  // Any negative index means the latest call: with two calls, -1 and -5 both give the second,
  // while 2 gives null.
  if (index < 0) return list.back().listener;
  if (static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].listener;
}

// Calls `f` with the listener of call `index` (-1: the latest), held while it runs; false when
// there is no such call.
template <class V, class F>
bool Fire(const V& list, int index, F f) {
  auto l = At(list, index);
  if (l) f(*l);
  // Also false for a recorded call whose listener is null.
  return static_cast<bool>(l);
}

ScriptedAdSdk& DefaultSdk() {
  static ScriptedAdSdk sdk;
  return sdk;
}
// Not owned, and null selects DefaultSdk(). A registered SDK must stay alive until it is replaced,
// since the main loop polls it through GetAdSdk().
AdSdk* g_sdk = nullptr;
}  // namespace

AdSdk& GetAdSdk() { return g_sdk ? *g_sdk : DefaultSdk(); }
void SetAdSdk(AdSdk* sdk) { g_sdk = sdk; }

void ScriptedAdSdk::Setup(const AdSdkConfig& config) { setups_.push_back(config); }

void ScriptedAdSdk::LoadRewarded(const RewardedSlot& slot, std::shared_ptr<RewardedLoadListener> listener) {
  // The position in the list is the index that the load Fire methods accept.
  loads_.push_back({slot, std::move(listener)});
}

void ScriptedAdSdk::ShowRewarded(const std::string& slotId, const ShowOptions& options,
                                 std::shared_ptr<RewardedShowListener> listener) {
  shows_.push_back({slotId, options, std::move(listener)});
}

bool ScriptedAdSdk::FireLoadError(int32_t code, const std::string& message, int index) {
  return Fire(loads_, index, [&](RewardedLoadListener& l) { l.OnLoadError(code, message); });
}
bool ScriptedAdSdk::FireLoaded(int index) {
  return Fire(loads_, index, [](RewardedLoadListener& l) { l.OnLoaded(); });
}
bool ScriptedAdSdk::FireLoadedAndCached(int index) {
  // Fire holds one listener for both events, so OnVideoCached still reaches it if OnLoaded clears
  // the lists.
  return Fire(loads_, index, [](RewardedLoadListener& l) {
    l.OnLoaded();
    l.OnVideoCached();
  });
}

bool ScriptedAdSdk::FireShowStarted(const AdShowInfo& info, int index) {
  return Fire(shows_, index, [&](RewardedShowListener& l) { l.OnShowStarted(info); });
}
bool ScriptedAdSdk::FireShowFailed(int32_t code, const std::string& message, int index) {
  return Fire(shows_, index, [&](RewardedShowListener& l) { l.OnShowFailed(code, message); });
}
bool ScriptedAdSdk::FireRewardVerified(bool verified, const RewardInfo& reward, int index) {
  return Fire(shows_, index, [&](RewardedShowListener& l) { l.OnRewardVerified(verified, reward); });
}
bool ScriptedAdSdk::FireClosed(int index) {
  return Fire(shows_, index, [](RewardedShowListener& l) { l.OnClosed(); });
}
bool ScriptedAdSdk::FireRenderFailure(int32_t code, const std::string& message, int index) {
  return Fire(shows_, index, [&](RewardedShowListener& l) { l.OnRenderFailure(code, message); });
}
bool ScriptedAdSdk::FireSkipped(int index) {
  return Fire(shows_, index, [](RewardedShowListener& l) { l.OnSkipped(); });
}
bool ScriptedAdSdk::FireFillFailure(int index) {
  return Fire(shows_, index, [](RewardedShowListener& l) { l.OnFillFailure(); });
}
bool ScriptedAdSdk::FireWatchedToTheEnd(int index) {
  return Fire(shows_, index, [](RewardedShowListener& l) {
    l.OnShowStarted({});
    // The reward is empty (no name, amount 0), and verification precedes completion here, whereas
    // SimulatedAdNetwork sends completion first.
    l.OnRewardVerified(true, RewardInfo{});
    l.OnVideoComplete();
    l.OnClosed();
  });
}

void ScriptedAdSdk::Clear() {
  setups_.clear();
  // Releases the recorded listeners; indices start again at 0.
  loads_.clear();
  shows_.clear();
}

}  // namespace platform::ads
