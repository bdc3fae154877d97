/*
 * Drives a GameDataManager through its company, production, cool-down, people and house managers,
 * using their own calls instead of writing fields. The managers are used without null checks, so
 * the data object must already have them. People and house counts can be changed by the caller,
 * while the rest is fixed.
 */
#pragma once
// Fills every section of the data side with state (tables, dishes, room items, other
// businesses, diamond items, cool-downs, people, houses, company values), so that a saved
// slot holds each section in full. Header-only: the slot benchmark uses it too.
#include <memory>

#include "core/GameDataManager.h"
#include "core/TimeCdManager.h"
#include "core/common/DataEnum.h"
#include "sim/CompanyManager.h"
#include "sim/OtherProductInfo.h"
#include "sim/ProduceCellInfo.h"
#include "sim/ProduceManager.h"
#include "sim/ZSProductcellinfo.h"
#include "staff/HouseManager.h"
#include "staff/PeopleManager.h"

inline void FillEverySection(GameDataManager& data, int people = 30, int houses = 8) {
  CompanyManager* c = data.CompanyM();
  c->SetMoney(123456789);
  c->SetSW(4321);
  c->SetZhuanShi(77);
  c->SetStarRank(12);
  c->AddJiaSuTime(600);
  ProduceManager* pm = c->ProduceM();
  // The remainder varies the flag, so entries are unlocked with both true and false.
  for (int t = 0; t < EnumInt(ProductType::type_count); ++t)
    pm->UnLockProduce(std::make_shared<ProduceCellInfo>(static_cast<ProductType>(t)), t % 3 == 0);
  for (int t = 0; t < EnumInt(OtherProductType::type_count); ++t)
    pm->UnLockOtherProduce(std::make_shared<OtherProductInfo>(static_cast<OtherProductType>(t)), t % 2 == 0);
  for (int t = 0; t < EnumInt(ZSProductType::type_count); ++t)
    pm->UnLockZSProduce(std::make_shared<ZSProductcellinfo>(static_cast<ZSProductType>(t)));
  // First id and excluded end of each group. The groups start 1000 apart, and ids between one end
  // and the next start are skipped.
  const int ends[][2] = {{0, EnumInt(CaiType::guodi_end)},
                         {1000, EnumInt(CaiType::zhanliao_end)},
                         {2000, EnumInt(CaiType::caiping_end)},
                         {3000, EnumInt(CaiType::yinliao_end)}};
  for (const auto& range : ends)
    for (int t = range[0]; t < range[1]; ++t) {
      // Raised twice, so the stored levels have moved more than a single step.
      pm->UpLvlCai(static_cast<CaiType>(t));
      pm->UpLvlCai(static_cast<CaiType>(t));
    }
  for (int t = 0; t < EnumInt(ProductItemType::count); ++t) pm->UpLvlZhuangXiu(static_cast<ProductItemType>(t));
  TimeCdManager* cd = data.TimecdM();
  cd->SetCd(TimeCDType::money_ads, 100);
  cd->SetCd(TimeCDType::jinshouzhi_ads, 3600);
  cd->AddCd(TimeCDType::jinshouzhi_cd, 0.5f);
  for (int i = 0; i < people; ++i) data.PeopleM()->GeneralPeopleInfo(true);
  for (int i = 0; i < houses; ++i) data.HouseM()->GeneralHouseInfo();
}
