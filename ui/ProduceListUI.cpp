#include "ui/ProduceListUI.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/TaskManager.h"
#include "ui/CanDanListUI.h"
#include "ui/ItemPictures.h"
#include "ui/LogUI.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

namespace {
ProduceManager* Produce() {
  CompanyManager* c = ui::Company();
  return c ? c->ProduceM() : nullptr;
}
platform::scene::Button* ButtonAt(Node* base, const char* path) {
  Node* n = ui::Need(base, path);
  return n ? n->GetComponent<platform::scene::Button>() : nullptr;
}
void SetInteractable(Node* base, const char* path, bool on) {
  if (auto* b = ButtonAt(base, path)) b->SetInteractable(on);
}
// Diamonds to finish a building with c whole seconds left.
int32_t FinishNowCost(int32_t c) {
  float z = std::ceil(static_cast<float>(c) / 60.0f);
  int32_t v = TruncToInt32(z);
  return v < 1 ? 1 : v;
}
}  // namespace

void ProduceListUI::Init() {
  Node* r = Root();
  if (r && r->Find("list")) {
    if (Node* l = ui::Need(r, "list")) dateScroList = l->GetComponent<ScroViewList>();
    if (dateScroList) {
      dateScroList->InitInfo();
      dateScroList->SetColNum(3);
      dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* i) { OnUpdateCellInfo(c, i); };
      dateScroList->onClickDelegate = [this](CellDataInfo* i, int t) { DateCellClick(i, t); };
    }
  }
  Hide();
}

void ProduceListUI::Show() {
  ShowPanel();
  UpdateInfo(true);
}

void ProduceListUI::UpdateInfo(bool b) {
  ProduceManager* p = Produce();
  if (!p) return;
  CellItemList all;
  p->GetProduceList(all);
  items_.clear();
  for (auto& item : all) {
    items_.push_back(item);
    auto* t = dynamic_cast<ProduceCellInfo*>(item.get());
    if (!t || !t->IsCanUse()) break;
  }
  if (dateScroList) dateScroList->UpdateShow(items_, b);
}

void ProduceListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* t = dynamic_cast<ProduceCellInfo*>(item);
  Node* c = cell ? cell->GetNode() : nullptr;
  CompanyManager* company = ui::Company();
  ProduceManager* p = Produce();
  if (!t || !c || !company || !p) return;
  ui::SetText(c, "canzuoname", t->GetName());
  if (!t->IsCanUse()) {
    ui::SetActive(c, "unlocknode", true);
    int32_t left = TruncToInt32(t->expendtime.GetShowValue());
    // The locked table, or the one being built.
    ui::SetPicture(c, "unlocknode/lock", left <= 0 ? "ui/table_lock" : "ui/table_build");
    if (left <= 0) {
      ui::SetActive(c, "unlocknode/unlockbtn", true);
      ui::SetActive(c, "unlocknode/ing", false);
      ui::SetActive(c, "unlocknode/like", false);
      ProductConfiginfo row = ProduceManager::GetProductConfigInfo(t->ProductType);
      if (company->GetStarRank() < row.unlocklvl) {
        ui::SetText(c, "unlocknode/unlockbtn/limit", FormatText(LgManager::GetLgById(250), LgManager::GetStarRank(row.unlocklvl)));
        SetInteractable(c, "unlocknode/unlockbtn", false);
      } else {
        std::string cost = LgManager::GetKeyValue(LgManager::GetLgById(44), CommonData::MoneySplit(row.unlockm));
        bool afford = company->GetMoney() >= row.unlockm;
        if (!afford) cost = FormatText("<color=#DE3163FF>{0}</color>", cost);
        ui::SetText(c, "unlocknode/unlockbtn/limit", cost);
        SetInteractable(c, "unlocknode/unlockbtn", afford);
      }
    } else {
      ui::SetActive(c, "unlocknode/unlockbtn", false);
      ui::SetActive(c, "unlocknode/ing", true);
      ui::SetActive(c, "unlocknode/like", true);
      ui::SetText(c, "unlocknode/ing/time", CommonData::TimeToStr(left));
      int32_t z = FinishNowCost(left);
      ui::SetText(c, "unlocknode/like/num", LgManager::GetZSCostStr(z));
      SetInteractable(c, "unlocknode/like", company->GetZhuanShi() >= z);
    }
    return;
  }
  ui::SetActive(c, "unlocknode", false);
  ui::SetText(c, "notnullinfo/huoguoname", ProduceManager::GetCaiName(t->GetGuoDi()));
  ui::SetText(c, "notnullinfo/guo/peonum", FormatText("({0})", FormatText(LgManager::GetLgById(225), t->GetPeoNum())));
  if (t->HuoguoState == HuoGuoState::Null) {
    ui::SetActive(c, "notnullinfo", false);
    ui::SetActive(c, "null", true);
    return;
  }
  ui::SetActive(c, "notnullinfo", true);
  ui::SetActive(c, "null", false);
  Node* n1 = ui::Need(c, "notnullinfo/1");
  Node* n2 = ui::Need(c, "notnullinfo/2");
  Node* n3 = ui::Need(c, "notnullinfo/3");
  const std::string cur = CommonData::TimeToStr2(t->GetCurUseTime());
  const std::string dian = CommonData::TimeToStr2(t->GetDianCanTime());
  const std::string yong = CommonData::TimeToStr2(t->GetYongCanTime());
  const std::string empty;
  std::string state;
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
    default:
      break;
  }
  ui::SetText(c, "notnullinfo/statetext", state);
}

