// The in-place accessors (attribute views, child element walk, lookups by name) must answer
// exactly what the copying accessors answer, on every kind of node mix.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/Xml.h"

using platform::xml::Document;
using platform::xml::Element;

namespace {

std::vector<std::pair<std::string, std::string>> ViewsAsPairs(const Element& e) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto [name, value] : e.AttributeViews()) out.emplace_back(name, value);
  return out;
}

std::vector<std::string> ChildNames(const Element& e) {
  std::vector<std::string> out;
  for (const Element c : e.ChildElements()) out.push_back(c.Name());
  return out;
}

std::vector<std::string> CopiedChildNames(const Element& e) {
  std::vector<std::string> out;
  for (const Element& c : e.Children()) out.push_back(c.Name());
  return out;
}

}  // namespace

TEST(XmlViews, AttributeViewsMatchTheCopiedAttributes) {
  auto doc = Document::Parse(
      "<r>"
      "<a/>"
      "<b x=\"1\"/>"
      "<c 官方QQ群=\"12 3\" v=\"&amp;&lt;&#x4E2D;\" e=\"\" x=\"1\" x=\"2\"/>"
      "<d v=\"a&#0;b\" w=\"x\ty\"/>"
      "</r>");
  ASSERT_TRUE(doc.ok()) << doc.error();
  for (const Element& e : doc.Root().Children()) {
    SCOPED_TRACE(e.Name());
    EXPECT_EQ(ViewsAsPairs(e), e.Attributes());
    EXPECT_EQ(e.AttributeViews().empty(), e.Attributes().empty());
    for (const auto& [name, value] : e.Attributes()) {
      ASSERT_TRUE(e.FindAttribute(name).has_value()) << name;
      // A repeated name answers its first value in both forms.
      EXPECT_EQ(std::string(*e.FindAttribute(name)), *e.Attribute(name)) << name;
      EXPECT_TRUE(e.HasAttribute(name)) << name;
    }
  }
  Element c = doc.Root().Child("c");
  EXPECT_EQ(c.FindAttribute("v"), "&<中");
  EXPECT_EQ(c.FindAttribute("e"), "");  // present but empty is not absent
  EXPECT_EQ(c.FindAttribute("x"), "1");
  EXPECT_EQ(c.FindAttribute("官方QQ群"), "12 3");
  // A "&#0;" reference ends the value for every accessor alike.
  EXPECT_EQ(doc.Root().Child("d").FindAttribute("v"), "a");
  EXPECT_EQ(doc.Root().Child("d").Attribute("v"), "a");
}

TEST(XmlViews, LookupsByNameNeedTheWholeName) {
  auto doc = Document::Parse("<r ab=\"1\" abc=\"2\"><ab/><abc k=\"v\"/></r>");
  ASSERT_TRUE(doc.ok());
  Element r = doc.Root();
  const struct {
    const char* name;
    std::optional<std::string> attr;
    bool child;
  } cases[] = {
      {"ab", "1", true},         {"abc", "2", true},          {"a", std::nullopt, false}, {"abcd", std::nullopt, false},
      {"", std::nullopt, false}, {"AB", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.Attribute(c.name), c.attr);
    EXPECT_EQ(r.FindAttribute(c.name).has_value(), c.attr.has_value());
    if (c.attr) {
      EXPECT_EQ(*r.FindAttribute(c.name), *c.attr);
    }
    EXPECT_EQ(r.HasAttribute(c.name), c.attr.has_value());
    EXPECT_EQ(r.AttributeOr(c.name, "fb"), c.attr.value_or("fb"));
    EXPECT_EQ(!r.Child(c.name).IsNull(), c.child);
    if (c.child) {
      EXPECT_EQ(r.Child(c.name).Name(), c.name);
    }
  }
  // A name given with a trailing NUL is looked up by its text before the NUL, as a C string.
  EXPECT_EQ(r.Attribute(std::string_view("ab\0x", 4)), "1");
  EXPECT_EQ(r.Child(std::string_view("abc\0", 4)).Attribute("k"), "v");
}

TEST(XmlViews, ChildElementsSkipTextCommentsAndInstructions) {
  const char* texts[] = {
      "<r/>",
      "<r>only text</r>",
      "<r><!-- c --><?pi x?></r>",
      "<r>t<a/>t<!-- c --><b><x/></b><?pi?><c/>t</r>",
      "<r><![CDATA[data]]><a/></r>",
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    auto doc = Document::Parse(t);
    ASSERT_TRUE(doc.ok()) << doc.error();
    Element r = doc.Root();
    EXPECT_EQ(ChildNames(r), CopiedChildNames(r));
    EXPECT_EQ(r.ChildElements().empty(), r.Children().empty());
    EXPECT_EQ(r.NameView(), r.Name());
  }
  // A null handle walks nothing and names nothing.
  Element none;
  EXPECT_TRUE(none.ChildElements().empty());
  EXPECT_TRUE(none.AttributeViews().empty());
  EXPECT_EQ(none.NameView(), "");
  EXPECT_EQ(none.FindAttribute("x"), std::nullopt);
}

