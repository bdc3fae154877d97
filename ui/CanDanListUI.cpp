/*
 * Shows the bill of one table and checks the table out on confirmation. Show(table) stores a
 * shared pointer, UpdateInfo reads dishes, guests and income from it on each refresh, and
 * SureClick hands the same table to the checkout action.
 */
#include "ui/CanDanListUI.h"

#include "core/GameManager.h"
#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CaiInfo.h"
#include "sim/CompanyManager.h"
#include "sim/PlayerActions.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "ui/LogUI.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

void CanDanListUI::Init() {
  if (Node* r = FindFrame({.probe = "Panel", .list = "Panel/cailist", .listNeeded = true, .title = "Panel/title"})) {
    zhuohaotext = ui::Need(r, "Panel/zhuohao");
    peonumtext = ui::Need(r, "Panel/peonum");
    incometext = ui::Need(r, "Panel/income");
    if (dateScroList) dateScroList->SetSpaceRow(10);
    r->SetHandler("SureClick", [this](int) { SureClick(); });
  }
  Hide();
}

void CanDanListUI::Show(std::shared_ptr<ProduceCellInfo> canzuo) {
  // The table must be stored before the panel is shown, because UpdateInfo draws nothing without
  // one.
  curcanzuo = std::move(canzuo);
  Show();
}

void CanDanListUI::UpdateInfo(bool b) {
  CompanyManager* c = ui::Company();
  if (!curcanzuo || !c) return;
  items_.clear();
  curcanzuo->GetCaiInfoList(items_);
  if (dateScroList) dateScroList->UpdateShow(items_, b);
  // The company name is the player's own text: its widget shows it literally.
  ui::SetText(titletext, c->GetName());
  ui::SetText(zhuohaotext, LgManager::GetKeyValue(LgManager::GetLgById(168), curcanzuo->GetName()));
  ui::SetText(peonumtext, LgManager::GetKeyValue(LgManager::GetLgById(181), std::to_string(curcanzuo->GetPeoNum())));
  int64_t base = curcanzuo->GetBaseCaiPrice();
  // Despite their names, cur and max are two separate extras that are both added: a base of 1,000
  // with cur 100 and max 50 gives 1,150 = 1,000 + 100 + 50.
  CommonStruct2 ext = c->ProduceM()->GetExtIncome(base);
  ui::SetText(incometext,
              FormatText("{0}：{1} = {2} + {3} + {4}\n({5})", LgManager::GetLgById(176),
                         CommonData::MoneySplit(base + ext.cur + ext.max), CommonData::MoneySplit(base),
                         CommonData::MoneySplit(ext.cur), CommonData::MoneySplit(ext.max), LgManager::GetLgById(175)));
}

void CanDanListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* dish = dynamic_cast<CaiInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  if (!dish || !n) return;
  ui::SetText(n, "text1", dish->GetName());
  ui::SetText(n, "text2", std::to_string(dish->TempNum));
  // The price of a single portion at the dish's level, not multiplied by TempNum: two portions at
  // 30 show 2 and 30.
  ui::SetText(n, "text3", CommonData::MoneySplit(ProduceManager::GetCaiPrice(dish->CaiType, dish->GetLevel())));
}

void CanDanListUI::SureClick() {
  ui::PlaySound(SoundType::SoundType_random_saizimoney);
  CompanyManager* c = ui::Company();
  int64_t money = 0;
  // The toast uses the amount the checkout wrote to money, not the total drawn earlier. Unless the
  // status is done there is no toast, but the panel closes either way.
  if (curcanzuo && c && actions::CheckOutTable(*c, *curcanzuo, &money) == ActionStatus::done)
    panels::Toast(FormatText("{0} +{1}", LgManager::GetLgById(26), CommonData::MoneySplit(money)),
                  LogType::LogType_good);
  Hide();
}
