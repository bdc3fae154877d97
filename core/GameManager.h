#pragma once
// Root of the single scene: holds every panel, runs start-up, starts and saves the running
// slot and passes each tick down to the data.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/DataEnum.h"
#include "platform/sys/DateTime.h"

class GameDataManager;
class NetWorkTime;
class TurnBased;
class UIPanel;
namespace platform::app {
class Scheduler;
}
namespace platform::scene {
class Node;
}
class InitSDKUI;
class LoadUI;
class FuncUI;
class PopBoxUI;
class PopBoxUI2;
class LogUI;
class PeoPleListUI;
class SetUI;
class ChengJiuUI;
class InputNameUI;
class MoreListUI;
class TaskUI;
class GuPiaoUI;
class SaiZiUI;
class PopNumBoxUI;
class LineChatUI;
class CommonStrListUI;
class OtherGameUI;
class StaffListUI;
class AddZhiChanUI;
class JiaSuSetUI;
class ProduceListUI;
class DepListUI;
class PingJiUI;
class RoomItemsListUI;
class SettlementListUI;
class SettlementBoxUI;
class ZhuanShiUI;
class YuLeListUI;
class JiuHuiUI;
class DaiKuanUI;
class FenDianListUI;
class OtherProductList;
class ZSProductList;
class CaiListUI;
class CanDanListUI;

// What the scene root needs to know of the device.
struct DeviceInfo {
  float screenWidth = 1080.0f;
  float screenHeight = 1920.0f;
  // The system safe area, in pixels measured from the bottom of the screen.
  float safeAreaBottom = 0.0f;
  float safeAreaTop = 1920.0f;
  // The system language: 0 Chinese or Simplified Chinese, 2 Traditional Chinese, 1 other.
  LgType systemLanguage = LgType::cn;
};

// The safe-area frame's vertical anchors and the canvas scaler's match factor.
struct SafeRect {
  float anchorMinX = 0.0f, anchorMinY = 0.0f, anchorMaxX = 1.0f, anchorMaxY = 1.0f;
};

class GameManager {
 public:
  // The one instance, set at creation.
  static GameManager* Instance;

  // The components of the scene-root object (the static properties GameManager::NetWorkTime,
  // GameManager::TurnBased and GameManager::GameDataManager).
  static GameDataManager* GetGameDataManager();
  static NetWorkTime* GetNetWorkTime();
  static TurnBased* GetTurnBased();
  // Registers the components (the scene root does this before creating GameManager; data-side
  // test fixtures register a GameDataManager alone).
  static void SetComponents(NetWorkTime* net, TurnBased* turn, GameDataManager* data);
  // The main loop's frame-stepped routines (null: finishing work runs at once).
  static platform::app::Scheduler* GetScheduler();
  static void SetScheduler(platform::app::Scheduler* scheduler);
  // The device facts used by screen fitting and the language choice.
  static DeviceInfo& Device();

  // Creates every panel, each under `canvas` (when given) with its layout, then runs the
  // start-up sequence. The components must be registered first.
  explicit GameManager(platform::scene::Node* canvas = nullptr);
  ~GameManager();
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // Panel fields, in start-up order.
  std::unique_ptr<::InitSDKUI> initsdkui;
  std::unique_ptr<::LoadUI> loadui;
  std::unique_ptr<::FuncUI> funcui;
  std::unique_ptr<::PopBoxUI> popboxui;
  std::unique_ptr<::PopBoxUI2> popboxui2;
  std::unique_ptr<::LogUI> logui;
  std::unique_ptr<::PeoPleListUI> peoplelistui;
  std::unique_ptr<::SetUI> setui;
  std::unique_ptr<::ChengJiuUI> chengjiuui;
  std::unique_ptr<::InputNameUI> inputnameui;
  std::unique_ptr<::MoreListUI> morelistUI;
  std::unique_ptr<::TaskUI> taskui;
  std::unique_ptr<::GuPiaoUI> gupiaoui;
  std::unique_ptr<::SaiZiUI> saiziui;
  std::unique_ptr<::PopNumBoxUI> popnumboxui;
  std::unique_ptr<::LineChatUI> linechatui;
  std::unique_ptr<::CommonStrListUI> commonstrlistui;
  std::unique_ptr<::OtherGameUI> otherGameui;
  std::unique_ptr<::StaffListUI> stafflistui;
  std::unique_ptr<::AddZhiChanUI> addzcui;
  std::unique_ptr<::JiaSuSetUI> jiasuset;
  // 22: the safe-area frame, fitted to the system safe area at start-up.
  SafeRect saferect;
  std::unique_ptr<::ProduceListUI> produceui;
  std::unique_ptr<::DepListUI> deplistui;
  std::unique_ptr<::PingJiUI> pingjiui;
  std::unique_ptr<::RoomItemsListUI> roomitemslistui;
  std::unique_ptr<::SettlementListUI> settlementlistui;
  std::unique_ptr<::SettlementBoxUI> selttelmentboxui;
  std::unique_ptr<::ZhuanShiUI> zhuanshiui;
  std::unique_ptr<::YuLeListUI> yulelistui;
  std::unique_ptr<::JiuHuiUI> jiuhuiui;
  std::unique_ptr<::DaiKuanUI> daikuanui;
  std::unique_ptr<::FenDianListUI> fendianlistui;
  std::unique_ptr<::OtherProductList> otherproductlistui;
  std::unique_ptr<::ZSProductList> zsproductlistui;
  std::unique_ptr<::CaiListUI> cailistui;
  std::unique_ptr<::CanDanListUI> caidanlistui;

