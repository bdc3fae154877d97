/*
 * Caches the main screen's scene nodes, routes its button events to handlers and redraws its
 * figures from the company, produce and countdown managers. Init has to run first: it fills the
 * node pointers and installs two SimHooks callbacks, which the destructor removes. Full refreshes
 * meet in UpdateFigures, which passes over parts hidden by a panel; a frame hook runs CatchUp to
 * redraw them once they show. An ad offer takes three steps: a box, a request to the ads manager,
 * and a callback that grants the reward only after a played ad.
 */
#include "ui/FuncUI.h"

#include <algorithm>

#include "core/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/PanelIncludes.h"
#include "core/TimeCdManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "platform/sys/Random.h"
#include "platform/tween/Tween.h"
#include "sim/CompanyManager.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceManager.h"
#include "sim/SimHooks.h"
#include "sim/TaskManager.h"
#include "ui/FrameHook.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Image;
using platform::scene::Node;

namespace {
GameManager* GM() { return GameManager::Instance; }
// Null while there is no game data, so callers test the result before they read a countdown.
TimeCdManager* Cds() {
  GameDataManager* d = ui::Data();
  return d ? d->TimecdM() : nullptr;
}
ProduceManager* Produce() {
  CompanyManager* c = ui::Company();
  return c ? c->ProduceM() : nullptr;
}
// Null both when the path is missing and when the node there carries no Image; users of the cached
// pointers test for it.
Image* ImageAt(Node* base, const char* path) {
  Node* n = ui::Need(base, path);
  return n ? n->GetComponent<Image>() : nullptr;
}
}  // namespace

FuncUI::~FuncUI() {
  // The hooks hold lambdas that capture this object, so they must not outlive it. A screen whose
  // Init never ran leaves the hooks as they are.
  if (hooked_) {
    SimHooks::Current().updateTaskPoint = nullptr;
    SimHooks::Current().updateZhuanShiPoint = nullptr;
  }
  // These loops are too long to end by themselves. The two ids are the ones UpdateTaskPoint and
  // UpdateZhuanShiPoint pass on; the button's pulse was started without an id and is found by its
  // target instead.
  platform::tween::Tweens().Kill("task");
  platform::tween::Tweens().Kill("zhuanshi");
  if (jiasubtn) platform::tween::Tweens().KillTarget(jiasubtn);
}

