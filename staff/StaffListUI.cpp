/*
 * Drives the list of one department's staff: a refresh collects the department's people into
 * uidatelist, sorts them, hands them to the scroll list and recomputes the counters and averages.
 * The marks live in the items themselves as IsSelected, so taps, the selection counter and both
 * staff actions work from that one flag. An action takes two steps: FunEventhandle builds a
 * confirmation box for the marked staff, and the box's callback collects them again before acting.
 * The static sort functions use only their arguments, not the panel's own state.
 */
#include "staff/StaffListUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "platform/sys/Random.h"
#include "sim/CompanyManager.h"
#include "staff/DepListUI.h"
#include "staff/DepartmentInfo.h"
#include "staff/DepartmentManager.h"
#include "staff/PeoAttrNode.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/StaffActions.h"
#include "staff/StaffUiText.h"
#include "ui/LogUI.h"
#include "ui/PanelKit.h"
#include "ui/PopBoxUI.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
// Indexed by the number of the SortType, so the order must follow the enum: key 0 reads text 94,
// key 9 reads text 101.
constexpr int32_t kSortTitleIds[10] = {94, 95, 96, 97, 98, 88, 91, 87, 100, 101};

template <class T>
int Cmp(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
// Heights compare as numbers; a height that is not a number sorts below every other.
int CmpFloat(float a, float b) {
  // NaN compares false both ways, so it would tie with every height while those heights differ
  // among themselves, and std::sort needs a consistent order. As minus infinity it has a fixed
  // place, and two NaN heights tie.
  const float lo = -std::numeric_limits<float>::infinity();
  return Cmp(std::isnan(a) ? lo : a, std::isnan(b) ? lo : b);
}

int ComparePeople(const PeopleInfo& x, const PeopleInfo& y, SortType t) {
  switch (t) {
    case SortType::nl:
    case SortType::yz:
    case SortType::zc:
    case SortType::lx:
    // The cast needs these five sort keys to have the same numbers as the matching PeoAttr values.
    case SortType::jk: return Cmp(x.GetPeoAttr(static_cast<PeoAttr>(t)), y.GetPeoAttr(static_cast<PeoAttr>(t)));
    case SortType::age: return Cmp(x.GetSortAge(), y.GetSortAge());
    case SortType::workday: return Cmp(x.EntryTime, y.EntryTime);
    case SortType::wages: return Cmp(x.GetWages(), y.GetWages());
    case SortType::shengao: return CmpFloat(x.ShenGao, y.ShenGao);
    case SortType::xueli: return Cmp(static_cast<int32_t>(x.XueLi), static_cast<int32_t>(y.XueLi));
    default: return Cmp(x.PeoPleID(), y.PeoPleID());
  }
}

CompanyManager* Company() { return ui::Company(); }
PeopleManager* People() {
  GameDataManager* d = ui::Data();
  return d ? d->PeopleM() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- shared sort operations

std::string StaffListUI::GetTitleBySortType(SortType type) {
  int k = static_cast<int>(type);
  // A key outside 0..9 asks for text -1 instead of reading past the title table.
  if (k < 0 || k >= 10) return LgManager::GetLgById(-1);
  return StaffUiText(kSortTitleIds[k]);
}

std::string StaffListUI::GetTitleBySortType(SortType type, bool isadd) {
  return FormatText("{0}{1}", GetTitleBySortType(type), isadd ? "↑" : "↓");
}

// Every label is rewritten on each call, because the key that was current before has to lose its
// arrow. A type outside 0..9 leaves all the toggles off.
void StaffListUI::UpdateSortNode(Node* rootnode, SortType type, bool isadd) {
  if (!rootnode) return;
  for (int k = 0; k < 10; ++k) {
    Node* tog = ui::Need(rootnode, std::to_string(k) + "/tog");
    if (!tog) continue;
    const bool cur = k == static_cast<int>(type);
    ui::SetText(tog, "Label", cur ? GetTitleBySortType(type, isadd) : GetTitleBySortType(static_cast<SortType>(k)));
    if (auto* t = tog->GetComponent<platform::scene::Toggle>()) t->SetIsOnWithoutNotify(cur);
  }
}

void StaffListUI::SortList(CellItemList& datelist, SortType sortType, bool isadd) {
  const int s = isadd ? 1 : -1;
  // An earlier EntryTime means longer service, so the comparison runs against the label and is
  // flipped. With isadd, entries on day 100 and day 300 compare as -1, become 1, and the newer
  // person comes first.
  const bool reversed = sortType == SortType::age || sortType == SortType::workday;
  auto key = [&](const std::shared_ptr<CellDataInfo>& a, const std::shared_ptr<CellDataInfo>& b) {
    auto* x = dynamic_cast<const PeopleInfo*>(a.get());
    auto* y = dynamic_cast<const PeopleInfo*>(b.get());
    // Items that are not people go to the end, in no particular order.
    if (!x || !y) return x != nullptr && y == nullptr;
    // The direction changes the sign of the comparison and not the finished list, so items that
    // are not people stay at the end both ways.
    int r = s * ComparePeople(*x, *y, sortType);
    if (reversed) r = -r;
    return r < 0;
  };
  // std::sort does not keep the order of equal items, so people who tie on the key may change
  // places between refreshes.
  std::sort(datelist.begin(), datelist.end(), key);
}

// ---------------------------------------------------------------- panel

StaffListUI::StaffListUI() : ListPanel("StaffListUI") { RegisterStaffUiComponents(); }

void StaffListUI::Init() {
  if (Node* r = FindFrame(PeopleFrame())) {
    selnumtext = ui::Need(r, "Panel/selnum");
    funbtnnode = ui::Need(r, "Panel/funbtn");
    nodatenode = ui::Need(r, "Panel/nodate");
    pingjunnode = ui::Need(r, "Panel/pingjun");
    sortnode = ui::Need(r, "Panel/sort");
    // The handlers capture this, so the panel must live as long as the node can call them.
    r->SetHandler("SortCLickEvent", [this](int t) { SortCLickEvent(t); });
    r->SetHandler("FunBtnClick", [this](int t) { FunBtnClick(t); });
  }
  Hide();
  sort.Reset();
}

// The department is stored first because the plain Show() reads it; calling that one alone opens
// the panel on the last department again.
void StaffListUI::Show(std::shared_ptr<DepartmentInfo> info) {
  curdepinfo = std::move(info);
  Show();
}

void StaffListUI::Show() {
  ShowPanel();
  // Has to come before UpdateInfo, which counts the marks for the selection text and the action
  // button.
  if (curdepinfo) curdepinfo->ClearSelStaff();
  UpdateSortNode(sortnode, sort.type, sort.IsAdd());
  UpdateInfo(true);
}

// Opening the panel and a finished action pass true, while taps and sorting pass false; the flag
// goes straight to the scroll list. Without a department the list is emptied and the screen is
// left as it was.
void StaffListUI::UpdateInfo(bool b) {
  uidatelist.clear();
  if (!curdepinfo) return;
  curdepinfo->GetStaffList(uidatelist);
  SortList(uidatelist, sort.type, sort.IsAdd());
  if (dateScroList) dateScroList->UpdateShow(uidatelist, b);
  UpdateSelState();
  const int32_t n = static_cast<int32_t>(uidatelist.size());
  ui::SetText(titletext, FormatText("{0}-{1}", curdepinfo->GetName(), StaffUiText(70)));
  ui::SetText(totalnumtext, FormatText("{0}  {1}", LgManager::GetKeyValue(181, n),
                                       LgManager::GetKeyValue(187, curdepinfo->GetTiredStr())));
  if (uidatelist.empty()) {
    if (pingjunnode) pingjunnode->SetActive(false);
    return;
  }
  if (pingjunnode) pingjunnode->SetActive(true);
  CompanyManager* c = Company();
  DepartmentManager* deps = c ? c->DepartmentM() : nullptr;
  if (!deps || !pingjunnode) return;
  DepAverageValue a = deps->GetDepAverageValue(*curdepinfo);
  ui::SetText(pingjunnode, "text2",
              FormatText("{0}\n{1}\n{2}\n{3}", LgManager::GetKeyValue(88, FormatText(StaffUiText(86), a.age)),
                         LgManager::GetKeyValue(91, LgManager::GetGongLing(a.gongling)),
                         LgManager::GetKeyValue(87, CommonData::MoneySplit(a.wages)),
                         LgManager::GetKeyValue(245, LgManager::GetShenGaoTiZhong(a.shengao, a.tizhong))));
  // The card draws a person, so the averages are put into a temporary one. vals must follow the
  // PeoAttr order 0..4, since the loop index becomes the attribute.
  PeopleInfo avg;
  const int32_t vals[5] = {a.nl, a.yz, a.zc, a.lx, a.jk};
  for (int i = 0; i < 5; ++i) avg.SetPeoAttr(static_cast<PeoAttr>(i), vals[i]);
  if (Node* attrs = ui::Need(pingjunnode, "peoattrnode")) {
    if (auto* card = attrs->GetComponent<PeoAttrNode>()) {
      card->Init();
      card->UpdatePeoAttr(avg);
    }
  }
}

void StaffListUI::UpdateSelState() {
  int32_t n = 0;
  for (const auto& i : uidatelist) n += (i && i->IsSelected) ? 1 : 0;
  if (funbtnnode) funbtnnode->SetActive(n >= 1);
  if (nodatenode) nodatenode->SetActive(uidatelist.empty());
  ui::SetText(selnumtext, FormatText(StaffUiText(68), n, static_cast<int32_t>(uidatelist.size())));
}

// The pointer is only compared by address with the current items, so one that is no longer listed
// is ignored. The shared copy keeps the item alive while UpdateInfo clears and refills uidatelist.
void StaffListUI::DateCellClick(CellDataInfo* item, int) {
  std::shared_ptr<CellDataInfo> keep;
  for (auto& i : uidatelist)
    if (i.get() == item) keep = i;
  if (!keep) return;
  selDateInfo = std::dynamic_pointer_cast<PeopleInfo>(keep);
  keep->IsSelected = !keep->IsSelected;
  UpdateInfo(false);
}

void StaffListUI::SortCLickEvent(int type) {
  if (!sort.Pick(type)) return;
  ui::PlaySound(SoundType::SoundType_btn);
  UpdateSortNode(sortnode, sort.type, sort.IsAdd());
  UpdateInfo(false);
}

void StaffListUI::FunBtnClick(int ntype) {
  ui::PlaySound(SoundType::SoundType_btn);
  curfuntype = static_cast<StaffFunType>(ntype);
  FunEventhandle();
}

// Appends to the list and returns its whole size, so the result is the number of marked staff only
// if the caller passes an empty list.
int32_t StaffListUI::GetSelList(CellItemList& seldatelist) const {
  for (const auto& i : uidatelist)
    if (i && i->IsSelected) seldatelist.push_back(i);
  return static_cast<int32_t>(seldatelist.size());
}

void StaffListUI::FunEventhandle() {
  CellItemList sel;
  const int32_t n = GetSelList(sel);
  // With nobody marked there is no box, and front() below would have no element to read. The box
  // names the first marked person in the current sort order, plus the count.
  if (n == 0) return;
  const std::string name = sel.front()->GetName();
  PopBoxInfo info("");
  if (curfuntype == StaffFunType::addwages) {
    info.des = FormatText(StaffUiText(275), name, n, AddWagesRate());
    info.onClickEvent = [this](int b) { return AddWagesFunBtnBoxClick(b); };
  } else if (curfuntype == StaffFunType::fire) {
    const int64_t cost = staffactions::FireCost(sel);
    // Kept for FireCost(); the callback does not read it but hands the marked staff to FireStaff.
    firecostdate.SetValue(cost);
    info.des = FormatText(StaffUiText(82), name, n, CommonData::MoneySplit(cost));
    info.onClickEvent = [this](int b) { return FireFunBtnBoxClick(b); };
  } else {
    return;
  }
  info.btnTitle[0] = StaffUiText(0);
  info.btnTitle[1] = StaffUiText(1);
  panels::ShowBox(info);
}

// Answer 1 declines and changes nothing. The result is 1 when there is no company or ShowStatus
// turns the outcome down, and 0 otherwise.
int StaffListUI::FireFunBtnBoxClick(int type) {
  if (type == 1) return 0;
  CompanyManager* c = Company();
  if (!c) return 1;
  CellItemList sel;
  const int32_t n = GetSelList(sel);
  const ActionStatus status = staffactions::FireStaff(*c, curdepinfo.get(), People(), sel);
  if (!panels::ShowStatus(status)) return 1;
  panels::Toast(FormatText(StaffUiText(257), n), LogType::LogType_good);
  // uidatelist still holds the people just fired until it is filled again.
  UpdateInfo(true);
  return 0;
}

// Unlike firing, a raise has no status to check. The refresh afterwards matters because wages can
// be the sort key and are part of the averages.
int StaffListUI::AddWagesFunBtnBoxClick(int type) {
  if (type == 1) return 0;
  CellItemList sel;
  const int32_t n = GetSelList(sel);
  staffactions::RaiseWages(sel);
  panels::Toast(FormatText(StaffUiText(276), n), LogType::LogType_good);
  UpdateInfo(true);
  return 0;
}

void StaffListUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  if (GameManager::Instance) {
    // Firing may have changed the department's figures, so the department list is updated before
    // this panel hides.
    if (GameManager::Instance->deplistui) GameManager::Instance->deplistui->DireUpdate();
    GameManager::Instance->UpdateInfo();
  }
  Hide();
}
