/*
 * Turns a fixed table of products into ranked list items and opens a product's page from its
 * TapId. The constructor publishes the object through the static Instance, so callers can reach it
 * without owning it.
 */
#include "ui/OtherGameManager.h"

#include <memory>

#include "platform/sys/AppServices.h"

OtherGameManager* OtherGameManager::Instance = nullptr;

OtherGameManager::OtherGameManager() { Instance = this; }

OtherGameManager::~OtherGameManager() {
  // If a later manager has taken over Instance, its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

const std::vector<OtherGameConfig>& OtherGameManager::Table() {
  static const std::vector<OtherGameConfig> rows = {
      {"1604071201", "210417", "餐厅物语", "模拟·经营·美食", "从街角小馆做到连锁名店"},
      {"1604071202", "210418", "奶茶铺子", "模拟·经营·休闲", "一杯奶茶，一条街的回忆"},
      {"1604071203", "210419", "面馆日记", "模拟·经营·养成", "一碗好面，熬出一家老字号"},
      {"1604071204", "210420", "夜市人生", "模拟·经营·放置", "灯火通明，摊位越摆越长"},
      {"1604071205", "210421", "烘焙小镇", "模拟·建造·美食", "小镇面包香，飘满每条巷子"},
      {"1604071206", "210422", "江湖客栈", "模拟·经营·武侠", "南来北往的客人都在这里歇脚"},
  };
  return rows;
}

const char* OtherGameManager::StorePagePrefix() { return "https://korsavin.example.cn/app/"; }

// Does not empty datelist: a list that already holds the rows would get them again, with ranks
// restarting at 1.
void OtherGameManager::GetGameList(CellItemList& datelist) const {
  int rank = 0;
  for (const OtherGameConfig& row : Table()) {
    auto info = std::make_shared<OtherGameInfo>();
    info->Rank = ++rank;
    info->AppId = row.appid;
    info->TapId = row.tapid;
    info->AppName = row.name;
    info->TypeDes = row.typedes;
    info->Des = row.des;
    datelist.push_back(std::move(info));
  }
}

void OtherGameManager::OpenGame(const OtherGameInfo& info) const {
  platform::sys::GetAppServices().OpenUrl(StorePagePrefix() + info.TapId);
}
