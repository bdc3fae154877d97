#pragma once
// Reader side of XML over pugixml: elements, attributes in document order, child lists.
// No DTD or entity expansion beyond the five predefined entities and character references.
// Writers build their text by hand (the save formats need exact text).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace platform::xml {

// A handle on one element of a Document; a null handle answers empty values.
class Element {
 public:
  Element() = default;
  explicit Element(pugi::xml_node n) : node_(n.type() == pugi::node_element ? n : pugi::xml_node()) {}

  bool IsNull() const { return !node_; }
  explicit operator bool() const { return !IsNull(); }
  std::string Name() const { return node_ ? node_.name() : ""; }

  bool HasAttribute(std::string_view name) const;
  // The attribute's text, or nullopt when absent.
  std::optional<std::string> Attribute(std::string_view name) const;
  // The attribute's text, or `fallback` when absent.
  std::string AttributeOr(std::string_view name, std::string_view fallback) const;
  // All attributes in document order.
  std::vector<std::pair<std::string, std::string>> Attributes() const;

  // Child elements in document order (text and comments are skipped).
  std::vector<Element> Children() const;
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

// A parsed document. Parse never throws; a bad text gives ok() == false and an error text.
class Document {
 public:
  static Document Parse(std::string_view text);
  // Reads and parses a whole file; a missing or unreadable file gives ok() == false.
  static Document ParseFile(const std::string& path);
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  Element Root() const;

 private:
  std::shared_ptr<pugi::xml_document> doc_;
  bool ok_ = false;
  std::string error_;
};

// Escapes & < > " ' for use inside an attribute value written by hand.
std::string EscapeAttribute(std::string_view text);

}  // namespace platform::xml
