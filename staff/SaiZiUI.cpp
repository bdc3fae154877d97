/*
 * Runs the dice panel: Init finds the widgets and binds the named handlers, and Show opens the
 * panel in the ready state. The side in play is read from the two toggles through GetSetPoint, and
 * the stake lives as text in the input field, which GetInputMoney parses and UpdateInPutNum
 * rewrites. BeginRandom settles the point before SetDuBoState switches the buttons and texts to
 * the rolling state.
 */
#include "staff/SaiZiUI.h"

#include <charconv>
#include <string>

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Toggle.h"
#include "platform/sys/Random.h"
#include "staff/StaffUiText.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
// A uniform whole number from a to b, both included.
int32_t Draw(int32_t a, int32_t b) { return platform::sys::EngineRandom().Range(a, b + 1); }
}  // namespace

// Without a "Panel" node no handler is bound and the widget pointers stay null, which is why the
// methods here test the ones they dereference.
void SaiZiUI::Init() {
  Node* r = Root();
  if (r && r->Find("Panel")) {
    titletext = ui::Need(r, "Panel/title");
    destext = ui::Need(r, "Panel/des");
    deposittext = ui::Need(r, "Panel/deposit");
    firststeptext = ui::Need(r, "Panel/firststep");
    secondsteptext = ui::Need(r, "Panel/secondstep");
    inputtipstext = ui::Need(r, "Panel/inputtips");
    smalltext = ui::Need(r, "Panel/selpoints/1/1_tog/Label");
    bigttext = ui::Need(r, "Panel/selpoints/2/1_tog/Label");
    begintext = ui::Need(r, "Panel/begin/text");
    if (Node* in = ui::Need(r, "Panel/input")) inputfield = in->GetComponent<platform::scene::InputField>();
    backBtn = ui::Need(r, "Panel/back");
    beginBtn = ui::Need(r, "Panel/begin");
    pointText = ui::Need(r, "Panel/point");
    resultText = ui::Need(r, "Panel/result");
    blackNode = ui::Need(r, "Panel/black");
    selpointsnode = ui::Need(r, "Panel/selpoints");
    r->SetHandler("SetSelPoint", [this](int i) { SetSelPoint(i); });
    r->SetHandler("EndInputNumEvent", [this](int) { EndInputNumEvent(); });
    r->SetHandler("BeginClick", [this](int t) { BeginClick(t); });
    r->SetHandler("RandomMoneyClick", [this](int) { RandomMoneyClick(); });
    r->SetHandler("BackClick", [this](int) { BackClick(); });
  }
  if (inputfield) inputfield->SetText(std::to_string(MinMoney()));
  Hide();
  ui::SetText(titletext, StaffUiText(551));
  ui::SetText(firststeptext, StaffUiText(744));
  ui::SetText(secondsteptext, StaffUiText(745));
  ui::SetText(inputtipstext, StaffUiText(746));
  ui::SetText(smalltext, StaffUiText(747));
  ui::SetText(bigttext, StaffUiText(748));
  ui::SetText(begintext, StaffUiText(749));
}

// The side chosen last is put back, since curindex outlives a Hide. Entering the ready state wipes
// the point and result texts of an earlier roll.
void SaiZiUI::Show() {
  SetSelPoint(curindex);
  ui::SetText(destext,
              FormatText(StaffUiText(432), CommonData::MoneySplit(MinMoney()), CommonData::MoneySplit(MaxMoney())));
  ShowPanel();
  SetDuBoState(DuBoState::DuBoState_ready);
}

platform::scene::Toggle* SaiZiUI::GetTogByIndex(int index) const {
  if (!selpointsnode) return nullptr;
  Node* n = selpointsnode->Require(std::to_string(index) + "/1_tog");
  return n ? n->GetComponent<platform::scene::Toggle>() : nullptr;
}

// The valid sides are 1 and 2. Any other index switches both toggles off, and GetSetPoint then
// answers 1.
void SaiZiUI::SetSelPoint(int index) {
  ui::PlaySound(SoundType::SoundType_btn);
  for (int i = 1; i <= 2; ++i)
    if (auto* t = GetTogByIndex(i)) t->SetIsOnWithoutNotify(i == index);
  curindex = index;
}

