#include "core/TimeCdManager.h"

void Reward(CompanyManager* c, TimeCdManager& cds) {
  // Reading a cool-down is no change: cds.GetCd(TimeCDType::money_ads).
  if (cds.GetCd(TimeCDType::money_ads) > 0) return;
  c->AddJiaSuTime(1800);
  cds.AddCd(TimeCDType::money_ads, 120);
  cds.SetCd(TimeCDType::jinshouzhi_ads, 3600);
}
