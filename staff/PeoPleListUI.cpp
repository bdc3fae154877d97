/*
 * Runs a picking dialog over a list of persons that belongs to the caller. Show stores the
 * request, and UpdateInfo then does the common work after each change: sort, redraw, count the
 * marks. Sorting and marking act on the shared list itself, so the caller sees both even if the
 * request is never confirmed. Init has to run first, since it finds the nodes and attaches the
 * click handlers.
 */
#include "staff/PeoPleListUI.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "staff/DepartmentManager.h"
#include "staff/PeoAttrNode.h"
#include "staff/PeopleInfo.h"
#include "staff/StaffListUI.h"
#include "staff/StaffUiText.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

// Pick flips before the list is sorted, so the first pick of another key brings its entry to
// false, the state nl starts in. After Reset, Pick(1) gives isadd[1] = false and a second Pick(1)
// gives true; a key keeps its direction while another is in use.
void PeopleSort::Reset() {
  type = SortType::nl;
  for (std::size_t k = 0; k < isadd.size(); ++k) isadd[k] = k != static_cast<std::size_t>(SortType::nl);
}

bool PeopleSort::Pick(int kind) {
  if (kind < 0 || kind >= static_cast<int>(SortType::count)) return false;
  type = static_cast<SortType>(kind);
  isadd[static_cast<std::size_t>(kind)] = !isadd[static_cast<std::size_t>(kind)];
  return true;
}

PeoPleListUI::PeoPleListUI() : ListPanel("PeoPleListUI") { RegisterStaffUiComponents(); }

void PeoPleListUI::Init() {
  if (Node* r = FindFrame(PeopleFrame())) {
    surebtn = ui::Need(r, "Panel/sure");
    selnumtext = ui::Need(r, "Panel/selnum");
    sortnode = ui::Need(r, "Panel/sort");
    r->SetHandler("SortCLickEvent", [this](int t) { SortCLickEvent(t); });
    r->SetHandler("SureClick", [this](int) { SureClick(); });
  }
  Hide();
  sort.Reset();
}

void PeoPleListUI::Show(const PeopleListInfo& info) {
  commoninfo = info;
  // UpdateInfo, UpdateSelState and DateCellClick dereference the list without a test, so a null
  // one is replaced by an empty one.
  if (!commoninfo.dateInfoList) commoninfo.dateInfoList = std::make_shared<CellItemList>();
  ui::SetText(titletext, info.titleStr.empty() ? StaffUiText(85) : info.titleStr);
  Show();
}

void PeoPleListUI::Show() {
  ShowPanel();
  StaffListUI::UpdateSortNode(sortnode, sort.type, sort.IsAdd());
  UpdateInfo(true);
}

void PeoPleListUI::UpdateInfo(bool b) {
  CellItemList& list = *commoninfo.dateInfoList;
  StaffListUI::SortList(list, sort.type, sort.IsAdd());
  if (dateScroList) dateScroList->UpdateShow(list, b);
  UpdateSelState();
  ui::SetText(totalnumtext, LgManager::GetKeyValue(181, static_cast<int32_t>(list.size())));
}

void PeoPleListUI::DirUpdateList(std::shared_ptr<CellItemList> list) {
  commoninfo.dateInfoList = list ? std::move(list) : std::make_shared<CellItemList>();
  UpdateInfo(false);
}

void PeoPleListUI::UpdateSelState() {
  const CellItemList& list = *commoninfo.dateInfoList;
  int32_t n = 0;
  for (const auto& i : list) n += (i && i->IsSelected) ? 1 : 0;
  if (surebtn) surebtn->SetActive(false);
  if (n >= 1) {
    if (surebtn) surebtn->SetActive(true);
    ui::SetText(selnumtext, FormatText(StaffUiText(68), n, static_cast<int32_t>(list.size())));
  }
}

void PeoPleListUI::OnUpdateCellInfo2(ScroViewCell* cell, CellDataInfo* item) {
  auto* p = dynamic_cast<PeopleInfo*>(item);
  Node* c = cell ? cell->GetNode() : nullptr;
  if (!p || !c) return;
  ui::SetText(c, "text1", p->GetName());
  std::string info = FormatText("{0}/{1}/{2}", LgManager::GetSex(p->Sex), FormatText(StaffUiText(86), p->GetAge()),
                                LgManager::GetShenGaoTiZhong(p->ShenGao, p->TiZhong));
  std::string lines = LgManager::GetKeyValue(247, info);
  lines += "\n" + LgManager::GetKeyValue(186, DepartmentManager::GetDepName(p->Deptype));
  lines += "\n" + LgManager::GetKeyValue(89, DataEnum::GetXueLiType(p->XueLi));
  // GetEntryTime does not test for hiring; with EntryTime 0 it would give the whole game day as
  // service.
  if (p->EntryTime > 0) lines += "\n" + LgManager::GetKeyValue(91, LgManager::GetGongLing(p->GetEntryTime()));
  lines += "\n" + LgManager::GetKeyValue(87, CommonData::MoneySplit(p->GetWages()));
  ui::SetText(c, "text2", lines);
  ui::SetActive(c, "sel", p->IsSelected);
  if (Node* n = ui::Need(c, "peoattrnode")) {
    if (auto* card = n->GetComponent<PeoAttrNode>()) {
      card->Init();
      card->UpdatePeoAttr(*p);
    }
  }
}

void PeoPleListUI::DateCellClick(CellDataInfo* item, int) {
  // The cell passes a bare pointer; finding it in the list gives a shared owner, and an item that
  // is not there gives null. selDateInfo is set even when the request forbids marking.
  std::shared_ptr<CellDataInfo> keep;
  for (auto& i : *commoninfo.dateInfoList)
    if (i.get() == item) keep = i;
  selDateInfo = std::dynamic_pointer_cast<PeopleInfo>(keep);
  if (!keep || !commoninfo.iscanclick) return;
  keep->IsSelected = !keep->IsSelected;
  UpdateInfo(false);
}

void PeoPleListUI::SortCLickEvent(int type) {
  if (!sort.Pick(type)) return;
  ui::PlaySound(SoundType::SoundType_btn);
  StaffListUI::UpdateSortNode(sortnode, sort.type, sort.IsAdd());
  UpdateInfo(false);
}

void PeoPleListUI::SureClick() {
  ui::PlaySound(SoundType::SoundType_btn);
  if (!commoninfo.onSureEvent) return;
  // The callback may hand the panel a new request; it gets its own copy of this one.
  PeopleListInfo copy = commoninfo;
  // A non-zero result leaves the panel open with its marks. A callback that shows a new request
  // from here must return non-zero too, since 0 leads to Hide below.
  if (copy.onSureEvent(copy) != 0) return;
  if (GameManager::Instance) GameManager::Instance->UpdateInfo();
  Hide();
}

void PeoPleListUI::BackClick() { BackToMain(); }
