/*
 * Fills the table grid and handles its clicks. UpdateInfo cuts the list of tables after the first
 * unusable one, keeps it in items_ and hands it to the scroll list, which places cells for
 * OnUpdateCellInfo to fill. A cell is written again only when its CellState differs from what it
 * last showed; otherwise at most its ring turns. UpdateCells wraps this for the main screen and
 * avoids the filling while the grid is hidden. DateCellClick runs the unlock and finish actions
 * and lists the tables again when they succeed.
 */
#include "ui/ProduceListUI.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "sim/CompanyManager.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "ui/CanDanListUI.h"
#include "ui/ItemPictures.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
// Null while there is no company, so callers test the result first.
ProduceManager* Produce() {
  CompanyManager* c = ui::Company();
  return c ? c->ProduceM() : nullptr;
}
void SetInteractable(Node* n, bool on) {
  // Both this helper and SetShown write only on a change, so a refresh that alters nothing leaves
  // the nodes untouched.
  if (auto* b = n ? n->GetComponent<platform::scene::Button>() : nullptr; b && b->Interactable() != on)
    b->SetInteractable(on);
}
void SetShown(Node* n, bool on) {
  if (n && n->ActiveSelf() != on) n->SetActive(on);
}
// A table's build button: greyed, it is drawn pale and its line dark; else white on orange.
void SetBuildButton(Node* btn, bool on) {
  SetInteractable(btn, on);
  if (auto* t = ui::TextAt(btn ? btn->Find("limit") : nullptr))
    t->SetColor(on ? platform::scene::Color::White() : platform::scene::Color::FromRgba32(0x4A3424FFu));
}
// The progress ring of a running step turns a little with each refresh.
void TurnRing(platform::scene::Image* img) {
  if (!img) return;
  // A fill above 1 starts again from empty: 0.98 would become 1.03 and is set to 0 instead.
  float f = img->FillAmount() + 0.05f;
  img->SetFillAmount(f > 1.0f ? 0.0f : f);
}
}  // namespace

void ProduceListUI::Init() {
  Node* r = FindFrame({.probe = "list", .list = "list", .listNeeded = true});
  if (r && dateScroList) {
    // The three columns hold until ScroViewList::InitInfo runs, which puts the number back to one.
    dateScroList->SetColNum(3);
    grid_.Bind(ui::Need(r, "list/Viewport/Content"));
  }
  Hide();
}

std::size_t ProduceListUI::ListedCount(const ProduceManager& p) {
  for (int i = 0; i < EnumInt(ProductType::type_count); ++i) {
    const ProduceCellInfo* t = p.GetProduceInfo(static_cast<ProductType>(i));
    // A missing entry ends the count just as a locked table does. With types 0 to 3 usable and 4
    // locked this returns 5, so the locked one is listed and nothing after it is.
    if (!t || !t->IsCanUse()) return static_cast<std::size_t>(i) + 1;
  }
  return static_cast<std::size_t>(EnumInt(ProductType::type_count));
}

void ProduceListUI::UpdateInfo(bool b) {
  ProduceManager* p = Produce();
  if (!p) return;
  CellItemList all;
  p->GetProduceList(all);
  // Cutting from the end relies on GetProduceList giving the tables in type order, since
  // ListedCount counts by type. The min keeps resize from padding a shorter list with null items.
  all.resize(std::min(all.size(), ListedCount(*p)));
  // The scroll list keeps the address of items_, so the member is refilled in place. The old items
  // stay in the local list until the cells have been updated.
  items_.swap(all);
  if (dateScroList) dateScroList->UpdateShow(items_, b);
}

void ProduceListUI::UpdateCells(bool turnRings, bool panelOver) {
  // The part is the cells in use (the scroll view's frame is wider than a panel over the screen).
  std::vector<const Node*>& cells = grid_.Figures();
  cells.clear();
  if (dateScroList)
    for (const ScroViewCell* cell : dateScroList->CellList())
      if (cell->IsUse()) cells.push_back(cell->GetNode());
  // Hidden, the cells keep what they showed and the rings of running steps turn all the same;
  // once another table is listed (a build ended), the cells are placed and filled again.
  ProduceManager* p = Produce();
  // The counts differ once a table becomes usable: with five listed, the fifth now built and a
  // sixth still locked, ListedCount gives 6 and the grid is filled although hidden.
  if (grid_.Skips(panelOver) && p && ListedCount(*p) == items_.size()) {
    if (turnRings) TurnRunningRings();
    return;
  }
  // The scroll list calls back into OnUpdateCellInfo, so the choice travels through this member.
  // It goes back to true afterwards so that a direct UpdateInfo turns the rings.
  turnRings_ = turnRings;
  UpdateInfo(false);
  turnRings_ = true;
}

