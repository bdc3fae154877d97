/*
 * Takes the player from start-up to a running game through the states ready, ing and finish. Show
 * enters ready, which asks for the network time; GetTimeResult then retries or lets
 * FinishHandleData start the bar, and StepFrame moves it until finish fills the slot list. A tap
 * on a slot stores it in selDateInfo and opens a box, whose answer starts or deletes that slot. A
 * tap on the locked entry asks for an ad instead, and a played ad raises UnlockIndex and rebuilds
 * the list.
 */
#include "ui/LoadUI.h"

#include "core/AdsManager.h"
#include "core/ChengJiuManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/NetWorkTime.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/app/Scheduler.h"
#include "platform/scene/Slider.h"
#include "platform/sys/Log.h"
#include "sim/CompanyManager.h"
#include "ui/FrameHook.h"
#include "ui/LogUI.h"
#include "ui/OtherGameUI.h"
#include "ui/PanelKit.h"
#include "ui/PopBoxUI.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
void Toast(const std::string& s) { panels::Toast(s, LogType::LogType_good); }
ChengJiuManager* Record() {
  GameDataManager* d = ui::Data();
  return d ? d->ChengJiuM() : nullptr;
}
}  // namespace

void LoadUI::Init() {
  Node* r = Root();
  // Without a "list" node the frame hook is not added either, so the bar does not advance by
  // itself on a bare root.
  if (r && r->Find("list")) {
    filelistnode = ui::Need(r, "list");
    processText = ui::Need(r, "bar/percent");
    if (Node* b = ui::Need(r, "bar")) loadbar = b->GetComponent<platform::scene::Slider>();
    versointext = ui::Need(r, "version");
    bazizhenyantext = ui::Need(r, "motto");
    neicetext = ui::Need(r, "neice");
    gamenametext = ui::Need(r, "title");
    othergamenode = ui::Need(r, "othergame");
    othergametitletext = ui::Need(r, "othergame/Text");
    dateScroList = panels::BindNeededList(
        r, "list", [this](ScroViewCell* c, CellDataInfo* e) { OnUpdateCellInfo(c, e); },
        [this](CellDataInfo* e, int t) { DateCellClick(e, t); });
    r->SetHandler("OtherGameClick", [this](int) { OtherGameClick(); });
    // The bar steps every frame while it runs, so the loop keeps its frames on time then.
    r->AddComponent<FrameHook>([this](float) { StepFrame(); }, [this] { return loadsate == LoadState::LoadState_ing; });
  }
  Hide();
  ui::SetText(neicetext, FormatText(LgManager::GetLgById(25), CommonData::GetQQString()));
  if (neicetext) neicetext->SetActive(false);
  if (bazizhenyantext) bazizhenyantext->SetActive(true);
  ui::SetText(gamenametext, AdsManager::default_gamename);
}

void LoadUI::Show() {
  if (GameManager::Instance) GameManager::Instance->IsBeginGame = false;
  ShowPanel();
  UpdateOtherGameShow();
  SetLoadState(LoadState::LoadState_ready);
  ui::SetText(versointext, CommonData::GetGameVersion());
}

void LoadUI::UpdateOtherGameShow() {
  ui::SetText(othergametitletext, LgManager::GetLgById(10));
  if (othergamenode) othergamenode->SetActive(false);
}

// Entering ready or finish does that state's work here. The ing case has none, and
// FinishHandleData sets that state directly.
void LoadUI::SetLoadState(LoadState s) {
  loadsate = s;
  switch (s) {
    case LoadState::LoadState_ready:
      if (AdsManager::Instance) AdsManager::Instance->BeginInitSDK();
      if (ChengJiuManager* rec = Record()) rec->Open();
      if (MusicManager::Instance) MusicManager::Instance->SetBgmState(MusicManager::Instance->GetBgmState());
      if (filelistnode) filelistnode->SetActive(false);
      curStep = 0.0f;
      SetProcess(0);
      // Comes last so that a time result arriving inside the call finds the bar already reset and
      // the state still ready, as FinishHandleData requires.
      HandleData();
      break;
    case LoadState::LoadState_ing: break;
    case LoadState::LoadState_finish:
      SetProcess(100);
      if (filelistnode) filelistnode->SetActive(true);
      UpdateInfo();
      if (AdsManager::Instance) AdsManager::Instance->Ready();
      break;
  }
}

void LoadUI::HandleData() {
  NetWorkTime* net = GameManager::GetNetWorkTime();
  if (!net) return;
  // The callback is set before InitTime, so a result delivered during that call is not lost.
  net->onNetWorkTimeDelCallBack = [this](TimeState st) { GetTimeResult(st); };
  net->InitTime();
}