  // True while a save slot is running.
  bool IsBeginGame = false;
  // The stored language choice; en before creation finishes.
  LgType curLgType = LgType::en;
  // The canvas scaler's width-or-height match factor set by HandleScreenInfo.
  float matchWidthOrHeight = 0.0f;

  ::InitSDKUI* InitSDKUI() const { return initsdkui.get(); }
  ::LoadUI* LoadUI() const { return loadui.get(); }
  ::FuncUI* FuncUI() const { return funcui.get(); }
  ::PopBoxUI* PopBoxUI() const { return popboxui.get(); }
  ::PopBoxUI2* PopBoxUI2() const { return popboxui2.get(); }
  ::LogUI* LogUI() const { return logui.get(); }
  ::PeoPleListUI* PeoPleListUI() const { return peoplelistui.get(); }
  ::SetUI* SetUI() const { return setui.get(); }
  ::ChengJiuUI* ChengJiuUI() const { return chengjiuui.get(); }
  ::InputNameUI* InputNameUI() const { return inputnameui.get(); }
  ::MoreListUI* MoreListUI() const { return morelistUI.get(); }
  ::TaskUI* TaskUI() const { return taskui.get(); }
  ::GuPiaoUI* GuPiaoUI() const { return gupiaoui.get(); }
  ::SaiZiUI* SaiZiUI() const { return saiziui.get(); }
  ::PopNumBoxUI* PopNumBoxUI() const { return popnumboxui.get(); }
  ::LineChatUI* LineChatUI() const { return linechatui.get(); }
  ::CommonStrListUI* CommonStrListUI() const { return commonstrlistui.get(); }
  ::OtherGameUI* OtherGameUI() const { return otherGameui.get(); }
  ::StaffListUI* StaffListUI() const { return stafflistui.get(); }
  ::AddZhiChanUI* AddZhiChanUI() const { return addzcui.get(); }
  ::JiaSuSetUI* JiaSuSetUI() const { return jiasuset.get(); }
  ::ProduceListUI* ProduceListUI() const { return produceui.get(); }
  ::DepListUI* DepListUI() const { return deplistui.get(); }
  ::PingJiUI* PingJiUI() const { return pingjiui.get(); }
  ::RoomItemsListUI* RoomItemsListUI() const { return roomitemslistui.get(); }
  ::SettlementListUI* SettlementListUI() const { return settlementlistui.get(); }
  ::SettlementBoxUI* SettlementBoxUI() const { return selttelmentboxui.get(); }
  ::ZhuanShiUI* ZhuanShiUI() const { return zhuanshiui.get(); }
  ::YuLeListUI* YuLeListUI() const { return yulelistui.get(); }
  ::JiuHuiUI* JiuHuiUI() const { return jiuhuiui.get(); }
  ::DaiKuanUI* DaiKuanUI() const { return daikuanui.get(); }
  ::FenDianListUI* FenDianListUI() const { return fendianlistui.get(); }
  ::OtherProductList* OtherProductList() const { return otherproductlistui.get(); }
  ::ZSProductList* ZSProductList() const { return zsproductlistui.get(); }
  ::CaiListUI* CaiListUI() const { return cailistui.get(); }
  ::CanDanListUI* CaiDanListUI() const { return caidanlistui.get(); }

  // Every panel, in field order.
  std::vector<UIPanel*> AllPanels() const;

  // On the first frame: the consent screen.
  void OnFirstFrame();
  void FinishInitSdkEvent();
  void BeginGame();
  // Saves the running slot; false when no slot runs or the slot file could not be written.
  bool SaveGame();
  void DailySettlement(float updatetime, float realtime);
  void UpdateInfo();
  // Queues an offline-income event unless one is pending.
  static bool TryAddOffLineEvent();
  std::string GetCunDangIndex() const;
  void HandleScreenInfo();
  // The match factor for a screen of that size.
  static float ComputeMatchFactor(float width, float height);
  static std::string GetGameLgKey() { return "gamelgset"; }
  static void SaveGamelg(LgType lgtype);
  static LgType GetSaveGamelg();
  void BeginGameInitGameLg() { curLgType = GetSaveGamelg(); }
  static LgType GetCurLgType() { return LgType::cn; }
  void IsShowFlyUI(bool) {}
  bool IsCanClick(bool) const { return true; }
  int CostMoneyAndTili(int64_t, int, bool) const { return 0; }
  bool IsOpenVersion() const { return false; }
  platform::scene::Node* GetTransform() const { return canvas_; }

  // One settlement: through the instance when there is one (so the screens refresh), else
  // straight to the data.
  static void RunDailySettlement(float updatetime, float realtime);
  // The current time (network time, or the fallback); MinValue without a NetWorkTime.
  static platform::sys::DateTime CurrentTime();

 private:
  platform::scene::Node* canvas_ = nullptr;
};
