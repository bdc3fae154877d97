#include "sim/PlayerActions.h"

void Buy(CompanyManager* c, TaskInfo* t) {
  // A comment may name c->DeductMoney(1, true) without being read.
  if (actions::UpgradeRoomItem(*c, ProductItemType::type_0) == ActionStatus::done) return;
  if (!c->DeductZhuanShi(5, true)) return;
  c->zhuanshi.SetValue(0);
  t->LingQuReward();
  int64_t addmoney = 0;
  addmoney.SetValue(1);
}
