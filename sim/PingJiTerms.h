#pragma once
// The star-rank requirement terms: a rank is granted only when every term of that rank is
// met. The terms compare the production state with targets that depend on the rank. The
// star-rank panel (PingJiUI) and the rank-up event reach them through PingJiTermRules.
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/CommonStruct.h"
#include "core/common/DataEnum.h"

class ProduceManager;

// One requirement term: met when data.cur >= data.max.
struct PingJiTerm {
  PingJiTerm(PingJiTermType type, CommonStruct2 pair) : termtype(type), data(pair) {}
  PingJiTermType termtype;
  CommonStruct2 data;
  // The term's display text.
  std::string GetDes() const;
};

// The terms of one rank.
struct PingJiTerms {
  std::vector<PingJiTerm> pingjitermlist;
  void InitInfo() { pingjitermlist.clear(); }
  void AddTerm(const PingJiTerm& term) { pingjitermlist.push_back(term); }
};

struct PingJiTermRules {
  // Appends the term set of rank `lvl`, from the company's production state.
  static void GetPingJiTermsList(int32_t lvl, std::vector<PingJiTerms>& list);
  static void GetPingJiTermsList(const ProduceManager& pm, int32_t lvl, std::vector<PingJiTerms>& list);
  // Appends the term sets of ranks 1 to 66 (index i holds rank i + 1).
  static void GetPingJiTermsList(std::vector<PingJiTerms>& list);
  static void GetPingJiTermsList(const ProduceManager& pm, std::vector<PingJiTerms>& list);
  static bool IsFinishPingJiTerm(const PingJiTerm& term) { return term.data.cur >= term.data.max; }
  // True when every term is met; a set without terms counts as met.
  static bool IsFinishPingJiTerms(const PingJiTerms& terms);
};
