#include "platform/ads/ScriptedAdSdk.h"

namespace platform::ads {

namespace {
// A copy of the listener, so that it outlives a callback that clears the call lists.
template <class V>
auto At(const V& list, int index) -> decltype(list.front().listener) {
  if (list.empty()) return nullptr;
  if (index < 0) return list.back().listener;
  if (static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].listener;
}

ScriptedAdSdk& DefaultSdk() {
  static ScriptedAdSdk sdk;
  return sdk;
}
AdSdk* g_sdk = nullptr;
}  // namespace

AdSdk& GetAdSdk() { return g_sdk ? *g_sdk : DefaultSdk(); }
void SetAdSdk(AdSdk* sdk) { g_sdk = sdk; }

void ScriptedAdSdk::Setup(const AdSdkConfig& config) { setups_.push_back(config); }

void ScriptedAdSdk::LoadRewarded(const RewardedSlot& slot, std::shared_ptr<RewardedLoadListener> listener) {
  loads_.push_back({slot, std::move(listener)});
}

void ScriptedAdSdk::ShowRewarded(const std::string& slotId, const ShowOptions& options,
                                 std::shared_ptr<RewardedShowListener> listener) {
  shows_.push_back({slotId, options, std::move(listener)});
}

std::shared_ptr<RewardedLoadListener> ScriptedAdSdk::LoadAt(int index) const { return At(loads_, index); }
std::shared_ptr<RewardedShowListener> ScriptedAdSdk::ShowAt(int index) const { return At(shows_, index); }

bool ScriptedAdSdk::FireLoadError(int32_t code, const std::string& message, int index) {
  auto l = LoadAt(index);
  if (l) l->OnLoadError(code, message);
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireLoaded(int index) {
  auto l = LoadAt(index);
  if (l) l->OnLoaded();
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireVideoCached(int index) {
  auto l = LoadAt(index);
  if (l) l->OnVideoCached();
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireLoadedAndCached(int index) {
  auto l = LoadAt(index);
  if (!l) return false;
  l->OnLoaded();
  l->OnVideoCached();
  return true;
}

bool ScriptedAdSdk::FireShowStarted(const AdShowInfo& info, int index) {
  auto l = ShowAt(index);
  if (l) l->OnShowStarted(info);
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireShowFailed(int32_t code, const std::string& message, int index) {
  auto l = ShowAt(index);
  if (l) l->OnShowFailed(code, message);
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireRewardVerified(bool verified, const RewardInfo& reward, int index) {
  auto l = ShowAt(index);
  if (l) l->OnRewardVerified(verified, reward);
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireClosed(int index) {
  auto l = ShowAt(index);
  if (l) l->OnClosed();
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireRenderFailure(int32_t code, const std::string& message, int index) {
  auto l = ShowAt(index);
  if (l) l->OnRenderFailure(code, message);
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireSkipped(int index) {
  auto l = ShowAt(index);
  if (l) l->OnSkipped();
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireFillFailure(int index) {
  auto l = ShowAt(index);
  if (l) l->OnFillFailure();
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireVideoComplete(int index) {
  auto l = ShowAt(index);
  if (l) l->OnVideoComplete();
  return static_cast<bool>(l);
}
bool ScriptedAdSdk::FireWatchedToTheEnd(int index) {
  auto keep = ShowAt(index);
  if (!keep) return false;
  RewardInfo reward;
  keep->OnShowStarted({});
  keep->OnRewardVerified(true, reward);
  keep->OnVideoComplete();
  keep->OnClosed();
  return true;
}

void ScriptedAdSdk::Clear() {
  setups_.clear();
  loads_.clear();
  shows_.clear();
}

}  // namespace platform::ads