void FuncUI::Init() {
  Node* r = Root();
  // Without a "main" node the pointers stay null and no handlers are set, but the hooks and the
  // Hide below still run; the refresh code tolerates null nodes.
  if (r && r->Find("main")) {
    nametext = ui::Need(r, "main/header/name/nametext");
    starranktext = ui::Need(r, "main/header/starrank/Text");
    moneytext = ui::Need(r, "main/header/money/moneytext");
    zhuanshitext = ui::Need(r, "main/header/zhuanshi/zhuanshitext");
    sheshiscoretext = ui::Need(r, "main/header/sheshi/Text");
    meishiscoretext = ui::Need(r, "main/header/meishi/Text");
    paiduitext = ui::Need(r, "main/queue/paiduitext");
    paiduprocessimg = ImageAt(r, "main/queue/bar/fill");
    noraml_bg = ImageAt(r, "bg");
    gameversiontext = ui::Need(r, "main/version");
    tasknode = ui::Need(r, "main/bottom/task");
    zhuanshinode = ui::Need(r, "main/bottom/zhuanshi");
    jiasubtn = ui::Need(r, "main/queue/jiasubtn");
    if (jiasubtn) {
      jiasutext = ui::Need(jiasubtn, "text");
      jiasutimetext = ui::Need(jiasubtn, "time");
      // Looked up with Find, not Need, so a button without a ring is accepted: jiasuring stays
      // null and the refresh skips it.
      if (Node* n = jiasubtn->Find("Image")) jiasuring = n->GetComponent<Image>();
    }
    jinshouzhiimg = ImageAt(r, "main/tap/jinshouzhi/ring");
    jinshouzhimoneytext = ui::Need(r, "main/tap/jinshouzhi/money");
    jinshouzhiratetext = ui::Need(r, "main/tap/jinshouzhi/ratebg/rate");
    jinshouzhitimetext = ui::Need(r, "main/tap/double/time");
    jinshouzhilabel = r->Find("main/tap/double/label");
    jinshouzhiad = r->Find("main/tap/double/ad");
    // The name's line stands above a panel's frame: it is set with every refresh.
    header_.Bind(ui::Need(r, "main/header"), {starranktext, moneytext, zhuanshitext, sheshiscoretext, meishiscoretext});
    // The part is made of nodes, so the gauge is handed over as the node that carries its image,
    // or as null if that image was not found.
    queue_.Bind(ui::Need(r, "main/queue"),
                {paiduitext, paiduprocessimg ? paiduprocessimg->GetNode() : nullptr, jiasutext, jiasutimetext});
    tap_.Bind(ui::Need(r, "main/tap"), {jinshouzhiimg ? jinshouzhiimg->GetNode() : nullptr, jinshouzhimoneytext,
                                        jinshouzhilabel, jinshouzhiad, jinshouzhitimetext, jinshouzhiratetext});

    // Once a part an opaque panel hid shows again, it is refreshed before the frame is drawn.
    // It asks for no frames of its own.
    r->AddComponent<FrameHook>([this](float) { CatchUp(); }, [] { return false; });
    // Handlers are found by these strings, so their odd capitals (as in "StarRankCLick") have to
    // stay the same as the event names used in the scene.
    r->SetHandler("EditNameClick", [this](int) { EditNameClick(); });
    r->SetHandler("StarRankCLick", [this](int) { StarRankCLick(); });
    r->SetHandler("AddZiChanCLick", [this](int) { AddZiChanCLick(); });
    r->SetHandler("JiaSuClick", [this](int) { JiaSuClick(); });
    r->SetHandler("MoreListClick", [this](int) { MoreListClick(); });
    r->SetHandler("RoomListClick", [this](int) { RoomListClick(); });
    r->SetHandler("OtherProductListClick", [this](int) { OtherProductListClick(); });
    r->SetHandler("ZSProductListClick", [this](int) { ZSProductListClick(); });
    r->SetHandler("ZhuanshiListClick", [this](int) { ZhuanshiListClick(); });
    r->SetHandler("SetClick", [this](int) { SetClick(); });
    r->SetHandler("ChengJiuClick", [this](int) { ChengJiuClick(); });
    r->SetHandler("TaskClick", [this](int) { TaskClick(); });
    r->SetHandler("YuleClick", [this](int) { YuleClick(); });
    r->SetHandler("JiuHuiClick", [this](int) { JiuHuiClick(); });
    r->SetHandler("DaiKuanClick", [this](int) { DaiKuanClick(); });
    r->SetHandler("FenDianClick", [this](int) { FenDianClick(); });
    r->SetHandler("JinSHouZhiClick", [this](int) { JinSHouZhiClick(); });
    r->SetHandler("DoubleJiaSuClick", [this](int) { DoubleJiaSuClick(); });
    r->SetHandler("JinShouZhiDoubleClick", [this](int) { JinShouZhiDoubleClick(); });
    // Only this event passes its number on to something that uses it: it selects the kind of list
    // that CaiClick opens.
    r->SetHandler("CaiClick", [this](int t) { CaiClick(t); });
    r->SetHandler("ZhuangXiuClick", [this](int t) { ZhuangXiuClick(t); });
  }
  // Lets the simulation switch the dots without knowing this class. Show sets them once from the
  // task panels' own queries; changes in between arrive here.
  SimHooks::Current().updateTaskPoint = [this](bool b) { UpdateTaskPoint(b); };
  SimHooks::Current().updateZhuanShiPoint = [this](bool b) { UpdateZhuanShiPoint(b); };
  hooked_ = true;
  Hide();
  if (jiasubtn) {
    // Yoyo plays the scaling to 0.8 forwards and then backwards, so the button breathes instead of
    // jumping back at the start of each loop.
    platform::tween::Tweens().ScaleTo(jiasubtn, 0.8f, 1.0f).SetLoops(999999999, platform::tween::LoopType::Yoyo);
  }
  // The ring stays empty until the first refresh gives it the countdown's value.
  if (jinshouzhiimg) jinshouzhiimg->SetFillAmount(0.0f);
}

