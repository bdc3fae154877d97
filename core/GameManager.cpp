#include "core/GameManager.h"

#include <cmath>

#include "core/CoreHooks.h"
#include "core/GameDataManager.h"
#include "core/GameEventManager.h"
#include "core/NetWorkTime.h"
#include "core/PanelIncludes.h"
#include "core/TurnBased.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/app/Scheduler.h"
#include "platform/prefs/Prefs.h"
#include "platform/sys/Log.h"
#include "platform/sys/Memory.h"
#include "platform/text/TtfFont.h"

// The roster's Queue and Tick columns.
namespace roster {
struct Holds {
  static constexpr bool kHolds = true;
};
struct Passes {
  static constexpr bool kHolds = false;
};
struct Never {};
struct Always {};
struct WhileShown {};

// The tick redraws a list panel keeping its scroll place.
inline void Redraw(Never, UIPanel&) {}
inline void Redraw(Always, UIPanel& panel) { panel.Refresh(false); }
inline void Redraw(WhileShown, UIPanel& panel) {
  if (panel.IsShowIng()) panel.Refresh(false);
}
}  // namespace roster

GameManager::GameManager(platform::scene::Node* canvas, bool deferPanels) : canvas_(canvas) {
  // Deferred panels are made now and built at first use (PanelSlot); the others are built
  // here, all layouts first and every Init last, as the start-up sequence wants.
#define KV_PANEL_CREATE(Class, field, Accessor, Queue, Tick)         \
  {                                                                  \
    auto made = std::make_unique<::Class>();                         \
    UIPanel* base = made.get();                                      \
    field.Make(std::move(made), base, deferPanels ? this : nullptr); \
  }
  KV_PANEL_ROSTER(KV_PANEL_CREATE)
#undef KV_PANEL_CREATE
  std::vector<UIPanel*> eager;
  if (!deferPanels) {
#define KV_PANEL_EAGER(Class, field, Accessor, Queue, Tick) eager.push_back(field.MarkBuilt());
    KV_PANEL_ROSTER(KV_PANEL_EAGER)
#undef KV_PANEL_EAGER
  }
  for (UIPanel* p : eager) p->AttachRoot(canvas_);

  // Start-up, in this order.
  Instance = this;
  IsBeginGame = false;
  curLgType = GetSaveGamelg();
  LgManager::InitAllLg();
  InstallCoreHooks();
  HandleScreenInfo();
  if (GetNetWorkTime()) GetNetWorkTime()->Init();
  if (GetTurnBased()) GetTurnBased()->Init();
  if (GetGameDataManager()) GetGameDataManager()->Init();
  for (UIPanel* p : eager) p->Init();
}

void GameManager::BuildPanel(UIPanel& panel) {
  panel.AttachRoot(canvas_);
  panel.Init();
}

void GameManager::BuildDeferredPanels() {
  // Built all at once, the hidden roots stand first under the canvas in roster order, and
  // those shown since moved last: the roots are put back in that order.
  int place = 0;
  auto placeHidden = [&](UIPanel* p) {
    platform::scene::Node* r = p->Root();
    if (canvas_ != nullptr && r != nullptr && r->Parent() == canvas_ && !r->ActiveSelf()) r->SetSiblingIndex(place++);
  };
#define KV_PANEL_DEFERRED(Class, field, Accessor, Queue, Tick) placeHidden(field.get());
  KV_PANEL_ROSTER(KV_PANEL_DEFERRED)
#undef KV_PANEL_DEFERRED
}

GameManager::~GameManager() {
  if (Instance == this) {
    Instance = nullptr;
    CoreHooks::Reset();
  }
}

void GameManager::InstallCoreHooks() {
  CoreHooks::Table hooks;
  hooks.showLog = [this](const std::string& text, LogType type) {
    if (logui) logui->Show(text, type);
  };
  hooks.showBox = [this](const PopBoxInfo& info) {
    if (popboxui) popboxui->Show(info);
  };
  hooks.hideBox = [this] {
    if (popboxui) popboxui->Hide();
  };
  hooks.haoPingEvent2 = [this] {
    if (setui) setui->HaoPingEvent2();
  };
  CoreHooks::Install(std::move(hooks));
}

std::vector<UIPanel*> GameManager::AllPanels() const {
#define KV_PANEL_POINTER(Class, field, Accessor, Queue, Tick) field.get(),
  return {KV_PANEL_ROSTER(KV_PANEL_POINTER)};
#undef KV_PANEL_POINTER
}

void GameManager::HideAll() {
  for (UIPanel* p : AllPanels()) p->Hide();
}

bool GameManager::IsQueueHoldingPanelShowing() const {
#define KV_PANEL_HOLDING(Class, field, Accessor, Queue, Tick) \
  if (roster::Queue::kHolds && field.IfBuilt() != nullptr && field.IfBuilt()->IsShowIng()) return true;
  KV_PANEL_ROSTER(KV_PANEL_HOLDING)
#undef KV_PANEL_HOLDING
  return false;
}

void GameManager::OnFirstFrame() { initsdkui->Show(); }

void GameManager::FinishInitSdkEvent() { loadui->Show(); }

