// The list and map codecs of the save sections: exact texts, round trips, and edited input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/common/CommonData.h"
#include "platform/sys/Log.h"
#include "platform/xml/Xml.h"

namespace {

using platform::xml::Document;

// Parses a fragment and returns its root element (the document is kept alive).
struct Parsed {
  explicit Parsed(const std::string& text) : doc(Document::Parse(text)) {}
  // The element comes from doc, so read it only while this object lives. The tests therefore keep
  // a named Parsed for as long as they use its root.
  XmlElement Root() const { return doc.Root(); }
  Document doc;
};

// Builds a map in the order the entries are listed. Add refuses a key that is already present, so
// a repeated id would silently keep its first value.
OrderedMap<int32_t, TempData> Map64(std::initializer_list<std::pair<int32_t, int64_t>> entries) {
  OrderedMap<int32_t, TempData> m;
  for (const auto& [k, v] : entries) {
    TempData t;
    // The value must go in through SetValue: a TempData constructed with a number still shows 0.
    t.SetValue(v);
    m.Add(k, t);
  }
  return m;
}

// Flattens the map to plain pairs, so one EXPECT_EQ compares ids, values and order together.
std::vector<std::pair<int32_t, int64_t>> Entries(const OrderedMap<int32_t, TempData>& m) {
  std::vector<std::pair<int32_t, int64_t>> out;
  for (const auto& [k, v] : m) out.emplace_back(k, v.GetShowValue());
  return out;
}

TEST(CommonCodec, WritersProduceTheExactTexts) {
  EXPECT_EQ(CommonData::ListToString("k", std::vector<int32_t>{3, 5, 8}), "<k>3,5,8</k>");
  EXPECT_EQ(CommonData::ListToString("k", std::vector<int32_t>{-1}), "<k>-1</k>");
  EXPECT_EQ(CommonData::ListToString("k", std::vector<int32_t>{}), "");
  // These are the shortest texts within seven significant digits: 59.9f has no exact binary form
  // yet is written as 59.9, and a third stops at 0.3333333.
  const std::vector<float> floats{59.9f, 120.0f, 0.1f, 1.0f / 3.0f};
  EXPECT_EQ(CommonData::ListToString("cd", floats), "<cd>59.9,120,0.1,0.3333333</cd>");
  EXPECT_EQ(CommonData::ListToString("cd", std::vector<float>{}), "");
  // Maps keep their insertion order, not key order.
  EXPECT_EQ(CommonData::ListToString("lvyouprocesslist", Map64({{3, 5}, {1, -7}})),
            "<lvyouprocesslist>\n<p id=\"3\" v=\"5\"/>\n<p id=\"1\" v=\"-7\"/>\n</lvyouprocesslist>\n");
  // An empty container writes no element at all, not an empty one. The readers match this by
  // accepting a missing element as a success.
  EXPECT_EQ(CommonData::ListToString("k", OrderedMap<int32_t, TempData>{}), "");
  OrderedMap<int32_t, TempDataF> fm;
  TempDataF f;
  f.SetValue(359.65f);
  fm.Add(4, f);
  // The same holder is reused for the second entry. Add has stored a copy, so entry 4 keeps 359.65
  // after this change.
  f.SetValue(-0.5f);
  fm.Add(0, f);
  EXPECT_EQ(CommonData::ListToString("t", fm), "<t>\n<p id=\"4\" v=\"359.65\"/>\n<p id=\"0\" v=\"-0.5\"/>\n</t>\n");
  EXPECT_EQ(CommonData::ListToString("t", OrderedMap<int32_t, TempDataF>{}), "");
}

TEST(CommonCodec, RoundTrips) {
  {
    // The smallest int32_t is spelled as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    const std::vector<int32_t> in{7, -3, 2147483647, -2147483647 - 1};
    Parsed p(CommonData::ListToString("k", in));
    // The 99 must be gone after reading. A reader that appended to the list instead of replacing
    // it would leave it in front.
    std::vector<int32_t> out{99};
    EXPECT_TRUE(CommonData::StringToList(p.Root(), out));
    EXPECT_EQ(out, in);
  }
  {
    const auto in = Map64({{3, 5}, {-2, 9223372036854775807LL}, {0, -9223372036854775807LL - 1}});
    Parsed p(CommonData::ListToString("k", in));
    // Entry 42 is not in the text, so it shows whether old map entries are dropped before the new
    // ones are stored.
    OrderedMap<int32_t, TempData> out = Map64({{42, 1}});
    EXPECT_TRUE(CommonData::StringToList(p.Root(), out));
    EXPECT_EQ(Entries(out), Entries(in));
  }
  {
    OrderedMap<int32_t, TempDataF> in;
    TempDataF f;
    f.SetValue(0.1f);
    in.Add(2, f);
    f.SetValue(86400.5f);
    in.Add(1, f);
    Parsed p(CommonData::ListToString("k", in));
    OrderedMap<int32_t, TempDataF> out;
    EXPECT_TRUE(CommonData::StringToList(p.Root(), out));
    // This must be an ASSERT: the Find results below are dereferenced, and a missing key would
    // give a null pointer.
    ASSERT_EQ(out.Keys(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(out.Find(2)->GetShowValue(), 0.1f);
    EXPECT_EQ(out.Find(1)->GetShowValue(), 86400.5f);
  }
  {
    const std::vector<float> in{4.0f, 11.0f, 0.25f};
    Parsed p(CommonData::ListToString("k", in));
    // The float reader fills a span and cannot grow it, so the vector needs its three places
    // beforehand. The -1 marks a place that was not written.
    std::vector<float> out(3, -1.0f);
    EXPECT_TRUE(CommonData::StringToList(p.Root(), std::span<float>(out)));
    EXPECT_EQ(out, in);
  }
}

TEST(CommonCodec, MissingOrEmptyElements) {
  // A default-constructed element stands for a section that is absent from the save. Absence
  // counts as success in all three readers, but the integer list and the map end up empty while
  // the float array keeps its values.
  const XmlElement none;
  std::vector<int32_t> list{1, 2};
  EXPECT_TRUE(CommonData::StringToList(none, list));
  EXPECT_TRUE(list.empty());  // the integer list is cleared

  std::vector<float> arr{1.5f, 2.5f};
  EXPECT_TRUE(CommonData::StringToList(none, std::span<float>(arr)));
  EXPECT_EQ(arr, (std::vector<float>{1.5f, 2.5f}));  // the array is kept
  Parsed empty("<k></k>");
  EXPECT_TRUE(CommonData::StringToList(empty.Root(), std::span<float>(arr)));
  EXPECT_EQ(arr, (std::vector<float>{1.5f, 2.5f}));
  list = {1};
  EXPECT_TRUE(CommonData::StringToList(empty.Root(), list));
  EXPECT_TRUE(list.empty());

  auto m = Map64({{1, 1}});
  EXPECT_TRUE(CommonData::StringToList(none, m));
  EXPECT_TRUE(m.empty());
}

// A false result means that something was skipped, not that nothing was read: the good pieces are
// still in the output. A dropped piece leaves no gap, so "3,x,5" gives 3 and 5. Numbers beyond the
// range are dropped rather than clamped, as 2147483648 is one above the largest int32_t.
// IdRange::Count(21) admits 0 to 20, so 12 stays while 21 and -1 go.
TEST(CommonCodec, EditedIntegerListsSkipBadPieces) {
  struct Case {
    const char* xml;
    IdRange ids;
    std::vector<int32_t> want;
    const char* logPart;
  } cases[] = {
      {"<k>3,x,5</k>", {}, {3, 5}, "\"x\""},
      {"<k>3,,5</k>", {}, {3, 5}, "\"\""},
      {"<k>1,2147483648</k>", {}, {1}, "2147483648"},
      {"<k>1.5,2</k>", {}, {2}, "1.5"},
      {"<k>0,12,21,-1</k>", IdRange::Count(21), {0, 12}, "out of range"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case keeps a message logged by an earlier case from satisfying the
    // Contains check below.
    platform::sys::LogCapture log;
    Parsed p(c.xml);
    std::vector<int32_t> out;
    EXPECT_FALSE(CommonData::StringToList(p.Root(), out, c.ids)) << c.xml;
    EXPECT_EQ(out, c.want) << c.xml;
    EXPECT_TRUE(log.Contains(c.logPart)) << c.xml;
  }
}

// Here the position carries the meaning, unlike in the integer list. With "1,abc,3" the middle
// place keeps its old -1 and the 3 still lands in the third place.
TEST(CommonCodec, EditedFloatArraysNeverWriteOutsideTheArray) {
  struct Case {
    const char* xml;
    std::vector<float> want;
    const char* logPart;
  } cases[] = {
      // More pieces than places: the extra ones are ignored.
      {"<k>1,2,3,4,5</k>", {1.0f, 2.0f, 3.0f}, "beyond"},
      // Non-finite and unreadable pieces keep the place's old value; later pieces keep
      // their places.
      {"<k>NaN,2,Infinity</k>", {-1.0f, 2.0f, -1.0f}, "NaN"},
      {"<k>1e999,2,3</k>", {-1.0f, 2.0f, 3.0f}, "1e999"},
      {"<k>1,abc,3</k>", {1.0f, -1.0f, 3.0f}, "abc"},
  };
  for (const auto& c : cases) {
    platform::sys::LogCapture log;
    Parsed p(c.xml);
    // The filler -1 occurs in none of the texts, so it can only remain where the reader left a
    // place alone.
    std::vector<float> out(3, -1.0f);
    EXPECT_FALSE(CommonData::StringToList(p.Root(), std::span<float>(out))) << c.xml;
    EXPECT_EQ(out, c.want) << c.xml;
    EXPECT_TRUE(log.Contains(c.logPart)) << c.xml;
  }
  // A zero-length array takes nothing.
  platform::sys::LogCapture log;
  Parsed p("<k>1</k>");
  // A default span has no storage at all, so writing even the first piece would go through a null
  // pointer. The unplaced piece makes the result false.
  std::span<float> nothing;
  EXPECT_FALSE(CommonData::StringToList(p.Root(), nothing));
}

// Each bad entry is dropped on its own and reading goes on with the next one. For a repeated id
// the first value wins, so id 1 stays 5 and the later 9 is ignored. IdRange::Count(13) admits 0 to
// 12, which keeps 12 and drops both 13 and -1.
TEST(CommonCodec, EditedMapsSkipBadEntriesAndKeepTheFirstOfRepeatedIds) {
  struct Case {
    const char* xml;
    IdRange ids;
    std::vector<std::pair<int32_t, int64_t>> want;
    const char* logPart;
  } cases[] = {
      {"<k><p id=\"1\" v=\"5\"/><p id=\"1\" v=\"9\"/><p id=\"2\" v=\"3\"/></k>", {}, {{1, 5}, {2, 3}}, "repeated id 1"},
      // A repeat is reported as a repeat even when its value is unreadable too.
      {"<k><p id=\"1\" v=\"5\"/><p id=\"1\" v=\"z\"/></k>", {}, {{1, 5}}, "repeated id 1"},
      {"<k><p id=\"x\" v=\"5\"/><p id=\"2\" v=\"3\"/></k>", {}, {{2, 3}}, "\"x\""},
      {"<k><p v=\"5\"/><p id=\"2\" v=\"3\"/></k>", {}, {{2, 3}}, "valid id"},
      {"<k><p id=\"1\"/><p id=\"2\" v=\"3\"/></k>", {}, {{2, 3}}, "id 1"},
      {"<k><p id=\"1\" v=\"1e3\"/><p id=\"2\" v=\"3\"/></k>", {}, {{2, 3}}, "\"1e3\""},
      {"<k><p id=\"1\" v=\"9223372036854775808\"/></k>", {}, {}, "id 1"},
      {"<k><p id=\"13\" v=\"1\"/><p id=\"12\" v=\"2\"/><p id=\"-1\" v=\"3\"/></k>",
       IdRange::Count(13),
       {{12, 2}},
       "out of range"},
  };
  for (const auto& c : cases) {
    platform::sys::LogCapture log;
    Parsed p(c.xml);
    OrderedMap<int32_t, TempData> out;
    EXPECT_FALSE(CommonData::StringToList(p.Root(), out, c.ids)) << c.xml;
    EXPECT_EQ(Entries(out), c.want) << c.xml;
    EXPECT_TRUE(log.Contains(c.logPart)) << c.xml;
  }
}

TEST(CommonCodec, FloatMapsRefuseNonFiniteValues) {
  // 1e40 is a well-formed number but lies above the float range, so it must be refused like the
  // spelled-out infinities instead of being stored as one.
  for (const char* bad : {"NaN", "Infinity", "-Infinity", "1e40", "fast"}) {
    platform::sys::LogCapture log;
    Parsed p(std::string("<k><p id=\"0\" v=\"") + bad + "\"/><p id=\"1\" v=\"2.5\"/></k>");
    OrderedMap<int32_t, TempDataF> out;
    EXPECT_FALSE(CommonData::StringToList(p.Root(), out)) << bad;
    ASSERT_EQ(out.Keys(), (std::vector<int32_t>{1})) << bad;
    EXPECT_EQ(out.Find(1)->GetShowValue(), 2.5f);
    EXPECT_TRUE(log.Contains(bad));
  }
}

}  // namespace