void FuncUI::Show() {
  // Without a game manager the version stands alone, with nothing appended.
  ui::SetText(gameversiontext, CommonData::GetGameVersion() + (GM() ? GM()->GetCunDangIndex() : std::string()));
  ShowPanel();
  if (GM() && GM()->produceui) GM()->produceui->Show();
  UpdateInfo();
  UpdateTaskPoint(TaskUI::IsHaveCanLingQuTask());
  UpdateZhuanShiPoint(ZhuanShiUI::IsHaveCanLingQuTask());
  // Picks a new picture each time the screen is shown, not with each refresh.
  UpdateImgBg();
}

void FuncUI::Hide() {
  HidePanel();
  // Init calls Hide as well, so both the manager and the grid are tested before use.
  if (GM() && GM()->produceui) GM()->produceui->Hide();
}

// Counts as a tick: each call, including those after a tap or a played ad, may turn the rings one
// step. Use UpdateFigures(false) for a redraw that must not.
void FuncUI::UpdateInfo() { UpdateFigures(true); }

void FuncUI::UpdateFigures(bool turnRings) {
  CompanyManager* c = ui::Company();
  ProduceManager* p = Produce();
  // Both managers are needed; if either is missing, nothing is redrawn and the old texts stay.
  if (!c || !p) return;
  // A part an opaque panel hides wholly is left as it is and refreshed once it shows.
  const bool panelOver = PanelOver();
  const int32_t rank = c->GetStarRank();
  ui::SetText(nametext, c->GetName());
  // Colour channels run from 0 to 1, so the 8-bit values are divided by 255: 18 becomes about
  // 0.07.
  if (auto* t = ui::TextAt(nametext)) t->SetColor(platform::scene::Color{18 / 255.0f, 26 / 255.0f, 45 / 255.0f, 1.0f});
  if (!header_.Skips(panelOver)) {
    ui::SetText(starranktext, LgManager::GetKeyValue(LgManager::GetLgById(90), LgManager::GetStarRank(rank)));
    ui::SetText(moneytext, panels::MoneyLine());
    ui::SetText(zhuanshitext, LgManager::GetKeyValue(DataEnum::GetZiChanType(ZiChanType::zs),
                                                     CommonData::SplitStr(std::to_string(c->GetZhuanShi()))));
    ui::SetText(sheshiscoretext,
                LgManager::GetKeyValue(LgManager::GetLgById(154), CommonData::SplitNum(p->GetSheShiScore())));
    ui::SetText(meishiscoretext,
                LgManager::GetKeyValue(LgManager::GetLgById(155), CommonData::SplitNum(p->GetMeiShiScore())));
  }
  // Read outside the queue block because the ring below needs it even when that block is skipped.
  const int32_t s = c->GetJiaSuTime();
  if (!queue_.Skips(panelOver)) {
    ui::SetText(paiduitext, LgManager::GetKeyValue(
                                LgManager::GetLgById(306),
                                FormatText("{0}/{1}", p->GetWaitNum(), CommonData::InitLvlExtenInfo(rank).waitnum)));
    if (paiduprocessimg) {
      float cd = p->GetLaiKeCd();
      // Progress as a share of the whole interval: 3 out of 12 fills a quarter. An interval of
      // zero or less gives an empty gauge and avoids the division.
      paiduprocessimg->SetFillAmount(cd > 0.0f ? p->keliutimecd / cd : 0.0f);
    }
    // The label sits above the clock while one runs and in the middle of the button otherwise.
    if (jiasutext) jiasutext->SetAnchoredPosition({92.0f, s <= 0 ? 0.0f : 24.0f});
    ui::SetText(jiasutext, LgManager::GetLgById(s <= 0 ? 336 : 337));
    ui::SetText(jiasutimetext, s <= 0 ? std::string() : CommonData::TimeToStr(s));
  }
  // The ring turns a step with every refresh of a tick, seen or not, so that it stands where it
  // would have when it shows again.
  if (jiasuring && s <= 0) {
    // With no time left the ring is emptied at once, whether or not this refresh stands for a
    // tick.
    jiasuring->SetFillAmount(0.0f);
  } else if (jiasuring && turnRings) {
    // A tick takes 0.50 to 0.55. A value past 1 starts again from 0, so a full turn takes about
    // twenty ticks.
    float f = jiasuring->FillAmount() + 0.05f;
    jiasuring->SetFillAmount(f > 1.0f ? 0.0f : f);
  }
  // The grid gets both flags because it decides for itself what to skip and which of its rings to
  // turn.
  if (GM() && GM()->produceui) GM()->produceui->UpdateCells(turnRings, panelOver);
  UpdateJinShouZhi();
}

