/*
 * Serves rewarded-video requests from a list of ad cells. BeginInitSDK sets up the SDK and builds
 * one cell per slot id. PlayAds stores the request in palyAdsInfo and plays a loaded cell; the
 * cell's events come back through AdsLoadPlayEvent, which records the outcome there. PlayAdsFinish
 * then turns it into task counts or an error line and calls the request's callback. There is one
 * palyAdsInfo, so a new request replaces the one before.
 */
#include "core/AdsManager.h"

#include "core/BuildSettings.h"
#include "core/CoreHooks.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/text/LgManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/app/Scheduler.h"
#include "platform/sys/AppServices.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "sim/TaskManager.h"

using platform::sys::Log;

// The BuildSettings pointers are compile-time constants, so these strings can be built from them
// whatever order the source files are initialised in.
const std::string AdsManager::default_gamename = BuildSettings::kTitle;
const std::string AdsManager::english_gamename = BuildSettings::kShortName;
const std::string AdsManager::adsappid = BuildSettings::kAdAppId;
const std::string AdsManager::gamename = BuildSettings::kTitle;
AdsManager* AdsManager::Instance = nullptr;

AdsManager::AdsManager() : rewardcodeIdStr{BuildSettings::kAdRewardSlotId} { Instance = this; }

AdsManager::~AdsManager() {
  // A manager constructed later has already taken over Instance; clearing it then would lose the
  // live one.
  if (Instance == this) Instance = nullptr;
}

void AdsManager::BeginInitSDK() {
  GetPremission();
  platform::ads::AdSdkConfig config;
  config.appId = adsappid;
  config.appName = gamename;
  config.debugLog = false;
  platform::ads::GetAdSdk().Setup(config);
  for (const auto& id : rewardcodeIdStr) {
    auto cell = std::make_unique<AdsCellInfo_Mediation>(AdsType::AdsType_rewardVideo, id);
    cell->ShowType = 0;
    // Capturing this is enough: the manager owns the cells through adsCellInfoList.
    cell->myloadPlayEvent = [this](AdsCellBaseInfo* c, AdsState s) { AdsLoadPlayEvent(c, s); };
    adsCellInfoList.push_back(std::move(cell));
  }
  Log("BeginInitSDK");
}

void AdsManager::GetPremission() {
  static const char* const kPermissions[] = {
      "android.permission.ACCESS_COARSE_LOCATION", "android.permission.READ_EXTERNAL_STORAGE",
      "android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.READ_PHONE_STATE"};
  platform::sys::AppServices& app = platform::sys::GetAppServices();
  for (const char* p : kPermissions) {
    if (!app.HasPermission(p)) app.RequestPermission(p);
  }
}

void AdsManager::Ready() {
  // Only cells in the null state start a load, so calling this again leaves the others alone.
  for (auto& cell : adsCellInfoList)
    if (cell->IsNullState()) cell->LoadAds();
}

void AdsManager::PlayAds(PalyAdsInfo info) {
  palyAdsInfo = std::move(info);
  // Cleared whatever the caller passed in: a leftover true would let a closing event count as a
  // completed play.
  palyAdsInfo.isPlayOk = false;
  for (auto& cell : adsCellInfoList) {
    if (cell->IsLoadFinish()) {
      cell->PlayAds();
      return;
    }
  }
  // No cell is loaded: idle cells start loading for a later try, and this request ends at once as
  // "loading". Its callback therefore runs before PlayAds returns.
  Ready();
  palyAdsInfo.asdState = AdsState::AdsState_loading;
  PlayAdsFinish();
}

void AdsManager::AdsLoadPlayEvent(AdsCellBaseInfo*, AdsState state) {
  switch (state) {
    case AdsState::AdsState_loadOk: break;
    case AdsState::AdsState_loading: Log("！！！！加载广告中"); break;
    case AdsState::AdsState_playOk:
      // Only noted here; the request ends when a later event reaches the default branch.
      palyAdsInfo.isPlayOk = true;
      palyAdsInfo.asdState = AdsState::AdsState_playOk;
      break;
    case AdsState::AdsState_playError:
      palyAdsInfo.asdState = AdsState::AdsState_playError;
      AdsFinishEvent_zixiancheng();
      break;
    default:
      if (palyAdsInfo.isPlayOk) {
        palyAdsInfo.asdState = AdsState::AdsState_playOk;
        AdsFinishEvent_zixiancheng();
      }
      Ready();
      break;
  }
}

void AdsManager::PlayAdsFinish() {
  if (palyAdsInfo.asdState == AdsState::AdsState_playOk) {
    GameDataManager* gdm = GameManager::GetGameDataManager();
    if (gdm && gdm->CompanyM() && gdm->CompanyM()->TaskM()) {
      gdm->CompanyM()->TaskM()->AddTaskCount(TaskType::task_playads, 1);
      gdm->CompanyM()->TaskM()->AddTaskCount(TaskType::taks_adszhuanshi, 1);
    }
  } else {
    CoreHooks::ShowLog(LgManager::GetPlayAdsLog(palyAdsInfo.asdState), LogType::LogType_error);
  }
  // The callback is optional, and calling an empty std::function would throw.
  if (palyAdsInfo.palyAdsCallBack) {
    // The callback gets a copy; it may start a new request, which replaces palyAdsInfo.
    PalyAdsDelegate cb = palyAdsInfo.palyAdsCallBack;
    PalyAdsInfo copy = palyAdsInfo;
    cb(copy);
  }
}

void AdsManager::AdsFinishEvent_zixiancheng() {
  // Never inside the SDK's callback: the request ends at the next frame of the main loop.
  if (platform::app::Scheduler* s = GameManager::GetScheduler()) {
    // SDK events arrive in the frame's poll, before its routines run: 2 = the next frame.
    s->AfterFrames(2, [this] { PlayAdsFinish(); });
  } else {
    PlayAdsFinish();
  }
}

void AdsManager::CloseAds() { Log("closeAds"); }
