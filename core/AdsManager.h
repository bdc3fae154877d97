/*
 * Declares the request record and the manager that serves it. A caller puts a callback into a
 * PalyAdsInfo and hands it to PlayAds; the callback receives a copy with asdState filled in.
 * BeginInitSDK has to run first: until then adsCellInfoList is empty and a request ends at once as
 * loading.
 */
#pragma once
// Rewarded-video ads: requests with a completion callback, over the ad-mediation SDK.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AdsCellBaseInfo.h"
#include "core/common/DataEnum.h"

struct PalyAdsInfo;
using PalyAdsDelegate = std::function<void(const PalyAdsInfo& info)>;

// A rewarded-ad request and its result.
struct PalyAdsInfo {
  AdsState asdState = AdsState::AdsState_loadOk;
  // Not touched by the manager, so the callback gets back what the caller stored.
  std::string tempData;
  PalyAdsDelegate palyAdsCallBack;
  bool isPlayOk = false;
};

class AdsManager {
 public:
  static const std::string default_gamename;
  static const std::string english_gamename;
  static const std::string adsappid;
  static const std::string gamename;
  std::vector<std::string> rewardcodeIdStr;
  PalyAdsInfo palyAdsInfo;
  static AdsManager* Instance;
  std::vector<std::unique_ptr<AdsCellBaseInfo>> adsCellInfoList;
  AdsCellBaseInfo* splashcellinfo = nullptr;
  AdsCellBaseInfo* bannercellinfo = nullptr;

  AdsManager();
  ~AdsManager();
  // Not copyable: Instance and the cells' event callbacks hold this object's address.
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  void BeginInitSDK();
  static void GetPremission();
  void Ready();
  void PlayAds(PalyAdsInfo info);
  void AdsLoadPlayEvent(AdsCellBaseInfo* cellInfo, AdsState state);
  void PlayAdsFinish();
  // Ends the current request one frame later.
  void AdsFinishEvent_zixiancheng();
  void CloseAds();
  void BannetSwitch(bool) {}
  void AddAdsLog(const std::string&) {}
};