int SaiZiUI::GetSetPoint() const {
  auto* t1 = GetTogByIndex(1);
  if (t1 && t1->IsOn()) return 1;
  auto* t2 = GetTogByIndex(2);
  if (t2 && t2->IsOn()) return 2;
  return 1;
}

// Expects a die point from 1 to 6 and does not check it; a 4 wins for side 2 and loses for side 1.
bool SaiZiUI::IsCaiZhong(int randp) const { return GetSetPoint() == 2 ? randp > 3 : randp <= 3; }

int64_t SaiZiUI::GetInputMoney() const {
  if (!inputfield) return 0;
  const std::string& s = inputfield->GetText();
  if (s.empty()) return 0;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Digits beyond the 64-bit range read as the largest stake; anything else that is not a
  // whole number reads as 0.
  if (ec == std::errc::result_out_of_range) return s[0] == '-' ? 0 : INT64_MAX;
  // The whole text has to be consumed, so "12a" reads as 0 although its first two digits parse.
  if (ec != std::errc() || end != s.data() + s.size()) return 0;
  return v < 0 ? 0 : v;
}

// Clamps before writing: 12 becomes 50000, and 100000000000 becomes 99999999999. An empty or
// unreadable field arrives from EndInputNumEvent as 0 and so ends at the minimum.
void SaiZiUI::UpdateInPutNum(int64_t inputnum) {
  if (inputnum < MinMoney()) inputnum = MinMoney();
  if (inputnum > MaxMoney()) inputnum = MaxMoney();
  if (inputfield) inputfield->SetText(std::to_string(inputnum));
}

void SaiZiUI::EndInputNumEvent() { UpdateInPutNum(GetInputMoney()); }

void SaiZiUI::BeginClick(int) { ui::PlaySound(SoundType::SoundType_btn); }

void SaiZiUI::RandomMoneyClick() { ui::PlaySound(SoundType::SoundType_random_saizimoney); }

void SaiZiUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  Hide();
  if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

// The roll is weighted against the chosen side. A fair draw hits it in 3 of 6 cases, and a quarter
// of those hits are moved to the other side, leaving a winning chance of 1/2 * 3/4 = 37.5 %.
void SaiZiUI::BeginRandom() {
  CommonData::ResetRandSeed();
  int32_t point = Draw(1, 6);
  const int side = GetSetPoint();
  const bool onSide = side == 2 ? point >= 4 : point <= 3;
  // The second draw happens only on a hit, and 0 to 24 are 25 of its 100 values. With side 1, a
  // point of 2 and a draw of 10, the point is drawn again from 4 to 6.
  if (onSide && Draw(0, 99) <= 24) point = side == 1 ? Draw(4, 6) : Draw(1, 3);
  randomPoint = point;
  randomSize = Draw(30, 39);
  SetDuBoState(DuBoState::DuBoState_ing);
}

void SaiZiUI::SetDuBoState(DuBoState state) {
  playstate = state;
  switch (state) {
    case DuBoState::DuBoState_ready:
      if (blackNode) blackNode->SetActive(false);
      if (backBtn) backBtn->SetActive(true);
      if (beginBtn) beginBtn->SetActive(true);
      ui::SetText(pointText, "");
      ui::SetText(resultText, "");
      curpoint = 0;
      curStep = 0.0f;
      break;
    case DuBoState::DuBoState_ing:
      if (blackNode) blackNode->SetActive(true);
      if (backBtn) backBtn->SetActive(false);
      if (beginBtn) beginBtn->SetActive(false);
      ui::SetText(resultText, "");
      break;
    // The end state gives the buttons back but leaves the point and result texts standing; only
    // the ready state clears both.
    default:
      if (blackNode) blackNode->SetActive(false);
      if (backBtn) backBtn->SetActive(true);
      if (beginBtn) beginBtn->SetActive(true);
      break;
  }
}