bool FuncUI::PanelOver() { return GM() && GM()->IsQueueHoldingPanelShowing(); }

void FuncUI::CatchUp() {
  ProduceListUI* grid = GM() ? GM()->produceui.get() : nullptr;
  // Runs with every frame the hook is called for, so it leaves early when no part has come back.
  // One returning part is enough to start a full refresh, in which parts still hidden are skipped
  // again by their own tests.
  if (!header_.ShowsAgain() && !queue_.ShowsAgain() && !tap_.ShowsAgain() && !(grid && grid->ShowsAgain())) return;
  // The rings already turned with each tick.
  UpdateFigures(false);
}

void FuncUI::UpdateJinShouZhi() {
  TimeCdManager* cds = Cds();
  // Does its own lookup and hidden test because it is public and can be called without
  // UpdateFigures.
  if (!cds || tap_.Skips(PanelOver())) return;
  // The countdown is used as the fill without a division, which suits a maximum of 1, the value
  // GetJinShouZhiCDMAX returns.
  if (jinshouzhiimg) jinshouzhiimg->SetFillAmount(cds->GetCd(TimeCDType::jinshouzhi_cd));
  ui::SetText(jinshouzhimoneytext, FormatText(LgManager::GetLgById(362), CommonData::MoneySplit(GetJinSHouZhiMoney())));
  // Whole seconds decide the layout: 0.9 left becomes 0, so the clock disappears and the rate
  // reads "x1" during the last fraction.
  int32_t b = TruncToInt32(cds->GetCd(TimeCDType::jinshouzhi_ads));
  // The ten-times label and its ad mark sit above the clock while one runs and in the middle of
  // the button otherwise.
  if (jinshouzhilabel) jinshouzhilabel->SetAnchoredPosition({92.0f, b <= 0 ? -53.0f : -20.0f});
  if (jinshouzhiad) jinshouzhiad->SetAnchoredPosition({18.0f, b <= 0 ? -53.0f : -22.0f});
  ui::SetText(jinshouzhitimetext, b <= 0 ? std::string() : CommonData::TimeToStr(b));
  ui::SetText(jinshouzhiratetext, b <= 0 ? std::string("x1") : FormatText("x{0}", GetJinSHouZhiRate()));
}

void FuncUI::UpdateTaskPoint(bool b) { UpdateXiaoYuanDian(tasknode, b, "task"); }
void FuncUI::UpdateZhuanShiPoint(bool b) { UpdateXiaoYuanDian(zhuanshinode, b, "zhuanshi"); }

void FuncUI::UpdateXiaoYuanDian(Node* btnnode, bool isshow, const std::string& killid) {
  Node* red = btnnode ? btnnode->Find("red") : nullptr;
  auto& tweens = platform::tween::Tweens();
  // Ends the earlier pulse before starting another, so that repeated calls do not stack loops on
  // one dot. Each dot therefore needs an id of its own.
  tweens.Kill(killid);
  // A button without a dot gets no pulse (there is nothing to animate).
  if (!red) return;
  red->SetActive(isshow);
  // A killed pulse may have stopped halfway, say at 0.9; the new one has to start from full size.
  red->SetLocalScale(1.0f);
  tweens.CreateSequence().AppendScale(red, 0.8f, 1.0f).AppendScale(red, 1.0f, 1.0f).SetLoops(999999999).SetId(killid);
}

