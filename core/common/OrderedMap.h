#pragma once
// A map that iterates in the order its entries were added. Every keyed collection of the
// game uses it: the order decides the saved text (and so the file digest). Lookups go
// through a hash index; removal keeps the order of the other entries.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using Entries = std::vector<value_type>;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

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

  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  bool contains(const K& key) const { return ContainsKey(key); }

  // Pointer to the value of `key`, or nullptr.
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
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
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Replaces the value of a present key in place, or adds the entry at the end.
  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }
  // The value of `key`, added default-made at the end when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    Add(key, V{});
    return entries_.back().second;
  }
  // Removes the entry; the others keep their order. False when the key is absent.
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (std::size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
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
  struct Hash {
    std::size_t operator()(const K& k) const {
      if constexpr (std::is_enum_v<K>) {
        return std::hash<std::underlying_type_t<K>>{}(static_cast<std::underlying_type_t<K>>(k));
      } else {
        return std::hash<K>{}(k);
      }
    }
  };
  Entries entries_;
  std::unordered_map<K, std::size_t, Hash> index_;
};
