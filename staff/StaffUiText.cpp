#include "staff/StaffUiText.h"

#include <utility>

#include "core/text/LgManager.h"

namespace {
// The staff panels' texts that the built-in table does not hold.
const std::pair<int32_t, const char*> kOwnTexts[] = {
    {519, "更多功能"},
    {520, "员工管理"},
    {521, "部门管理"},
    {522, "人才招聘"},
    {523, "股票市场"},
    {524, "房产中心"},
    {525, "公司聚会"},
    {526, "骰子游戏"},
    {527, "月末账单"},
    {528, "员工休闲"},
    {1566, "敬请期待"},
};
}  // namespace

std::string StaffUiText(int32_t id) {
  if (id >= 0 && id <= 420) return LgManager::GetLgById(id);
  for (const auto& [key, text] : kOwnTexts)
    if (key == id) return text;
  return LgManager::GetLgById(id);
}