// trynum is raised before the test: failures 1, 2 and 3 lead to the error box, while failure 4
// switches to the local time and carries on as a success would. States other than fail and success
// are ignored.
void LoadUI::GetTimeResult(TimeState state) {
  if (state == TimeState::state_fail) {
    trynum += 1;
    if (trynum <= 3) {
      if (platform::app::Scheduler* s = GameManager::GetScheduler()) {
        // The box waits for the next frame, after this callback has returned. With no scheduler it
        // opens at once, so the player still gets a way to retry.
        s->NextFrame([this] { GetDataError(); });
      } else {
        GetDataError();
      }
    } else {
      if (NetWorkTime* net = GameManager::GetNetWorkTime()) net->UseLocalTime();
      FinishHandleData();
    }
  } else if (state == TimeState::state_success) {
    FinishHandleData();
  }
}

void LoadUI::GetDataError() {
  platform::sys::LogError("get time fail");
  PopBoxInfo info("");
  info.des = LgManager::GetLgById(22);
  info.btnTitle[0] = LgManager::GetLgById(23);
  info.onClickEvent = [this](int t) { return GetDataErrorBoxClick(t); };
  panels::ShowBox(info);
}

// Button 0 repeats the request, and its result comes back through GetTimeResult with trynum kept.
int LoadUI::GetDataErrorBoxClick(int type) {
  if (type == 0) HandleData();
  return 0;
}

void LoadUI::FinishHandleData() {
  // Only the first result counts. A later one finds the state past ready and is dropped, so it
  // cannot restart the bar or pull a finished screen back to ing.
  if (loadsate != LoadState::LoadState_ready) return;
  loadsate = LoadState::LoadState_ing;
  if (AdsManager::Instance) AdsManager::Instance->Ready();
}

// The percentage goes to the slider unscaled, so the slider's range has to match 0 to 100.
void LoadUI::SetProcess(int v) {
  curprocess = v;
  if (loadbar) loadbar->SetValueWithoutNotify(static_cast<float>(v));
  ui::SetText(processText, FormatText("{0}%", v));
}

void LoadUI::StepFrame() {
  if (loadsate != LoadState::LoadState_ing) return;
  // The step is per frame, whatever the frame's length. The first frame brings curStep to 0.06,
  // the second to 0.12, which passes stepTime 0.1 and adds one percent. The remainder is thrown
  // away, so each percent takes exactly two frames.
  curStep += 0.06f;
  if (stepTime <= curStep) {
    curStep = 0.0f;
    SetProcess(curprocess + 1);
  }
  if (curprocess >= 100) SetLoadState(LoadState::LoadState_finish);
}

void LoadUI::UpdateInfo() {
  const int n = CommonData::GetFileCount();
  int u = 0;
  if (ChengJiuManager* rec = Record()) u = rec->UnlockIndex;
  // The upper limit goes first so that the lower one has the last word: with n 0, u becomes -1 and
  // then 0, and no locked entry is added. With n 5, a stored index of 7 becomes 4, the last slot.
  if (u > n - 1) u = n - 1;
  if (u < 0) u = 0;
  entries_.clear();
  if (GameDataManager* d = ui::Data()) d->OpenAllFileHeader(entries_, u);
  // At most one locked entry follows the opened ones, so slots are unlocked one at a time. When u
  // is already n - 1 there is nothing left to unlock.
  if (u < n - 1) {
    auto locked = std::make_shared<FileCellInfo>();
    locked->Reset();
    entries_.push_back(locked);
  }
  // Finds the saved slot with the latest date, passing over locked and empty entries. The first
  // candidate is taken whatever its date, and on equal dates the earlier entry stays. It remains
  // -1 when nothing is saved. This must precede UpdateShow, because drawing a cell reads newindex.
  newindex = -1;
  platform::sys::DateTime newest;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    auto* e = dynamic_cast<FileCellInfo*>(entries_[i].get());
    if (!e || !e->isUnLock || e->isNull) continue;
    if (newindex < 0 || newest < e->filetimeDate) {
      newindex = static_cast<int>(i);
      newest = e->filetimeDate;
    }
  }
  if (dateScroList) dateScroList->UpdateShow(entries_, false);
}

void LoadUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* e = dynamic_cast<FileCellInfo*>(item);
  Node* c = cell ? cell->GetNode() : nullptr;
  if (!e || !c) return;
  if (!e->isUnLock) {
    ui::SetActive(c, "unlocknode", true);
    ui::SetText(c, "unlocknode/unlockdes", LgManager::GetLgById(14));
    return;
  }
  // Marks left from whatever the cell showed before are cleared first; a saved slot then turns its
  // own back on.
  ui::SetActive(c, "unlocknode", false);
  ui::SetActive(c, "new", false);
  ui::SetActive(c, "del", false);
  ui::SetText(c, "numbg/num", std::to_string(e->IndexNum));
  // A new slot's one line sits in the middle of the row, a saved slot's date above its tip.
  if (Node* line = c->Find("text1")) line->SetAnchoredPosition({170.0f, e->isNull ? -53.0f : -26.0f});
  if (e->isNull) {
    ui::SetText(c, "text1", LgManager::GetLgById(17));
    ui::SetText(c, "tips", "");
  } else {
    ui::SetActive(c, "del", true);
    ui::SetText(c, "text1", LgManager::GetKeyValue(LgManager::GetLgById(15), e->filetime));
    ui::SetText(c, "tips", LgManager::GetLgById(16));
    // newindex is a position in entries_, so this match relies on each slot's position being equal
    // to its IndexNum.
    ui::SetActive(c, "new", newindex == e->IndexNum);
  }
}

void LoadUI::DateCellClick(CellDataInfo* item, int type) {
  auto* e = dynamic_cast<FileCellInfo*>(item);
  if (!e) return;
  // Takes the list's own shared pointer, which keeps the entry alive if UpdateInfo clears entries_
  // while the box is open.
  for (auto& p : entries_)
    if (p.get() == item) selDateInfo = std::static_pointer_cast<FileCellInfo>(p);
  // With no match, selDateInfo still holds the previous tap or null. Copying the tapped entry
  // keeps the box's answer from acting on another slot.
  if (!selDateInfo || selDateInfo.get() != e) {
    selDateInfo = std::make_shared<FileCellInfo>(*e);
  }
  if (e->isUnLock) {
    PopBoxInfo info("");
    // Type -1 asks about deleting the slot. Any other type asks about starting it, with text 20
    // for an empty slot and 19 for a saved one.
    if (type == -1) {
      info.des = FormatText(LgManager::GetLgById(7), e->IndexNum);
      info.btnTitle[0] = LgManager::GetLgById(8);
      info.btnTitle[1] = LgManager::GetLgById(1);
      info.destructiveBtn = 0;
      info.onClickEvent = [this](int t) { return DelCellBoxClick(t); };
    } else {
      info.des = FormatText(LgManager::GetLgById(e->isNull ? 20 : 19), e->IndexNum);
      info.btnTitle[0] = LgManager::GetLgById(0);
      info.btnTitle[1] = LgManager::GetLgById(1);
      info.onClickEvent = [this](int t) { return CellBoxClick(t); };
    }
    panels::ShowBox(info);
  } else {
    PalyAdsInfo req;
    req.asdState = AdsState::AdsState_loadOk;
    req.palyAdsCallBack = [this](const PalyAdsInfo& i) { PlayAdsCallBack(i); };
    req.isPlayOk = false;
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
  }
}

void LoadUI::PlayAdsCallBack(const PalyAdsInfo& info) {
  if (info.asdState != AdsState::AdsState_playOk) return;
  Toast(LgManager::GetLgById(18));
  if (ChengJiuManager* rec = Record()) {
    // Raised before UpdateInfo reads it, so the rebuilt list reflects the new slot in the same
    // call.
    rec->UnlockIndex += 1;
    rec->Save();
  }
  UpdateInfo();
}

int LoadUI::DelCellBoxClick(int type) {
  if (type != 0) return 0;
  if (GameDataManager* d = ui::Data(); d && selDateInfo) d->DelFilebyIndex(selDateInfo->IndexNum);
  panels::HideBox();
  Toast(LgManager::GetLgById(9));
  UpdateInfo();
  return 1;
}

void LoadUI::Del_PlayAdsCallBack(const PalyAdsInfo& info) {
  if (info.asdState == AdsState::AdsState_playOk) DelCellBoxClick(0);
}

int LoadUI::CellBoxClick(int type) {
  if (type == 0 && selDateInfo) StartGameClick(selDateInfo->IndexNum);
  return 0;
}

void LoadUI::StartGameClick(int index) {
  ui::PlaySound(SoundType::SoundType_btn_func);
  GameDataManager* d = ui::Data();
  if (!d) return;
  int32_t r = GameManager::Instance ? GameManager::Instance->OpenSlot(index) : d->OpenFile(index);
  // A nonzero result means no save was opened, so a new game is set up in its place. Either way
  // today's figures are refreshed before BeginGame runs.
  if (r != 0) {
    d->NewGame();
    if (CompanyManager* c = ui::Company()) c->UpdateTodayInfo();
    platform::sys::Log("开启新存档");
  } else {
    if (CompanyManager* c = ui::Company()) c->UpdateTodayInfo();
  }
  if (GameManager::Instance) GameManager::Instance->BeginGame();
}

void LoadUI::OtherGameClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  if (GameManager::Instance && GameManager::Instance->otherGameui) GameManager::Instance->otherGameui->Show();
}