void FuncUI::UpdateImgBg() {
  if (!noraml_bg) return;
  noraml_bg->GetNode()->SetActive(true);
  int n = platform::sys::EngineRandom().Range(1, 8);
  // The two zeros are literal text, so 3 gives "bg/bg003" and the pattern suits one-digit numbers
  // only.
  noraml_bg->SetSprite(FormatText("bg/bg00{0}", n));
  // Takes its size from the sprite, so it must follow SetSprite.
  noraml_bg->SetNativeSize();
}

void FuncUI::FunClickSound() { ui::PlaySound(SoundType::SoundType_btn_func); }

int FuncUI::GetJinSHouZhiRate() { return actions::kJinShouZhiRate; }

int FuncUI::GetJinSHouZhiMoney() const {
  CompanyManager* c = ui::Company();
  // The 10 only fills the label while there is no company; a tap in that state returns before
  // anything is paid.
  return c ? actions::JinShouZhiMoney(*c) : 10;
}

void FuncUI::JinSHouZhiClick() {
  ui::PlaySound(SoundType::SoundType_random_saizimoney);
  TimeCdManager* cds = Cds();
  CompanyManager* c = ui::Company();
  if (!cds || !c) return;
  // A tap that is turned down has made its sound but changes nothing on the screen.
  if (actions::TapJinShouZhi(*c, *cds) != ActionStatus::done) return;
  UpdateInfo();
}

void FuncUI::DoubleJiaSuClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  int32_t per = 0, cap = 0;
  CommonData::GetJiasuConfig(per, cap);
  PopBoxInfo info("");
  info.btnTitle[0] = LgManager::GetLgById(0);
  info.btnTitle[1] = LgManager::GetLgById(1);
  // Text 338 receives the two configured figures, per as {0} and cap as {1}.
  info.des = FormatText(LgManager::GetLgById(338), per, cap);
  info.onClickEvent = [this](int i) { return DoubleJiaSuBox(i); };
  panels::ShowBox(info);
}

int FuncUI::DoubleJiaSuBox(int index) {
  // Only index 0 asks for an ad. After the request the result is 1, and the box is taken down by
  // the ad callback, so it is still there if the ad is not played through.
  if (index != 0) return 0;
  PalyAdsInfo req;
  // The same struct carries the request and the answer: it goes out as loadOk, and the callback
  // looks for playOk.
  req.asdState = AdsState::AdsState_loadOk;
  req.palyAdsCallBack = [this](const PalyAdsInfo& i) { DoubleJiaSuPlayAdsCallBack(i); };
  if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
  return 1;
}

void FuncUI::DoubleJiaSuPlayAdsCallBack(const PalyAdsInfo& info) {
  if (info.asdState != AdsState::AdsState_playOk) return;
  // The reward comes before the refresh so that the new time is drawn at once.
  if (CompanyManager* c = ui::Company()) actions::AdSpeedUp(*c);
  panels::HideBox();
  UpdateInfo();
}

void FuncUI::JinShouZhiDoubleClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  int32_t per = 0, cap = 0;
  CommonData::GetJinSHouZHiConfig(per, cap);
  PopBoxInfo info("");
  info.btnTitle[0] = LgManager::GetLgById(0);
  info.btnTitle[1] = LgManager::GetLgById(1);
  // Unlike the speed-up offer, this text takes the rate as {0}, which moves per and cap to {1} and
  // {2}.
  info.des = FormatText(LgManager::GetLgById(360), GetJinSHouZhiRate(), per, cap);
  info.onClickEvent = [this](int i) { return JinShouZhiBox(i); };
  panels::ShowBox(info);
}

int FuncUI::JinShouZhiBox(int index) {
  if (index != 0) return 0;
  PalyAdsInfo req;
  req.asdState = AdsState::AdsState_loadOk;
  req.palyAdsCallBack = [this](const PalyAdsInfo& i) { JinShouZhiPlayAdsCallBack(i); };
  if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
  return 1;
}

