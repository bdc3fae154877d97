/*
 * Draws a ladder of ad-count marks along a vertical line and claims their rewards. Init places the
 * marks once; UpdateInfo colours them and sizes the bar on the same scale, so the bar ends at the
 * last mark reached. LingQuClick claims one mark's task, then redraws the ladder and the main
 * screen and updates the point on FuncUI.
 */
#include "ui/ZhuanShiUI.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Image.h"
#include "platform/sys/Log.h"
#include "sim/PlayerActions.h"
#include "sim/TaskInfo.h"
#include "sim/TaskManager.h"
#include "ui/FuncUI.h"
#include "ui/PanelKit.h"
#include "ui/ScroViewList.h"
#include "ui/UiCommon.h"

using platform::scene::Color;
using platform::scene::Image;
using platform::scene::Node;
using platform::scene::Vec2;

namespace {
// Colour channels from 0 to 255, scaled to 0 to 1. A reached mark gets kReached with kWhite on its
// "ads" child; a mark still ahead has kAhead on both.
constexpr Color kReached{8 / 255.0f, 155 / 255.0f, 171 / 255.0f, 1.0f};
constexpr Color kAhead{136 / 255.0f, 140 / 255.0f, 150 / 255.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Ignores a null node or one without an Image, so UpdateCell can pass an "ads" child that was not
// found.
void Tint(Node* n, Color c) {
  if (auto* img = n ? n->GetComponent<Image>() : nullptr) img->SetColor(c);
}
}  // namespace

void ZhuanShiUI::Init() {
  Node* r = Root();
  if (r && r->Find("plane")) {
    titletext = ui::Need(r, "plane/title");
    xxdestext = ui::Need(r, "plane/xxdes");
    linenode = ui::Need(r, "plane/line");
    barnode = ui::Need(r, "plane/line/bar");
    r->SetHandler("LingQuClick", [this](int n) { LingQuClick(n); });
    r->SetHandler("BackClick", [this](int) { BackClick(); });
  }
  if (linenode) {
    // Read before the marks are placed and kept for the bar height in UpdateInfo.
    linelength = linenode->Height();
    for (int i = 0; i < TaskManager::adsZhuanshiSize; ++i) {
      Node* m = ui::Need(linenode, FormatText("lvl{0}", i + 1));
      zhuanshinode[static_cast<std::size_t>(i)] = m;
      if (m) m->SetAnchoredPosition(Vec2{m->AnchoredPosition().x, -(linelength * static_cast<float>(i) / 6.0f)});
    }
  }
  ui::SetText(titletext, LgManager::GetLgById(137));
  ui::SetText(xxdestext, LgManager::GetLgById(136));
  Hide();
}

void ZhuanShiUI::UpdateInfo() {
  TaskManager* tm = panels::Tasks();
  if (!tm) return;
  int64_t ads = 0;
  // The ad count is the highest progress found among the ladder's tasks; steps without a task are
  // passed over, and with none at all it stays 0.
  for (int i = 1; i <= TaskManager::adsZhuanshiSize; ++i)
    if (TaskInfo* t = tm->GetAdsZhuanShiTaskByAdsNum(i)) ads = std::max(ads, t->GetCurProcess());
  for (int i = 1; i <= TaskManager::adsZhuanshiSize; ++i) {
    TaskInfo* t = tm->GetAdsZhuanShiTaskByAdsNum(i);
    // A step without a task gets reward 0, which hides its box, but its mark is still coloured by
    // the ad count.
    const int num = t ? static_cast<int>(t->GetRewardValue()) : 0;
    UpdateCell(zhuanshinode[static_cast<std::size_t>(i - 1)], num, ads >= i, t && t->IsLingQu);
  }
  const int64_t b = std::min<int64_t>(7, ads);
  platform::sys::Log(FormatText("curadsnum = {0}", b));
  // With a length of 600, 4 ads give 600 * 3 / 6 = 300, level with lvl4, and 10 ads are capped at
  // 7 and fill the line. Zero ads are handled apart, as b - 1 would make the height negative.
  if (barnode) barnode->SetHeight(b > 0 ? linelength * static_cast<float>(b - 1) / 6.0f : 0.0f);
}

void ZhuanShiUI::UpdateCell(Node* mark, int num, bool isfinish, bool ishad) {
  if (!mark) return;
  Node* ads = mark->Find("ads");
  Tint(mark, kAhead);
  Tint(ads, kAhead);
  if (isfinish) {
    Tint(ads, kWhite);
    Tint(mark, kReached);
  }
  if (num <= 0) {
    ui::SetActive(mark, "box", false);
    return;
  }
  ui::SetActive(mark, "box", true);
  ui::SetText(mark, "box/text", FormatText(LgManager::GetLgById(135), num));
  // Tip and "gou" start cleared, so an unreached mark shows neither. A reached one shows tip text
  // 134 until it is claimed, then "gou" instead.
  ui::SetText(mark, "box/clicktips", "");
  ui::SetActive(mark, "box/gou", false);
  if (isfinish) {
    ui::SetText(mark, "box/clicktips", ishad ? std::string() : LgManager::GetLgById(134));
    ui::SetActive(mark, "box/gou", ishad);
  }
}

void ZhuanShiUI::LingQuClick(int adsnum) {
  ui::PlaySound(SoundType::SoundType_btn);
  TaskManager* tm = panels::Tasks();
  TaskInfo* t = tm ? tm->GetAdsZhuanShiTaskByAdsNum(adsnum) : nullptr;
  // An unknown number or a refused claim ends here, with nothing redrawn.
  if (!t || actions::ClaimTask(*t) != ActionStatus::done) return;
  UpdateInfo();
  GameManager* gm = panels::GM();
  if (gm) gm->UpdateInfo();
  if (gm && gm->funcui) gm->funcui->UpdateZhuanShiPoint(IsHaveCanLingQuTask());
}

void ZhuanShiUI::BackClick() { BackToMain(); }

bool ZhuanShiUI::IsHaveCanLingQuTask() {
  TaskManager* tm = panels::Tasks();
  if (!tm) return false;
  CellItemList list;
  // Passes true where the same check in TaskUI passes false, so the two points cover different
  // sets of tasks.
  tm->GetTaskList(list, true);
  for (auto& i : list) {
    auto* t = dynamic_cast<TaskInfo*>(i.get());
    if (t && t->IsFinish() && !t->IsLingQu) return true;
  }
  return false;
}
