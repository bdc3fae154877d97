/*
 * Sets list[0] to 1, so list must not be empty, then calls AddMoney(100).
 */
#include "staff/StaffActions.h"

int Pay(CompanyManager& c, std::vector<int>& list) {
  auto f = [&list](int v) { list[0] = v; };
  f(1);
  return c.AddMoney(100), 0;
}
