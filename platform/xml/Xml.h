#pragma once
// Reader side of XML over pugixml: elements, attributes in document order, child lists.
// No DTD or entity expansion beyond the five predefined entities and character references.
// Writers build their text by hand (the save formats need exact text).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::xml {

// A NUL-terminated text inside the parsed document (an attribute's name or value), valid
// while the Document lives. It is compared and parsed without measuring it first; turning it
// into a string_view measures it.
class CText {
 public:
  constexpr explicit CText(const char* s) : s_(s) {}
  const char* c_str() const { return s_; }
  std::string_view view() const { return std::string_view(s_); }
  operator std::string_view() const { return view(); }
  bool empty() const { return s_[0] == '\0'; }
  // Exactly `text` (a text holding a NUL never matches). Reads only up to the first
  // difference, so never past the terminator.
  bool operator==(std::string_view text) const {
    for (size_t i = 0; i < text.size(); ++i)
      if (s_[i] != text[i] || s_[i] == '\0') return false;
    return s_[text.size()] == '\0';
  }

 private:
  const char* s_;
};

// One attribute read in place: both texts point into the parsed document and stay valid
// while the Document lives. (A value cut by a "&#0;" reference ends at that point, as in the
// copying accessors.)
struct AttributeText {
  CText name;
  CText value;
};

// The attributes of one element in document order, walked without copying.
class AttributeRange {
 public:
  class iterator {
   public:
    using value_type = AttributeText;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(pugi::xml_attribute a) : a_(a) {}
    AttributeText operator*() const { return {CText(a_.name()), CText(a_.value())}; }
    iterator& operator++() {
      a_ = a_.next_attribute();
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& o) const { return a_ == o.a_; }

   private:
    pugi::xml_attribute a_;
  };
  AttributeRange() = default;
  explicit AttributeRange(pugi::xml_attribute first) : first_(first) {}
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(); }
  bool empty() const { return !first_; }

 private:
  pugi::xml_attribute first_;
};

// Which of a fixed set of names a text in place is, found in the one pass that reaches the
// text's end: the bytes are hashed on the way and the hash picks a slot of a small table
// built at compile time. Meant for the attribute names an element reader knows:
//   static constexpr NameTable kNames({"id", "type", "seed"});
//   switch (kNames.Find(name)) { case 0: ...; case -1: unknown }
template <size_t N>
class NameTable {
 public:
  // `names` must differ from each other and hold no NUL.
  consteval explicit NameTable(const std::string_view (&names)[N]) {
    for (size_t i = 0; i < N; ++i) {
      names_[i] = names[i];
      size_t s = Hash(names[i]) & (kSlots - 1);
      while (slots_[s] != 0) s = (s + 1) & (kSlots - 1);
      slots_[s] = static_cast<uint8_t>(i + 1);
    }
  }
  // Position of `name` in the names, or -1. `next` is where the search starts: the names of a
  // table are given in the order the writer puts the attributes, so a reader that passes the
  // same `next` for every attribute of an element mostly finds each one at the first try
  // without hashing it. It is left just past the name found.
  int Find(CText name, size_t& next) const {
    if (next < N && Matches(names_[next], name.c_str())) return static_cast<int>(next++);
    const int found = Find(name);
    if (found >= 0) next = static_cast<size_t>(found) + 1;
    return found;
  }
  // Position of `name` in the names, or -1.
  int Find(CText name) const {
    const char* p = name.c_str();
    uint32_t h = kSeed;
    size_t len = 0;
    for (; p[len] != '\0'; ++len) h = Step(h, p[len]);
    for (size_t s = h & (kSlots - 1);; s = (s + 1) & (kSlots - 1)) {
      const uint8_t held = slots_[s];
      if (held == 0) return -1;
      if (Same(names_[held - 1], p, len)) return held - 1;
    }
  }
  constexpr std::string_view Name(size_t i) const { return names_[i]; }

