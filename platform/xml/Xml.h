#pragma once
// Reader side of XML over pugixml: elements, attributes in document order, child lists.
// No DTD or entity expansion beyond the five predefined entities and character references.
// Writers build their text by hand (the save formats need exact text).
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace platform::xml {

// One attribute read in place: both views point into the parsed document and stay valid while
// the Document lives. (A value cut by a "&#0;" reference ends at that point, as in the copying
// accessors.)
struct AttributeText {
  std::string_view name;
  std::string_view value;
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
    AttributeText operator*() const { return {a_.name(), a_.value()}; }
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
  void FindAttributes(std::span<const std::string_view> names,
                      std::span<std::optional<std::string_view>> out) const;
  // All attributes in document order.
  std::vector<std::pair<std::string, std::string>> Attributes() const;
  // All attributes in document order, in place.
  AttributeRange AttributeViews() const {
    return node_ ? AttributeRange(node_.first_attribute()) : AttributeRange();
  }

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
  pugi::xml_node node_;
};

inline Element ElementRange::iterator::operator*() const { return Element(n_); }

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