void ProduceListUI::UpdateNoNode(Node* node, int titleid, const std::string* numstr, bool isfinish) {
  if (!node) return;
  std::string title = LgManager::GetLgById(titleid);
  ui::SetText(node, "des", (numstr && !numstr->empty()) ? FormatText("{0}({1})", title, *numstr) : title);
  if (auto* t = ui::TextAt(ui::Need(node, "des"))) {
    t->SetColor(isfinish ? platform::scene::Color{8 / 255.0f, 155 / 255.0f, 171 / 255.0f, 1.0f}
                         : platform::scene::Color{136 / 255.0f, 140 / 255.0f, 150 / 255.0f, 1.0f});
  }
  ui::SetActive(node, "no", !isfinish);
  ui::SetActive(node, "finish", isfinish);
  Node* ring = ui::Need(node, "des/ing");
  if (!ring) return;
  bool running = numstr != nullptr && !isfinish;
  ring->SetActive(running);
  if (running) {
    if (auto* img = ring->GetComponent<platform::scene::Image>()) {
      float f = img->FillAmount() + 0.05f;
      img->SetFillAmount(f > 1.0f ? 0.0f : f);
    }
  }
}

void ProduceListUI::DateCellClick(CellDataInfo* item, int type) {
  auto* t = dynamic_cast<ProduceCellInfo*>(item);
  if (!t) return;
  std::shared_ptr<ProduceCellInfo> keep;
  for (auto& i : items_)
    if (i.get() == item) keep = std::static_pointer_cast<ProduceCellInfo>(i);
  if (!keep) return;
  selDateInfo = keep;
  CompanyManager* company = ui::Company();
  ProduceManager* p = Produce();
  if (!company || !p) return;
  if (type == 0) {
    if (t->HuoguoState != HuoGuoState::jiesuan) return;
    t->IsHadClick = true;
    if (GameManager::Instance && GameManager::Instance->caidanlistui) GameManager::Instance->caidanlistui->Show(keep);
  } else if (type == 11) {
    if (t->IsUnLock) return;
    ProductConfiginfo row = ProduceManager::GetProductConfigInfo(t->ProductType);
    if (!company->DeductMoney(row.unlockm, true)) return;
    if (GameManager::Instance && GameManager::Instance->logui)
      GameManager::Instance->logui->Show(FormatText(LgManager::GetLgById(335), t->GetName()), LogType::LogType_good);
    p->UnLockProduce(keep, true);
    if (TaskManager* tm = company->TaskM()) tm->AddTaskCount(TaskType::task_unlockproduct, 1);
    UpdateInfo(false);
  } else if (type == 12) {
    int32_t left = TruncToInt32(t->expendtime.GetShowValue());
    if (!t->IsUnLock || left < 1) return;
    if (!company->DeductZhuanShi(FinishNowCost(left), true)) return;
    t->FinishExpend();
    UpdateInfo(false);
  }
}
