/*
 * Builds the requirement terms of star ranks and tests whether they are met. The production
 * manager supplies current and target pairs for a rank, these become a PingJiTerms set, and the
 * set is appended to the caller's list for display through GetDes or for the check in
 * IsFinishPingJiTerms. The overloads without a manager take it from the current company.
 */
#include "sim/PingJiTerms.h"

#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "sim/CompanyManager.h"
#include "sim/ProduceManager.h"

std::string PingJiTerm::GetDes() const {
  switch (termtype) {
    case PingJiTermType::unlockotherproduct:
      // For this term data.max is a business type rather than an amount, so it is turned into a
      // name.
      return FormatText(LgManager::GetLgById(193),
                        ProduceManager::GetOtherProductName(static_cast<OtherProductType>(data.max)));
    case PingJiTermType::otherproductlvl: return FormatText(LgManager::GetLgById(196), data.max);
    case PingJiTermType::foodscore:
      return FormatText(LgManager::GetLgById(194), CommonData::SplitNum(data.cur), CommonData::SplitNum(data.max));
    case PingJiTermType::roomscore:
      return FormatText(LgManager::GetLgById(195), CommonData::SplitNum(data.cur), CommonData::SplitNum(data.max));
    case PingJiTermType::tablenum:
      return FormatText(LgManager::GetLgById(197), CommonData::SplitNum(data.cur), CommonData::SplitNum(data.max));
  }
  return "xxxxx";
}

void PingJiTermRules::GetPingJiTermsList(const ProduceManager& pm, int32_t lvl, std::vector<PingJiTerms>& list) {
  const PingJiLimitInfo info = pm.GetPingJiLimitInfo(lvl);
  PingJiTerms terms;
  terms.InitInfo();
  terms.AddTerm(PingJiTerm(PingJiTermType::foodscore, info.foodscore));
  terms.AddTerm(PingJiTerm(PingJiTermType::roomscore, info.roomscore));
  // A target below 1 means the rank has no such requirement, so the term is left out instead of
  // being shown as met.
  if (info.tablenum.max >= 1) terms.AddTerm(PingJiTerm(PingJiTermType::tablenum, info.tablenum));
  // The bound is 0 here, not 1, because the target is a business type and 0 is a valid one; a
  // negative value means no requirement.
  if (info.unlockotherproduct.max >= 0) {
    terms.AddTerm(PingJiTerm(PingJiTermType::unlockotherproduct, info.unlockotherproduct));
  }
  if (info.otherproductlvl.max >= 1) {
    terms.AddTerm(PingJiTerm(PingJiTermType::otherproductlvl, info.otherproductlvl));
  }
  list.push_back(std::move(terms));
}

void PingJiTermRules::GetPingJiTermsList(int32_t lvl, std::vector<PingJiTerms>& list) {
  CompanyManager* company = CompanyManager::Current();
  if (!company || !company->ProduceM()) {
    // An empty set is still appended so that list positions keep matching the ranks when several
    // are collected.
    list.emplace_back();
    return;
  }
  GetPingJiTermsList(*company->ProduceM(), lvl, list);
}

void PingJiTermRules::GetPingJiTermsList(const ProduceManager& pm, std::vector<PingJiTerms>& list) {
  for (int32_t rank = 1; rank <= CommonData::GetMaxStarRank(); ++rank) {
    GetPingJiTermsList(pm, rank, list);
  }
}

void PingJiTermRules::GetPingJiTermsList(std::vector<PingJiTerms>& list) {
  for (int32_t rank = 1; rank <= CommonData::GetMaxStarRank(); ++rank) {
    GetPingJiTermsList(rank, list);
  }
}

bool PingJiTermRules::IsFinishPingJiTerms(const PingJiTerms& terms) {
  for (const PingJiTerm& term : terms.pingjitermlist) {
    if (!IsFinishPingJiTerm(term)) return false;
  }
  return true;
}