void ProduceListUI::TurnRunningRings() {
  if (!dateScroList) return;
  const char* const rings[] = {"notnullinfo/1/des/ing", "notnullinfo/2/des/ing", "notnullinfo/3/des/ing"};
  for (ScroViewCell* cell : dateScroList->CellList()) {
    auto* t = cell->IsUse() ? dynamic_cast<const ProduceCellInfo*>(cell->CellData()) : nullptr;
    // RunningStep would give index 2 for the Null state, so tables with no step running are left
    // out first.
    if (!t || !t->IsCanUse() || t->HuoguoState == HuoGuoState::Null) continue;
    Node* ring = At(cell->GetNode(), rings[RunningStep(t->HuoguoState)]);
    TurnRing(ring ? ring->GetComponent<platform::scene::Image>() : nullptr);
  }
}

int ProduceListUI::RunningStep(HuoGuoState state) {
  return state == HuoGuoState::diancai ? 0 : state == HuoGuoState::yongcan ? 1 : 2;
}

// Results are kept per base node, null ones included, so a path that was not found is not searched
// for again. The entry stores the pointer and not the text, hence a path must live as long as this
// object, as a literal does.
Node* ProduceListUI::At(Node* base, const char* path) {
  auto& known = lookups_[base];
  // Callers pass string literals: the same pointer finds the entry without comparing text.
  for (auto& [p, n] : known)
    if (p == path) return n;
  // Equal literals may have different addresses, so the text is compared before another entry is
  // made.
  for (auto& [p, n] : known)
    if (std::strcmp(p, path) == 0) return n;
  Node* n = ui::Need(base, path);
  known.emplace_back(path, n);
  return n;
}

// Reads only what the cell shows in its present state; the other fields keep their defaults, so a
// change in their sources causes no refill. A gain of money, for example, alters the key of a
// locked table but not that of a table with guests eating.
ProduceListUI::CellState ProduceListUI::StateOf(const ProduceCellInfo& t, CompanyManager& company, ProduceManager& p) {
  CellState k;
  k.item = &t;
  k.type = static_cast<int>(t.ProductType);
  k.canUse = t.IsCanUse();
  k.rank = company.GetStarRank();
  if (!k.canUse) {
    // A table still to unlock or being built shows what the player can afford.
    k.left = TruncToInt32(t.expendtime.GetShowValue());
    k.money = company.GetMoney();
    k.diamonds = company.GetZhuanShi();
    return k;
  }
  k.state = static_cast<int>(t.HuoguoState);
  k.guodi = static_cast<int>(t.GetGuoDi());
  k.people = t.GetPeoNum();
  if (t.HuoguoState == HuoGuoState::Null) return k;
  k.cur = t.GetCurUseTime();
  k.dian = t.GetDianCanTime();
  k.yong = t.GetYongCanTime();
  if (t.HuoguoState == HuoGuoState::jiesuan) {
    k.price = t.GetBaseCaiPrice();
    CommonStruct2 ext = p.GetExtIncome(k.price);
    k.extCur = ext.cur;
    k.extMax = ext.max;
    // The same condition picks the closing text in OnUpdateCellInfo; the two must change together
    // or the cell could keep an outdated line.
    k.autoPay = p.IsBuyAutoJieSuan() && !t.IsHadClick;
  }
  return k;
}

void ProduceListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* t = dynamic_cast<ProduceCellInfo*>(item);
  Node* c = cell ? cell->GetNode() : nullptr;
  CompanyManager* company = ui::Company();
  ProduceManager* p = Produce();
  if (!t || !c || !company || !p) return;
  // A cell whose shown state is unchanged only turns the ring of its running step.
  CellState now = StateOf(*t, *company, *p);
  if (!shown_.Changed(cell, now)) {
    // When a time has changed, the cell is refilled and UpdateNoNode turns the ring; when nothing
    // has, it is turned here. Either way it moves one step per refresh.
    if (turnRings_ && now.canUse && t->HuoguoState != HuoGuoState::Null) {
      const char* const rings[] = {"notnullinfo/1/des/ing", "notnullinfo/2/des/ing", "notnullinfo/3/des/ing"};
      Node* ring = At(c, rings[RunningStep(t->HuoguoState)]);
      TurnRing(ring ? ring->GetComponent<platform::scene::Image>() : nullptr);
    }
    return;
  }
  ui::SetText(At(c, "canzuoname"), t->GetName());
  if (!t->IsCanUse()) {
    // The overlay alone: nothing of a seated table shows around or above it.
    SetShown(At(c, "unlocknode"), true);
    SetShown(At(c, "notnullinfo"), false);
    SetShown(At(c, "null"), false);
    int32_t left = TruncToInt32(t->expendtime.GetShowValue());
    // The locked table, or the one being built.
    ui::SetPicture(At(c, "unlocknode/lock"), "", left <= 0 ? "ui/table_lock" : "ui/table_build");
    if (left <= 0) {
      SetShown(At(c, "unlocknode/unlockbtn"), true);
      SetShown(At(c, "unlocknode/ing"), false);
      SetShown(At(c, "unlocknode/like"), false);
      ProductConfiginfo row = ProduceManager::GetProductConfigInfo(t->ProductType);
      // The rank is tested before the money, so a player short of both sees the rank needed and
      // not the price.
      if (company->GetStarRank() < row.unlocklvl) {
        ui::SetText(At(c, "unlocknode/unlockbtn/limit"),
                    FormatText(LgManager::GetLgById(250), LgManager::GetStarRank(row.unlocklvl)));
        SetBuildButton(At(c, "unlocknode/unlockbtn"), false);
      } else {
        std::string cost = LgManager::GetKeyValue(LgManager::GetLgById(44), CommonData::MoneySplit(row.unlockm));
        bool afford = company->GetMoney() >= row.unlockm;
        if (!afford) cost = FormatText("<color=#DE3163FF>{0}</color>", cost);
        ui::SetText(At(c, "unlocknode/unlockbtn/limit"), cost);
        SetBuildButton(At(c, "unlocknode/unlockbtn"), afford);
      }
    } else {
      SetShown(At(c, "unlocknode/unlockbtn"), false);
      SetShown(At(c, "unlocknode/ing"), true);
      SetShown(At(c, "unlocknode/like"), true);
      ui::SetText(At(c, "unlocknode/ing/time"), CommonData::TimeToStr(left));
      int32_t z = actions::TableFinishNowCost(left);
      ui::SetText(At(c, "unlocknode/like/num"), LgManager::GetZSCostStr(z));
      // The button keeps up with the diamonds because StateOf puts them in the key of an unusable
      // table.
      SetInteractable(At(c, "unlocknode/like"), company->GetZhuanShi() >= z);
    }
    return;
  }
  SetShown(At(c, "unlocknode"), false);
  ui::SetText(At(c, "notnullinfo/huoguoname"), ProduceManager::GetCaiName(t->GetGuoDi()));
  ui::SetText(At(c, "notnullinfo/guo/peonum"),
              FormatText("({0})", FormatText(LgManager::GetLgById(225), t->GetPeoNum())));
  if (t->HuoguoState == HuoGuoState::Null) {
    SetShown(At(c, "notnullinfo"), false);
    SetShown(At(c, "null"), true);
    return;
  }
  SetShown(At(c, "notnullinfo"), true);
  SetShown(At(c, "null"), false);
  Node* n1 = At(c, "notnullinfo/1");
  Node* n2 = At(c, "notnullinfo/2");
  Node* n3 = At(c, "notnullinfo/3");
  const std::string cur = CommonData::TimeToStr2(t->GetCurUseTime());
  const std::string dian = CommonData::TimeToStr2(t->GetDianCanTime());
  const std::string yong = CommonData::TimeToStr2(t->GetYongCanTime());
  // UpdateNoNode tells a null number from an empty one: null means the step is not running yet,
  // empty means it runs with no time after its title, as the paying step does.
  const std::string empty;
  std::string state;
  // Steps before the running one are drawn finished with their own time, the running one gets the
  // current time and later ones get no number. During yongcan that is dian finished, cur running
  // and null for the third.
  switch (t->HuoguoState) {
    case HuoGuoState::diancai:
      UpdateNoNode(n1, 146, &cur, false);
      UpdateNoNode(n2, 147, nullptr, false);
      UpdateNoNode(n3, 152, nullptr, false);
      break;
    case HuoGuoState::yongcan:
      UpdateNoNode(n1, 146, &dian, true);
      UpdateNoNode(n2, 147, &cur, false);
      UpdateNoNode(n3, 152, nullptr, false);
      break;
    case HuoGuoState::jiesuan: {
      UpdateNoNode(n1, 146, &dian, true);
      UpdateNoNode(n2, 147, &yong, true);
      UpdateNoNode(n3, 152, &empty, false);
      int64_t base = t->GetBaseCaiPrice();
      CommonStruct2 ext = p->GetExtIncome(base);
      std::string parts = FormatText("{0}+{1}+{2}", CommonData::MoneySplit(base), CommonData::MoneySplit(ext.cur),
                                     CommonData::MoneySplit(ext.max));
      std::string tail = (p->IsBuyAutoJieSuan() && !t->IsHadClick) ? FormatText(LgManager::GetLgById(302), cur)
                                                                   : LgManager::GetLgById(148);
      state = FormatText("{0}\n{1}", parts, tail);
      break;
    }
    default: break;
  }
  ui::SetText(At(c, "notnullinfo/statetext"), state);
}

