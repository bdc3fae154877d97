#pragma once
// Root of the single scene: holds every panel, runs start-up, starts and saves the running
// slot; the tick (TurnBased) asks it which panels hold the pop-up queue and has it refresh
// the screens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PanelRoster.h"
#include "core/TurnBased.h"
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
#define KV_PANEL_DECLARE(Class, field, Accessor, Queue, Tick) class Class;
KV_PANEL_ROSTER(KV_PANEL_DECLARE)
#undef KV_PANEL_DECLARE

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

class GameManager;

// A panel of the roster. Made with the scene root; its layout is loaded and its Init run
// (building it) with the other panels, or at its first use when the scene root defers the
// building (the game's window: the first frame needs only the screen it shows). Used like the
// pointer it holds; a test of it ("if (gm->logui)") builds nothing.
template <class T>
class PanelSlot {
 public:
  T* get() const {
    Build();
    return panel_.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return panel_ != nullptr; }
  // The panel when it is built, else null: asking whether it shows builds nothing.
  T* IfBuilt() const { return built_ ? panel_.get() : nullptr; }

  void Make(std::unique_ptr<T> panel, UIPanel* base, GameManager* owner) {
    panel_ = std::move(panel);
    base_ = base;
    owner_ = owner;
  }
  // Built by the owner: from here on the panel is handed out as it is.
  UIPanel* MarkBuilt() {
    built_ = true;
    return base_;
  }
  bool Built() const { return built_; }

 private:
  void Build() const;
  std::unique_ptr<T> panel_;
  UIPanel* base_ = nullptr;
  GameManager* owner_ = nullptr;
  mutable bool built_ = false;
};

class GameManager : public TickScreens {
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
  // start-up sequence. The components must be registered first. With `deferPanels` a panel's
  // layout is loaded and its Init run at its first use instead; BuildDeferredPanels builds the
  // rest.
  explicit GameManager(platform::scene::Node* canvas = nullptr, bool deferPanels = false);
  ~GameManager() override;
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // Panel fields, in start-up order.
#define KV_PANEL_FIELD(Class, field, Accessor, Queue, Tick) PanelSlot<::Class> field;
  KV_PANEL_ROSTER(KV_PANEL_FIELD)
#undef KV_PANEL_FIELD
  // The safe-area frame, fitted to the system safe area at start-up.
  SafeRect saferect;

  // True while a save slot is running.
  bool IsBeginGame = false;
  // The stored language choice; en before creation finishes.
  LgType curLgType = LgType::en;
  // The canvas scaler's width-or-height match factor set by HandleScreenInfo.
  float matchWidthOrHeight = 0.0f;

#define KV_PANEL_ACCESSOR(Class, field, Accessor, Queue, Tick) \
  ::Class* Accessor() const { return field.get(); }
  KV_PANEL_ROSTER(KV_PANEL_ACCESSOR)
#undef KV_PANEL_ACCESSOR

  // Every panel, in field order (built, when the building was deferred).
  std::vector<UIPanel*> AllPanels() const;
  // Builds the panels not built yet, in roster order, their layout roots placed under the
  // canvas where building them all at once would have put them.
  void BuildDeferredPanels();
  // Builds one panel now (its layout under the canvas, then its Init), for PanelSlot.
  void BuildPanel(UIPanel& panel);
  // Hides every panel.
  void HideAll();
  // True while a panel that holds the pop-up event queue back is showing.
  bool IsQueueHoldingPanelShowing() const;
  // For the tick: the holding check and the refresh of the screens (UpdateInfo).
  bool HoldsEventQueue() const override { return IsQueueHoldingPanelShowing(); }
  void RefreshShown() override {
    UpdateInfo();
    SettleMemoryWhenDue();
  }

  // On the first frame: the consent screen.
  void OnFirstFrame();
  void FinishInitSdkEvent();
  void BeginGame();
  // Reads slot `index` (GameDataManager::OpenFile) and runs the offline catch-up the load found
  // due; the result is OpenFile's (0 when the slot was read).
  int32_t OpenSlot(int32_t index);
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

  // The current time (network time, or the fallback); MinValue without a NetWorkTime.
  static platform::sys::DateTime CurrentTime();

 private:
  // Puts the toast line, the message box and the settings panel behind core's hooks
  // (CoreHooks), which the game core reaches the interface through.
  void InstallCoreHooks();
  // At a tick once the main screen has settled, and now and then after: closes the font's faces
  // that the screens shown since did not use and gives the heap's free pages back.
  void SettleMemoryWhenDue();
  platform::scene::Node* canvas_ = nullptr;
  double nextFaceLook_ = -1.0;  // the scheduler's time of the next look, -1 before BeginGame
  bool settled_ = false;        // the first look is over
  uint64_t faceMark_ = 0;       // the font's use mark at the latest look (or at BeginGame)
};

template <class T>
void PanelSlot<T>::Build() const {
  if (built_ || panel_ == nullptr || owner_ == nullptr) return;
  built_ = true;
  owner_->BuildPanel(*base_);
}