TEST(XmlViews, SeveralLookupsInOneWalkAnswerLikeSingleLookups) {
  auto doc =
      Document::Parse("<r><c a=\"1\" b=\"2\" x=\"first\" e=\"\" x=\"second\" i=\"9\" j=\"10\" k=\"11\" l=\"12\"/></r>");
  ASSERT_TRUE(doc.ok());
  Element c = doc.Root().Child("c");
  // A name asked twice, a missing one, an empty value, and more names than the walk keeps
  // prepared at once.
  const std::vector<std::vector<std::string_view>> askings = {
      {"x", "e", "missing", "x"},
      {"l", "k", "j", "i", "x", "e", "b", "a", "missing", "l"},
      {},
      {"", "X"},
  };
  for (const auto& names : askings) {
    std::vector<std::optional<std::string_view>> out(names.size(), std::string_view("stale"));
    c.FindAttributes(names, out);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(out[i], c.FindAttribute(names[i])) << names[i];
  }
  std::optional<std::string_view> out[1] = {std::string_view("stale")};
  const std::string_view one[] = {"a"};
  Element().FindAttributes(one, out);
  EXPECT_EQ(out[0], std::nullopt);
}

// Readers pick the attribute by its name through a small table: every name of the table is
// found at its place, and a name that only resembles one (a prefix, a longer name, another
// case, the empty name) is not.
TEST(XmlViews, NameTableFindsItsNamesAndNothingElse) {
  static constexpr platform::xml::NameTable kSmall({"i", "sd", "nd", "xueli", "entime", "producttype"});
  static constexpr std::string_view kManyNames[] = {
      "a",   "ax", "ayz", "a0",  "a10", "b",   "bx", "byz", "b0",  "b10", "c",   "cx", "cyz", "c0",  "c10", "d",   "dx",
      "dyz", "d0", "d10", "e",   "ex",  "eyz", "e0", "e10", "f",   "fx",  "fyz", "f0", "f10", "g",   "gx",  "gyz", "g0",
      "g10", "h",  "hx",  "hyz", "h0",  "h10", "i",  "ix",  "iyz", "i0",  "i10", "j",  "jx",  "jyz", "j0",  "j10"};
  static constexpr platform::xml::NameTable kMany(kManyNames);
  auto find = [](const auto& table, std::string text) { return table.Find(platform::xml::CText(text.c_str())); };
  for (size_t i = 0; i < std::size(kManyNames); ++i) {
    EXPECT_EQ(find(kMany, std::string(kManyNames[i])), static_cast<int>(i)) << kManyNames[i];
    EXPECT_EQ(kMany.Name(i), kManyNames[i]);
  }
  const struct {
    const char* text;
    int small;
    int many;
  } cases[] = {
      {"i", 0, 40},    {"producttype", 5, -1}, {"xueli", 3, -1},
      {"", -1, -1},    {"s", -1, -1},          {"sdx", -1, -1},
      {"SD", -1, -1},  {"producttyp", -1, -1}, {"producttypes", -1, -1},
      {"a", -1, 0},    {"ay", -1, -1},         {"ayz", -1, 2},
      {"j10", -1, 49}, {"j100", -1, -1},       {"k", -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(find(kSmall, c.text), c.small);
    EXPECT_EQ(find(kMany, c.text), c.many);
  }
}

// The in-place texts of an attribute compare as whole texts, whatever is stored after them.
TEST(XmlViews, InPlaceTextsCompareWhole) {
  auto doc = Document::Parse("<r ab=\"xy\" a=\"\"/>");
  ASSERT_TRUE(doc.ok());
  std::vector<platform::xml::AttributeText> attrs;
  for (const auto a : doc.Root().AttributeViews()) attrs.push_back(a);
  ASSERT_EQ(attrs.size(), 2u);
  const platform::xml::CText ab = attrs[0].name;
  EXPECT_TRUE(ab == "ab");
  EXPECT_FALSE(ab == "a");
  EXPECT_FALSE(ab == "abc");
  EXPECT_FALSE(ab == "");
  EXPECT_FALSE(ab == std::string_view("ab\0", 3));
  EXPECT_EQ(ab.view(), "ab");
  EXPECT_EQ(attrs[0].value.view(), "xy");
  EXPECT_TRUE(attrs[1].value.empty());
  EXPECT_TRUE(attrs[1].value == "");
  EXPECT_FALSE(attrs[1].value == "x");
}

// The search that starts where the last name was found answers what the plain search does, in
// the written order, out of it, with unknown and repeated names between.
TEST(XmlViews, NameTableSearchFromTheLastNameFoundAnswersLikeThePlainSearch) {
  static constexpr platform::xml::NameTable kNames({"i", "sd", "nd", "bh", "nl", "grow"});
  const std::vector<std::vector<std::string>> walks = {
      {"i", "sd", "nd", "bh", "nl", "grow"},
      {"grow", "i", "nl", "sd"},
      {"i", "x", "sd", "sd", "", "nd", "bhx", "bh", "grow", "nl"},
      {"zz", "grow", "grow"},
  };
  for (const auto& walk : walks) {
    size_t next = 0;
    for (const std::string& name : walk) {
      SCOPED_TRACE(name);
      const platform::xml::CText text(name.c_str());
      const int plain = kNames.Find(text);
      const size_t before = next;
      EXPECT_EQ(kNames.Find(text, next), plain);
      EXPECT_EQ(next, plain >= 0 ? static_cast<size_t>(plain) + 1 : before);
    }
  }
}
