/*
 * Finds a panel text by id, asking the built-in table for 0..420 and searching the small local
 * table first for any other id.
 */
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
    // Dice game.
    {432, "押注范围：{0} ～ {1}"},
    {551, "骰子游戏"},
    {744, "第一步：输入押注金额"},
    {745, "第二步：押大还是押小"},
    {746, "请输入押注金额"},
    {747, "小（1～3点）"},
    {748, "大（4～6点）"},
    {749, "开  始"},
    // Houses.
    {540, "房产市场"},
    {541, "我的房产"},
    {542, "房产中心"},
    {740, "还没有购买房产"},
    {741, "暂无在售房产"},
    // Shares.
    {570, "股价走势"},
    {571, "买入"},
    {572, "卖出"},
    {573, "近年股价变化（%）"},
    {579, "股票市场"},
    {580, "市场股票"},
    {581, "我的股票"},
    {582, "走势"},
    {1522, "详情"},
};
}  // namespace

// The local table is searched from the top and the first match wins. An id in neither place, such
// as 600 or -1, still goes to LgManager, which decides what an unknown id shows.
std::string StaffUiText(int32_t id) {
  if (id >= 0 && id <= 420) return LgManager::GetLgById(id);
  for (const auto& [key, text] : kOwnTexts)
    if (key == id) return text;
  return LgManager::GetLgById(id);
}