void FuncUI::JinShouZhiPlayAdsCallBack(const PalyAdsInfo& info) {
  if (info.asdState != AdsState::AdsState_playOk) return;
  // This bonus lives in the countdown manager, not in the company. UpdateInfo below reaches
  // UpdateJinShouZhi, which then shows the clock and the raised rate.
  if (TimeCdManager* cds = Cds()) actions::AdTapBonus(*cds);
  panels::HideBox();
  UpdateInfo();
}

void FuncUI::EditNameClick() {
  FunClickSound();
  if (!GM() || !GM()->inputnameui) return;
  // The box opens on the company name at the diamond price and stores the confirmed name.
  CompanyManager* c = ui::Company();
  InputNameUI* box = GM()->inputnameui.get();
  box->Show(c ? c->GetName() : std::string(), true);
  // Must be set after Show, which clears clickEvent; set earlier, the confirmed name would reach
  // no handler.
  box->clickEvent = [this](int type, const std::string& name) { return EditNameEndCallBack(type, name); };
}

// The type is ignored, so an unchanged name is simply stored again. The name arrives as typed, not
// as the cleaned text the box compared. Returning 0 lets the box close.
int FuncUI::EditNameEndCallBack(int, const std::string& newname) {
  if (CompanyManager* c = ui::Company()) c->SetName(newname);
  UpdateInfo();
  return 0;
}

void FuncUI::TestGameData() {
  if (ProduceManager* p = Produce()) {
    (void)p->ReallySecondIncome();
    p->RandomRuZuo();
  }
  UpdateInfo();
}

void FuncUI::StarRankCLick() {
  FunClickSound();
  // Like the other openers, this tests only the game manager: the panel object has to exist by the
  // time its button can be pressed.
  if (GM()) GM()->pingjiui->Show();
}
void FuncUI::AddZiChanCLick() {
  FunClickSound();
  if (GM()) GM()->addzcui->Show();
}
void FuncUI::JiaSuClick() {
  FunClickSound();
  if (GM()) GM()->jiasuset->Show();
}
void FuncUI::MoreListClick() {
  FunClickSound();
  if (GM()) GM()->morelistUI->Show();
}
void FuncUI::RoomListClick() { FunClickSound(); }
void FuncUI::OtherProductListClick() {
  FunClickSound();
  if (GM()) GM()->otherproductlistui->Show();
}
void FuncUI::ZSProductListClick() {
  FunClickSound();
  if (GM()) GM()->zsproductlistui->Show();
}
void FuncUI::ZhuanshiListClick() {
  FunClickSound();
  if (GM()) GM()->zhuanshiui->Show();
}
void FuncUI::SetClick() {
  FunClickSound();
  if (GM()) GM()->setui->Show();
}
void FuncUI::ChengJiuClick() {
  FunClickSound();
  if (GM()) GM()->chengjiuui->Show();
}
void FuncUI::TaskClick() {
  FunClickSound();
  if (GM()) GM()->taskui->Show();
}
void FuncUI::YuleClick() {
  FunClickSound();
  if (GM()) GM()->yulelistui->Show();
}
void FuncUI::JiuHuiClick() {
  FunClickSound();
  PopBoxInfo info(LgManager::GetLgById(232));
  info.des = LgManager::GetLgById(231);
  // One title and no click handler: the box only informs.
  info.btnTitle[0] = LgManager::GetLgById(0);
  panels::ShowBox(info);
}
void FuncUI::CaiClick(int type) {
  FunClickSound();
  // The number from the scene is cast unchecked, so it has to be the value of a CaiBigType entry.
  if (GM()) GM()->cailistui->Show(static_cast<CaiBigType>(type));
}
void FuncUI::ZhuangXiuClick(int) {
  FunClickSound();
  if (GM()) GM()->roomitemslistui->Show();
}
void FuncUI::DaiKuanClick() {
  FunClickSound();
  if (GM()) GM()->daikuanui->Show();
}
void FuncUI::FenDianClick() {
  FunClickSound();
  if (GM()) GM()->fendianlistui->Show();
}