void ProduceListUI::UpdateNoNode(Node* node, int titleid, const std::string* numstr, bool isfinish) {
  if (!node) return;
  std::string title = LgManager::GetLgById(titleid);
  ui::SetText(At(node, "des"), (numstr && !numstr->empty()) ? FormatText("{0}({1})", title, *numstr) : title);
  if (auto* t = ui::TextAt(At(node, "des"))) {
    t->SetColor(isfinish ? platform::scene::Color{8 / 255.0f, 155 / 255.0f, 171 / 255.0f, 1.0f}
                         : platform::scene::Color{136 / 255.0f, 140 / 255.0f, 150 / 255.0f, 1.0f});
  }
  SetShown(At(node, "no"), !isfinish);
  SetShown(At(node, "finish"), isfinish);
  Node* ring = At(node, "des/ing");
  if (!ring) return;
  // Among the three steps of a table just one meets this: steps still to come pass null and past
  // ones set isfinish.
  bool running = numstr != nullptr && !isfinish;
  SetShown(ring, running);
  if (running && turnRings_) TurnRing(ring->GetComponent<platform::scene::Image>());
}

void ProduceListUI::DateCellClick(CellDataInfo* item, int type) {
  auto* t = dynamic_cast<ProduceCellInfo*>(item);
  if (!t) return;
  // The shared pointer keeps the table alive while UpdateInfo below replaces items_; a null result
  // ends the click.
  std::shared_ptr<ProduceCellInfo> keep = FindItem(item);
  if (!keep) return;
  selDateInfo = keep;
  CompanyManager* company = ui::Company();
  ProduceManager* p = Produce();
  if (!company || !p) return;
  if (type == 0) {
    if (t->HuoguoState != HuoGuoState::jiesuan) return;
    // This clears autoPay in the next StateOf, so the cell is refilled with the plain closing text
    // instead of the one with the time.
    t->IsHadClick = true;
    if (GameManager::Instance && GameManager::Instance->caidanlistui) GameManager::Instance->caidanlistui->Show(keep);
  } else if (type == 11) {
    // A false result ends the click with the list as it was. After a success the list is built
    // again, since the table's state has changed.
    if (!panels::ShowStatus(actions::UnlockTable(*company, keep))) return;
    panels::Toast(FormatText(LgManager::GetLgById(335), t->GetName()), LogType::LogType_good);
    UpdateInfo(false);
  } else if (type == 12) {
    if (!panels::ShowStatus(actions::FinishTableNow(*company, *keep))) return;
    UpdateInfo(false);
  }
}
