/*
 * Checks XML parsing, its error reports and attribute escaping, then the random number sources.
 * The XML tests parse literals or a temporary file into a Document and walk Element handles down
 * from its root. The random test draws from two equally seeded generators in lockstep, then from a
 * scripted source whose queued values are used up in order, and last installs that source as the
 * engine's and takes it out again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/storage/Storage.h"
#include "platform/sys/Random.h"
#include "platform/xml/Xml.h"
#include "tests/platform/svc_fixtures.h"

using platform::xml::Document;
using platform::xml::Element;

TEST(Xml, ReadsElementsAttributesInOrderAndTheLastChild) {
  auto doc = Document::Parse(
      "<zorvik day=\"1\" 官方QQ群=\"123\" gamename=\"mavelo\" >\n"
      "<!-- note -->\n<a x=\"1\"/>\ntext<b>in<c>ner</c></b>\n<tail  time=\"abc\"/>\n</zorvik>");
  ASSERT_TRUE(doc.ok()) << doc.error();
  Element root = doc.Root();
  EXPECT_EQ(root.Name(), "zorvik");
  auto attrs = root.Attributes();
  ASSERT_EQ(attrs.size(), 3u);
  EXPECT_EQ(attrs[0].first, "day");
  EXPECT_EQ(attrs[1].first, "官方QQ群");
  EXPECT_EQ(attrs[2].second, "mavelo");
  EXPECT_EQ(root.Attribute("nope"), std::nullopt);
  EXPECT_EQ(root.AttributeOr("nope", "d"), "d");
  auto kids = root.Children();
  ASSERT_EQ(kids.size(), 3u);  // text and comments are not children
  EXPECT_EQ(root.FirstChild().Name(), "a");
  EXPECT_EQ(root.LastChild().Name(), "tail");
  EXPECT_EQ(root.LastChild().Attribute("time"), "abc");
  // InnerText joins the text of nested elements in document order: "in" from b itself, then "ner"
  // from c.
  EXPECT_EQ(root.Child("b").InnerText(), "inner");
  EXPECT_EQ(root.Child("b").Child("c").Parent().Name(), "b");
  // A null handle answers empty values everywhere.
  Element none = root.Child("missing");
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(none.Name(), "");
  EXPECT_TRUE(none.Children().empty());
  EXPECT_TRUE(none.LastChild().IsNull());
  EXPECT_EQ(none.Attribute("x"), std::nullopt);
  EXPECT_EQ(none.InnerText(), "");
}

TEST(Xml, BadTextAndEntitiesAreHandledSafely) {
  // In turn: no input, an unclosed element, a mismatched end tag, no element at all, an unquoted
  // attribute value, and crossed nesting. Each must fail with a message, not just an empty tree.
  const char* bad[] = {"", "<a>", "<a></b>", "just text", "<a x=1/>", "<a><b></a>"};
  for (const char* t : bad) {
    auto d = Document::Parse(t);
    EXPECT_FALSE(d.ok()) << t;
    EXPECT_FALSE(d.error().empty()) << t;
  }
  // The reader is lenient where it does no harm: a repeated attribute answers its first value,
  // an unknown entity stays as written.
  EXPECT_EQ(Document::Parse("<a x=\"1\" x=\"2\"/>").Root().Attribute("x"), "1");
  EXPECT_EQ(Document::Parse("<a>&undefined;</a>").Root().InnerText(), "&undefined;");
  // A document type declaration defines nothing: its entities are never expanded.
  auto d = Document::Parse("<!DOCTYPE a [<!ENTITY e \"EXPANDED\">]><a v=\"&amp;&lt;&#x4E2D;\">&e;</a>");
  // Rejecting the whole document is accepted too. If it parses, the built-in and numeric
  // references still decode, so v becomes "&<中".
  if (d.ok()) {
    EXPECT_EQ(d.Root().InnerText().find("EXPANDED"), std::string::npos);
    EXPECT_EQ(d.Root().Attribute("v"), "&<中");
  }
  EXPECT_EQ(platform::xml::EscapeAttribute("a&b<c>\"d'"), "a&amp;b&lt;c&gt;&quot;d&apos;");
}

TEST(Xml, ParseFileReadsWholeFilesAndReportsMissingOnes) {
  svc_test::TempDir tmp("kv_xml");
  ASSERT_TRUE(tmp.ok());
  const std::string path = tmp.Path() + "/f.xml";
  // Must run before WriteText below: the path does not exist yet, which is the failure wanted
  // here.
  EXPECT_FALSE(Document::ParseFile(path).ok());
  EXPECT_NE(Document::ParseFile(path).error().find("cannot read"), std::string::npos);
  ASSERT_TRUE(platform::storage::WriteText(path, "<r><i/></r>"));
  EXPECT_EQ(Document::ParseFile(path).Root().FirstChild().Name(), "i");
}

TEST(RandomGenerators, RangesSeedsAndScripts) {
  using namespace platform::sys;
  SeededRandom a(1234), b(1234);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = a.Range(88, 92);
    EXPECT_EQ(v, b.Range(88, 92));
    EXPECT_GE(v, 88);
    EXPECT_LT(v, 92);  // the upper end is exclusive
    seen.insert(v);
    const float f = a.RangeF(-1.0f, 1.0f);
    // The result is dropped, but the draw keeps b at the same point of the sequence as a. Without
    // it the next Range comparison would fail.
    b.RangeF(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // 88, 89, 90 and 91 all turn up in 2000 draws.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(a.Range(5, 5), 5);   // empty range
  EXPECT_EQ(a.Range(5, -3), 5);  // reversed range
  EXPECT_EQ(a.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
  // The span, 2^32 - 1, does not fit in int32_t, so a signed subtraction of the bounds would
  // overflow.
  const int32_t wide = a.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
  // By now a has drawn more often than b; the same seed brings them level again.
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));

  ScriptedRandom s;
  s.PushInt(3);
  s.PushInt(50);
  s.PushFloat(0.5f);
  EXPECT_EQ(s.Range(0, 10), 3);
  EXPECT_EQ(s.Range(0, 10), 9);  // clamped below the exclusive end
  EXPECT_EQ(s.Range(4, 10), 4);  // script used up: the lower end
  // Floats are queued apart from ints: 0.5 is still there after the int script ran out.
  EXPECT_FLOAT_EQ(s.RangeF(0.0f, 2.0f), 0.5f);
  // The call that found the script empty counts as well, RangeF does not.
  EXPECT_EQ(s.rangeCalls, 3);

  SetEngineRandom(&s);
  s.PushInt(1);
  EXPECT_EQ(EngineRandom().Range(0, 2), 1);
  // s is a local, so it has to be uninstalled before the test returns.
  SetEngineRandom(nullptr);
  EXPECT_NE(&EngineRandom(), static_cast<Random*>(&s));
}