 private:
  static_assert(N > 0 && N < 255);
  // At most a quarter of the slots in use: an unknown name mostly lands on an empty one.
  static constexpr size_t kSlots = std::bit_ceil(4 * N);
  static constexpr uint32_t kSeed = 2166136261u;
  static constexpr uint32_t Step(uint32_t h, char c) { return (h ^ static_cast<unsigned char>(c)) * 16777619u; }
  // `a` is all of the NUL-terminated `p`. Stops at the first difference, so never reads past
  // the terminator.
  static bool Matches(std::string_view a, const char* p) {
    for (size_t i = 0; i < a.size(); ++i)
      if (p[i] != a[i]) return false;
    return p[a.size()] == '\0';
  }
  // Names are a few bytes: a plain loop beats a call to memcmp.
  static bool Same(std::string_view a, const char* b, size_t len) {
    if (a.size() != len) return false;
    for (size_t i = 0; i < len; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  static constexpr uint32_t Hash(std::string_view t) {
    uint32_t h = kSeed;
    for (char c : t) h = Step(h, c);
    return h;
  }
  std::string_view names_[N]{};
  uint8_t slots_[kSlots]{};
};

class Element;

// The child elements of one element in document order (text and comments skipped), walked
// without building a list.
class ElementRange {
 public:
  class iterator {
   public:
    using value_type = Element;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(pugi::xml_node n) : n_(SkipToElement(n)) {}
    inline Element operator*() const;
    iterator& operator++() {
      n_ = SkipToElement(n_.next_sibling());
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& o) const { return n_ == o.n_; }

   private:
    static pugi::xml_node SkipToElement(pugi::xml_node n) {
      while (n && n.type() != pugi::node_element) n = n.next_sibling();
      return n;
    }
    pugi::xml_node n_;
  };
  ElementRange() = default;
  explicit ElementRange(pugi::xml_node parent) : parent_(parent) {}
  iterator begin() const { return parent_ ? iterator(parent_.first_child()) : iterator(); }
  iterator end() const { return iterator(); }
  bool empty() const { return begin() == end(); }

 private:
  pugi::xml_node parent_;
};

// A handle on one element of a Document; a null handle answers empty values.
class Element {
 public:
  Element() = default;
  explicit Element(pugi::xml_node n) : node_(n.type() == pugi::node_element ? n : pugi::xml_node()) {}

  bool IsNull() const { return !node_; }
  explicit operator bool() const { return !IsNull(); }
  std::string Name() const { return node_ ? node_.name() : ""; }
  // The name in place (valid while the Document lives).
  std::string_view NameView() const { return node_ ? std::string_view(node_.name()) : std::string_view(); }

  bool HasAttribute(std::string_view name) const;
  // The attribute's text, or nullopt when absent.
  std::optional<std::string> Attribute(std::string_view name) const;
  // The attribute's text, or `fallback` when absent.
  std::string AttributeOr(std::string_view name, std::string_view fallback) const;
  // The attribute's text in place (valid while the Document lives), or nullopt when absent.
  std::optional<std::string_view> FindAttribute(std::string_view name) const;
  // Several lookups in one walk over the attributes: out[i] is what FindAttribute(names[i])
  // answers. `out` must be at least as long as `names`.
  void FindAttributes(std::span<const std::string_view> names, std::span<std::optional<std::string_view>> out) const;
  // All attributes in document order.
  std::vector<std::pair<std::string, std::string>> Attributes() const;
  // All attributes in document order, in place.
  AttributeRange AttributeViews() const { return node_ ? AttributeRange(node_.first_attribute()) : AttributeRange(); }

  // Child elements in document order (text and comments are skipped).
  std::vector<Element> Children() const;
  // The same elements, walked in place.
  ElementRange ChildElements() const { return ElementRange(node_); }
  // First child element with that name (null when none).
  Element Child(std::string_view name) const;
  Element FirstChild() const;
  Element LastChild() const;
  Element Parent() const;
  // The concatenated text of this element and its descendants.
  std::string InnerText() const;

  pugi::xml_node Raw() const { return node_; }

 private:
  friend class ElementRange::iterator;
  // A node already known to be an element (the child walk has looked at its kind).
  struct KnownElement {};
  Element(pugi::xml_node n, KnownElement) : node_(n) {}
  pugi::xml_node node_;
};

inline Element ElementRange::iterator::operator*() const { return Element(n_, Element::KnownElement{}); }

// A parsed document. Parse never throws; a bad text gives ok() == false and an error text.
class Document {
 public:
  static Document Parse(std::string_view text);
  // Parses `text` in its own buffer (no copy); the document keeps the buffer, which the parse
  // has rewritten.
  static Document ParseInPlace(std::string text);
  // Reads and parses a whole file; a missing or unreadable file gives ok() == false.
  static Document ParseFile(const std::string& path);
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  Element Root() const;

 private:
  static Document Finish(std::shared_ptr<pugi::xml_document> doc, pugi::xml_parse_result r);
  // Kept first so that it outlives the document that points into it.
  std::shared_ptr<std::string> buffer_;
  std::shared_ptr<pugi::xml_document> doc_;
  bool ok_ = false;
  std::string error_;
};

// Escapes & < > " ' for use inside an attribute value written by hand.
std::string EscapeAttribute(std::string_view text);

}  // namespace platform::xml
