#pragma once
// Reading a saved list element into a map keyed by each item's type.
#include <utility>

#include "core/common/IDataManager.h"
#include "core/common/OrderedMap.h"

// Reads the child elements of `listElm` as `Info` items into `list`, in file order. Each goes
// through `Info::Open`; an item it rejects is skipped. The key is `keyOf(item)`; of two items
// with the same key the first is kept and `onDuplicate(key)` reports the other. `openArgs`
// follow the element in each Open call.
// Ptr is a smart pointer to Info (unique or shared).
template <class Info, class K, class Ptr, class KeyOf, class OnDuplicate, class... OpenArgs>
void OpenKeyedItems(const XmlElement& listElm, OrderedMap<K, Ptr>& list, KeyOf keyOf, OnDuplicate onDuplicate,
                    const OpenArgs&... openArgs) {
  for (const XmlElement child : listElm.ChildElements()) {
    Ptr info(new Info());
    if (!info->Open(child, openArgs...)) continue;
    const K key = keyOf(*info);
    if (list.ContainsKey(key)) {
      onDuplicate(key);
      continue;
    }
    list.Add(key, std::move(info));
  }
}
