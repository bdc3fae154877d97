/*
 * Reads a pugixml tree through light Element handles. Parse and ParseInPlace load the text and
 * pass the result to Finish, which settles ok and the error text; Root then gives the first
 * handle, from which the others are reached. Handles and the views taken from them do not keep the
 * tree alive, so the Document, or a copy sharing its tree, must outlive them. A null handle gives
 * empty answers, so lookups can be chained without a check at each step.
 */
#include "platform/xml/Xml.h"

#include <algorithm>
#include <iterator>

#include "platform/storage/Storage.h"

namespace platform::xml {

namespace {

// True when the NUL-terminated `s` equals `name` as a lookup by C string sees it: the text up
// to its first NUL. Reads `s` only up to its first difference, so never past its end.
bool NameEquals(const char* s, std::string_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\0') return s[i] == '\0';
    // If `s` ends early, its NUL differs from name[i], which is not NUL here, so the loop leaves
    // in time.
    if (s[i] != name[i]) return false;
  }
  return s[name.size()] == '\0';
}

// The first attribute called `name`, as pugixml's lookup by name finds it.
pugi::xml_attribute FindAttr(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    if (NameEquals(a.name(), name)) return a;
  return {};
}

}  // namespace

bool Element::HasAttribute(std::string_view name) const { return node_ && FindAttr(node_, name); }

std::optional<std::string> Element::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  pugi::xml_attribute a = FindAttr(node_, name);
  if (!a) return std::nullopt;
  return std::string(a.value());
}

std::optional<std::string_view> Element::FindAttribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  pugi::xml_attribute a = FindAttr(node_, name);
  if (!a) return std::nullopt;
  return std::string_view(a.value());
}

void Element::FindAttributes(std::span<const std::string_view> names,
                             std::span<std::optional<std::string_view>> out) const {
  const size_t n = std::min(names.size(), out.size());
  // Cleared first, so a null element or an absent name leaves nothing from an earlier call in
  // `out`.
  for (size_t i = 0; i < n; ++i) out[i].reset();
  if (!node_) return;
  // Counts the names still unanswered, so the walk stops as soon as the last one is found.
  size_t missing = n;
  for (pugi::xml_attribute a = node_.first_attribute(); a && missing > 0; a = a.next_attribute()) {
    const char* have = a.name();
    for (size_t i = 0; i < n; ++i) {
      // The test on out[i] keeps the first of repeated attributes, as FindAttr does. The loop goes
      // on after a match, so a name listed twice gets both its places filled.
      if (!out[i] && NameEquals(have, names[i])) {
        out[i] = std::string_view(a.value());
        --missing;
      }
    }
  }
}

std::string Element::AttributeOr(std::string_view name, std::string_view fallback) const {
  auto v = FindAttribute(name);
  return std::string(v ? *v : fallback);
}

std::vector<std::pair<std::string, std::string>> Element::Attributes() const {
  std::vector<std::pair<std::string, std::string>> out;
  if (!node_) return out;
  for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
    out.emplace_back(a.name(), a.value());
  return out;
}

std::vector<Element> Element::Children() const {
  std::vector<Element> out;
  if (!node_) return out;
  for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) out.emplace_back(c);
  return out;
}

Element Element::Child(std::string_view name) const {
  if (!node_) return {};
  // The first child node of that name, whatever its kind (as pugixml's lookup by name); one
  // that is not an element gives a null handle.
  for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
    if (NameEquals(c.name(), name)) return Element(c);
  return {};
}

Element Element::FirstChild() const {
  if (!node_) return {};
  for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) return Element(c);
  return {};
}

Element Element::LastChild() const {
  if (!node_) return {};
  for (pugi::xml_node c = node_.last_child(); c; c = c.previous_sibling())
    if (c.type() == pugi::node_element) return Element(c);
  return {};
}

Element Element::Parent() const {
  if (!node_) return {};
  // The root's parent is the document node, which is not an element, so the constructor turns it
  // into a null handle.
  return Element(node_.parent());
}

std::string Element::InnerText() const {
  if (!node_) return "";
  std::string out;
  // Walks the subtree in document order without recursion: down to a first child, else along to
  // the next sibling, else up until a parent has one. For text x, a child holding y, then text z,
  // the result is xyz.
  for (pugi::xml_node n = node_.first_child(); n;) {
    // Text made only of whitespace between tags does not appear, because parse_default keeps it
    // out of the tree.
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
    if (n.first_child()) {
      n = n.first_child();
    } else {
      while (n && !n.next_sibling() && n != node_) n = n.parent();
      // Must stop at node_ before taking a sibling, or the walk would run on into the elements
      // after this one.
      if (!n || n == node_) break;
      n = n.next_sibling();
    }
  }
  return out;
}

namespace {
// parse_default minus DOCTYPE processing; pugixml never expands external entities.
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_doctype;
}  // namespace

Document Document::Parse(std::string_view text) {
  auto doc = std::make_shared<pugi::xml_document>();
  // load_buffer works on its own copy, so the caller's text may go away after this call.
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  return Finish(std::move(doc), r);
}

Document Document::ParseInPlace(std::string text) {
  // Held by pointer so the characters keep their address when the Document is moved or copied. A
  // short std::string stores its text inside itself, and moving it would leave the tree pointing
  // at the old place.
  auto buffer = std::make_shared<std::string>(std::move(text));
  auto doc = std::make_shared<pugi::xml_document>();
  pugi::xml_parse_result r =
      doc->load_buffer_inplace(buffer->data(), buffer->size(), kParseOptions, pugi::encoding_utf8);
  Document d = Finish(std::move(doc), r);
  d.buffer_ = std::move(buffer);
  return d;
}

Document Document::Finish(std::shared_ptr<pugi::xml_document> doc, pugi::xml_parse_result r) {
  Document d;
  d.doc_ = std::move(doc);
  // A failed parse keeps its tree too, so Root may still give an element from a partly read text;
  // callers must look at ok() first.
  d.ok_ = static_cast<bool>(r) && d.doc_->document_element();
  if (!r)
    d.error_ = r.description();
  else if (!d.doc_->document_element())
    d.error_ = "no root element";
  return d;
}

Document Document::ParseFile(const std::string& path) {
  auto text = storage::ReadText(path);
  // No tree is made here, so Root on this document gives a null handle.
  if (!text) {
    Document d;
    d.error_ = "cannot read " + path;
    return d;
  }
  return ParseInPlace(std::move(*text));
}

Element Document::Root() const {
  if (!doc_) return {};
  return Element(doc_->document_element());
}

std::string EscapeAttribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Each input character is looked at once and the output is never scanned again, so the ampersand
  // of an inserted entity is not escaped a second time. Text that is already escaped does get
  // escaped again.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace platform::xml