namespace {
// The main screen's first frames lay out and draw its texts and decode the pictures they show,
// keeping them at the size drawn: they are over this long after it shows. Then the faces of the
// text sizes not used since it shows are closed (the load screen's, the slot list's, the panels'
// built meanwhile).
constexpr double kSettleSeconds = 3.0;
// From then on, the faces of sizes unused for this long.
constexpr double kFaceSweepSeconds = 30.0;

// Closes the faces of the app's font unused since `mark` (none in a headless run, which opens
// no font); the heap goes back to the system when `trim` or a face was closed. The mark now.
uint64_t CloseUnusedFaces(uint64_t mark, bool trim) {
  platform::text::TtfFont* font = platform::text::DefaultFontIfOpened();
  const int closed = font != nullptr ? font->CloseFacesUnusedSince(mark) : 0;
  if (trim || closed > 0) platform::sys::ReturnFreeHeap();
  return font != nullptr ? font->UseMark() : 0;
}
uint64_t FaceUseMark() {
  platform::text::TtfFont* font = platform::text::DefaultFontIfOpened();
  return font != nullptr ? font->UseMark() : 0;
}
}  // namespace

void GameManager::BeginGame() {
  IsBeginGame = true;
  loadui->Hide();
  funcui->Show();
  // The load is over: what the slot's read and the start's set-up freed goes back to the system.
  platform::sys::ReturnFreeHeap();
  // The main screen's first frames decode and drop more: a tick after they are over looks again.
  if (platform::app::Scheduler* s = GetScheduler()) {
    nextFaceLook_ = s->Now() + kSettleSeconds;
    settled_ = false;
    faceMark_ = FaceUseMark();
  }
}

void GameManager::SettleMemoryWhenDue() {
  platform::app::Scheduler* s = GetScheduler();
  if (nextFaceLook_ < 0.0 || s == nullptr || s->Now() < nextFaceLook_) return;
  faceMark_ = CloseUnusedFaces(faceMark_, !settled_);
  settled_ = true;
  nextFaceLook_ = s->Now() + kFaceSweepSeconds;
}

int32_t GameManager::OpenSlot(int32_t index) {
  GameDataManager* data = GetGameDataManager();
  if (!data) return -1;
  const int32_t r = data->OpenFile(index);
  if (GetTurnBased()) GetTurnBased()->RunOffLineDue();
  return r;
}

bool GameManager::SaveGame() {
  if (!IsBeginGame || !GetGameDataManager()) return false;
  return GetGameDataManager()->SaveAllData(GetGameDataManager()->CurFileIndex);
}

void GameManager::DailySettlement(float updatetime, float realtime) {
  if (GetGameDataManager()) GetGameDataManager()->DailySettlement(updatetime, realtime);
  UpdateInfo();
}

platform::sys::DateTime GameManager::CurrentTime() {
  return GetNetWorkTime() ? GetNetWorkTime()->GetCurrentTime() : platform::sys::DateTime::MinValue();
}

void GameManager::UpdateInfo() {
#define KV_PANEL_REDRAW(Class, field, Accessor, Queue, Tick) roster::Redraw(roster::Tick{}, *field);
  KV_PANEL_ROSTER(KV_PANEL_REDRAW)
#undef KV_PANEL_REDRAW
}

bool GameManager::TryAddOffLineEvent() {
  if (!GetGameDataManager()) return false;
  GameEventManager* events = GetGameDataManager()->GameEventM();
  if (events->IsHaveGameEvent(GameEventType::event_offlineProfit)) return false;
  events->AddGameEvent(std::make_shared<OffLineProfit>(0.5f));
  platform::sys::Log("添加离线事件");
  return true;
}

std::string GameManager::GetCunDangIndex() const {
  return FormatText(LgManager::GetLgById(21), GetGameDataManager() ? GetGameDataManager()->CurFileIndex : 0);
}

float GameManager::ComputeMatchFactor(float width, float height) {
  float r = height / width;
  float d = r - 1.7777778f;
  if (d >= -0.01f) return 0.0f;
  return std::min(1.0f, std::fabs(d) + 0.05f);
}

void GameManager::HandleScreenInfo() {
  const DeviceInfo& dev = Device();
  matchWidthOrHeight = ComputeMatchFactor(dev.screenWidth, dev.screenHeight);
  saferect.anchorMinX = 0.0f;
  saferect.anchorMaxX = 1.0f;
  saferect.anchorMinY = dev.safeAreaBottom / dev.screenHeight;
  saferect.anchorMaxY = dev.safeAreaTop / dev.screenHeight;
}

void GameManager::SaveGamelg(LgType lgtype) { platform::prefs::GetPrefs().SetInt(GetGameLgKey(), EnumInt(lgtype)); }

LgType GameManager::GetSaveGamelg() {
  int32_t v = platform::prefs::GetPrefs().GetInt(GetGameLgKey(), -1);
  if (v == 0 || v == 1 || v == 2) return static_cast<LgType>(v);
  if (v != -1) return LgType::en;
  switch (Device().systemLanguage) {
    case LgType::cn: return LgType::cn;
    case LgType::t_cn: return LgType::t_cn;
    default: return LgType::en;
  }
}
