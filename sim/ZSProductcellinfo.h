#pragma once
// One diamond-bought marketing item. Permanent items (the checkout robot and the
// endorsements) are held by the production manager once bought and saved as
// `zsproductinfo` items; one-off campaigns pay out at purchase and are never held.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "core/common/DataEnum.h"
#include "core/common/IDataManager.h"
#include "core/common/KeyedItems.h"
#include "core/common/OrderedMap.h"
#include "sim/CatalogRows.h"

class ZSProductcellinfo : public CellDataInfo {
 public:
  ZSProductcellinfo() = default;
  explicit ZSProductcellinfo(::ZSProductType type) : ZSProductType(type) {}

  // Which item.
  ::ZSProductType ZSProductType = ::ZSProductType::type_0;
  // Owned; true for every item the manager holds.
  bool IsUnLock = false;

  void Init();
  void UnLockEvent();
  // Price in diamonds.
  int64_t UnLockCost() const;
  // One-off item.
  bool IsTempEffect() const;
  // Permanent: income bonus in percent; one-off: minutes of income paid at purchase.
  int32_t GetAddRate() const;
  ZSProductConfiginfo GetConfiginfo() const;
  // Marketing items have no timed behaviour.
  void DailySettlement(float dt);
  std::string GetName() const override;

  std::string FileKey() const { return "zsproductinfo"; }
  std::string Save() const;
  // Reads one item. Returns false (with a diagnostic line) when the item is unusable: no
  // type, a type outside the catalogue, or a one-off item (which is never held). The caller
  // drops such an item; its type is then `type_count`.
  bool Open(const XmlElement& dateElm);

  // Reads the items of a diamond-item list element into `list`, keyed by type in file order.
  // Unusable items are skipped; of two items with the same type the first is kept.
  // Ptr is a smart pointer to ZSProductcellinfo (unique or shared).
  template <class Ptr>
  static void OpenList(const XmlElement& listElm, OrderedMap<::ZSProductType, Ptr>& list) {
    OpenKeyedItems<ZSProductcellinfo>(
        listElm, list, [](const ZSProductcellinfo& info) { return info.ZSProductType; }, &LogDuplicate);
  }

 private:
  bool ReadAttributes(const XmlElement& dateElm);
  static void LogDuplicate(::ZSProductType type);
};
