#pragma once
// A map that iterates in the order its entries were added. Every keyed collection of the
// game uses it: the order decides the saved text (and so the file digest). Removal keeps the
// order of the other entries.
//
// The entries sit in one vector. A small map is searched by walking it; from kIndexFrom
// entries on, lookups go through an open-addressing index of entry positions (one flat
// array, no allocation per entry), so that loading a slot of many entries costs no more
// than one allocation per doubling.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using Entries = std::vector<value_type>;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  // Below this many entries a walk over the entries beats hashing.
  static constexpr std::size_t kIndexFrom = 9;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> init) {
    for (const auto& e : init) Add(e.first, e.second);
  }

  // Iteration in insertion order. Do not change the keys through an iterator.
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  std::size_t size() const { return entries_.size(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }

  bool ContainsKey(const K& key) const { return Position(key) != kNone; }
  bool contains(const K& key) const { return ContainsKey(key); }

  // Pointer to the value of `key`, or nullptr.
  V* Find(const K& key) {
    const std::size_t pos = Position(key);
    return pos == kNone ? nullptr : &entries_[pos].second;
  }
  const V* Find(const K& key) const {
    const std::size_t pos = Position(key);
    return pos == kNone ? nullptr : &entries_[pos].second;
  }
  // Copies the value into `out` and returns true when the key is present.
  bool TryGetValue(const K& key, V& out) const {
    const V* v = Find(key);
    if (!v) return false;
    out = *v;
    return true;
  }
  // Adds the entry at the end; false (and no change) when the key is present already.
  bool Add(const K& key, V value) {
    if (ContainsKey(key)) return false;
    Append(key, std::move(value));
    return true;
  }
  // Replaces the value of a present key in place, or adds the entry at the end.
  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
    } else {
      Append(key, std::move(value));
    }
  }
  // The value of `key`, added default-made at the end when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    Append(key, V{});
    return entries_.back().second;
  }
  // Removes the entry; the others keep their order. False when the key is absent.
  bool Remove(const K& key) {
    const std::size_t pos = Position(key);
    if (pos == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    // The positions after it moved down by one: the index is built afresh.
    Reindex();
    return true;
  }
  void Clear() {
    entries_.clear();
    slots_.clear();
  }
  void clear() { Clear(); }

  std::vector<K> Keys() const {
    std::vector<K> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
  }
  std::vector<V> Values() const {
    std::vector<V> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.second);
    return out;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  static uint64_t Hash(const K& k) {
    std::size_t h;
    if constexpr (std::is_enum_v<K>) {
      h = std::hash<std::underlying_type_t<K>>{}(static_cast<std::underlying_type_t<K>>(k));
    } else {
      h = std::hash<K>{}(k);
    }
    // std::hash of an integer is the integer itself: spread it over the high bits, which
    // pick the slot.
    return uint64_t{h} * 0x9E3779B97F4A7C15ull;
  }
  std::size_t SlotOf(const K& key) const {
    return static_cast<std::size_t>(Hash(key) >> (64 - std::countr_zero(slots_.size())));
  }

  // Position of `key` among the entries, or kNone.
  std::size_t Position(const K& key) const {
    if (slots_.empty()) {
      for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return i;
      return kNone;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = SlotOf(key);; s = (s + 1) & mask) {
      const uint32_t held = slots_[s];
      if (held == 0) return kNone;
      if (entries_[held - 1].first == key) return held - 1;
    }
  }

  void Append(const K& key, V&& value) {
    entries_.emplace_back(key, std::move(value));
    const std::size_t n = entries_.size();
    if (n < kIndexFrom) return;
    // At most half the slots in use keeps the probe runs short.
    if (slots_.size() < 2 * n) {
      Reindex();
    } else {
      Place(n - 1);
    }
  }
  // Puts entry `pos` into the first free slot of its run.
  void Place(std::size_t pos) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = SlotOf(entries_[pos].first);
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(pos + 1);
  }
  void Reindex() {
    const std::size_t n = entries_.size();
    if (n < kIndexFrom) {
      slots_.clear();
      return;
    }
    slots_.assign(std::bit_ceil(4 * n), 0);
    for (std::size_t i = 0; i < n; ++i) Place(i);
  }

  Entries entries_;
  // 0 is a free slot; any other value is an entry's position + 1.
  std::vector<uint32_t> slots_;
};
