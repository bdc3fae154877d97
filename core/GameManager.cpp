#include "core/GameManager.h"

#include <cmath>

#include "core/GameDataManager.h"
#include "core/GameEventManager.h"
#include "core/NetWorkTime.h"
#include "core/PanelIncludes.h"
#include "core/TurnBased.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/sys/Log.h"

GameManager::GameManager(platform::scene::Node* canvas) : canvas_(canvas) {
  initsdkui = std::make_unique<::InitSDKUI>();
  loadui = std::make_unique<::LoadUI>();
  funcui = std::make_unique<::FuncUI>();
  popboxui = std::make_unique<::PopBoxUI>();
  popboxui2 = std::make_unique<::PopBoxUI2>();
  logui = std::make_unique<::LogUI>();
  peoplelistui = std::make_unique<::PeoPleListUI>();
  setui = std::make_unique<::SetUI>();
  chengjiuui = std::make_unique<::ChengJiuUI>();
  inputnameui = std::make_unique<::InputNameUI>();
  morelistUI = std::make_unique<::MoreListUI>();
  taskui = std::make_unique<::TaskUI>();
  gupiaoui = std::make_unique<::GuPiaoUI>();
  saiziui = std::make_unique<::SaiZiUI>();
  popnumboxui = std::make_unique<::PopNumBoxUI>();
  linechatui = std::make_unique<::LineChatUI>();
  commonstrlistui = std::make_unique<::CommonStrListUI>();
  otherGameui = std::make_unique<::OtherGameUI>();
  stafflistui = std::make_unique<::StaffListUI>();
  addzcui = std::make_unique<::AddZhiChanUI>();
  jiasuset = std::make_unique<::JiaSuSetUI>();
  produceui = std::make_unique<::ProduceListUI>();
  deplistui = std::make_unique<::DepListUI>();
  pingjiui = std::make_unique<::PingJiUI>();
  roomitemslistui = std::make_unique<::RoomItemsListUI>();
  settlementlistui = std::make_unique<::SettlementListUI>();
  selttelmentboxui = std::make_unique<::SettlementBoxUI>();
  zhuanshiui = std::make_unique<::ZhuanShiUI>();
  yulelistui = std::make_unique<::YuLeListUI>();
  jiuhuiui = std::make_unique<::JiuHuiUI>();
  daikuanui = std::make_unique<::DaiKuanUI>();
  fendianlistui = std::make_unique<::FenDianListUI>();
  otherproductlistui = std::make_unique<::OtherProductList>();
  zsproductlistui = std::make_unique<::ZSProductList>();
  cailistui = std::make_unique<::CaiListUI>();
  caidanlistui = std::make_unique<::CanDanListUI>();
  for (UIPanel* p : AllPanels()) p->AttachRoot(canvas_);

  // Start-up, in this order.
  Instance = this;
  IsBeginGame = false;
  curLgType = GetSaveGamelg();
  LgManager::InitAllLg();
  HandleScreenInfo();
  if (GetNetWorkTime()) GetNetWorkTime()->Init();
  if (GetTurnBased()) GetTurnBased()->Init();
  if (GetGameDataManager()) GetGameDataManager()->Init();
  for (UIPanel* p : AllPanels()) p->Init();
}

GameManager::~GameManager() {
  if (Instance == this) Instance = nullptr;
}

std::vector<UIPanel*> GameManager::AllPanels() const {
  return {initsdkui.get(), loadui.get(), funcui.get(), popboxui.get(), popboxui2.get(), logui.get(), peoplelistui.get(), setui.get(), chengjiuui.get(), inputnameui.get(), morelistUI.get(), taskui.get(), gupiaoui.get(), saiziui.get(), popnumboxui.get(), linechatui.get(), commonstrlistui.get(), otherGameui.get(), stafflistui.get(), addzcui.get(), jiasuset.get(), produceui.get(), deplistui.get(), pingjiui.get(), roomitemslistui.get(), settlementlistui.get(), selttelmentboxui.get(), zhuanshiui.get(), yulelistui.get(), jiuhuiui.get(), daikuanui.get(), fendianlistui.get(), otherproductlistui.get(), zsproductlistui.get(), cailistui.get(), caidanlistui.get()};
}

void GameManager::OnFirstFrame() { initsdkui->Show(); }

void GameManager::FinishInitSdkEvent() { loadui->Show(); }

void GameManager::BeginGame() {
  IsBeginGame = true;
  loadui->Hide();
  funcui->Show();
}

bool GameManager::SaveGame() {
  if (!IsBeginGame || !GetGameDataManager()) return false;
  return GetGameDataManager()->SaveAllData(GetGameDataManager()->CurFileIndex);
}

void GameManager::DailySettlement(float updatetime, float realtime) {
  if (GetGameDataManager()) GetGameDataManager()->DailySettlement(updatetime, realtime);
  UpdateInfo();
}

void GameManager::RunDailySettlement(float updatetime, float realtime) {
  if (Instance) {
    Instance->DailySettlement(updatetime, realtime);
  } else if (GetGameDataManager()) {
    GetGameDataManager()->DailySettlement(updatetime, realtime);
  }
}

platform::sys::DateTime GameManager::CurrentTime() {
  return GetNetWorkTime() ? GetNetWorkTime()->GetCurrentTime() : platform::sys::DateTime::MinValue();
}

void GameManager::UpdateInfo() {
  funcui->UpdateInfo();
  if (otherproductlistui->IsShowIng()) otherproductlistui->UpdateInfo();
  if (cailistui->IsShowIng()) cailistui->UpdateInfo(false);
  if (roomitemslistui->IsShowIng()) roomitemslistui->UpdateInfo(false);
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
