// Value holders, the saturating float-to-integer helpers, the integer parsers and the
// insertion-ordered map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/common/NumConv.h"
#include "core/common/OrderedMap.h"
#include "core/common/TempData.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Constructor arguments do not become the value, so a holder shows zero until SetValue or one of
// the adding methods is called.
TEST(CommonTempData, NewHoldersShowZeroWhateverTheArgument) {
  EXPECT_EQ(TempData().GetShowValue(), 0);
  EXPECT_EQ(TempData(true).GetShowValue(), 0);
  EXPECT_EQ(TempData(12345).GetShowValue(), 0);
  EXPECT_EQ(TempDataF(true).GetShowValue(), 0.0f);
  EXPECT_EQ(TempDataF().GetShowValue(), 0.0f);
}

TEST(CommonTempData, SetAddChangeAndReset) {
  TempData a;
  a.SetValue(-5);
  a.AddValue(7);
  EXPECT_EQ(a.GetShowValue(), 2);
  TempData b;
  b.SetValue(-5);
  // ChangeValue adds like AddValue does, in spite of its name: -5 and 7 give 2, not 7.
  b.ChangeValue(7);
  EXPECT_EQ(b.GetShowValue(), 2);
  b.ResetValue();
  EXPECT_EQ(b.GetShowValue(), 0);
  a.SetValue(kMin);
  EXPECT_EQ(a.GetShowValue(), kMin);
}

// Signed overflow is undefined in C++, so the holder has to add in a way that wraps on purpose.
// One step above the largest value lands on the smallest, which LimitValue then takes for an
// overflow and turns back into the largest.
TEST(CommonTempData, AdditionWrapsAndLimitValueRepairsIt) {
  TempData t;
  t.SetValue(kMax);
  t.AddValue(1);
  EXPECT_EQ(t.GetShowValue(), kMin);
  t.LimitValue();
  EXPECT_EQ(t.GetShowValue(), kMax);

  t.SetValue(kMin);
  t.AddValue(-1);
  EXPECT_EQ(t.GetShowValue(), kMax);
  t.SetValue(kMax);
  // The sum is 2^64 - 2, which wraps to -2. A result this close to zero is above the LimitValue
  // threshold, so that call would leave it as it is.
  t.AddValue(kMax);  // wraps to -2
  EXPECT_EQ(t.GetShowValue(), -2);
}

// The threshold -100,000,000,000 is itself included: anything at or below it is taken for a
// wrapped total and becomes the largest value. One unit above it, the number counts as an ordinary
// negative amount and stays.
TEST(CommonTempData, LimitValueThreshold) {
  struct Case {
    int64_t before;
    int64_t after;
  } cases[] = {
      {-100000000000LL, kMax},
      {-100000000001LL, kMax},
      {kMin, kMax},
      {-99999999999LL, -99999999999LL},
      {-1, -1},
      {0, 0},
      {kMax, kMax},
  };
  for (const auto& c : cases) {
    TempData t;
    t.SetValue(c.before);
    t.LimitValue();
    EXPECT_EQ(t.GetShowValue(), c.after) << c.before;
  }
}

// A changed copy must not reach back into its source. The maps depend on this, since they store
// holders by value.
TEST(CommonTempData, CopiesAreIndependent) {
  TempData a;
  a.SetValue(10);
  TempData b = a;
  b.AddValue(5);
  EXPECT_EQ(a.GetShowValue(), 10);
  EXPECT_EQ(b.GetShowValue(), 15);
  TempDataF fa;
  fa.SetValue(1.5f);
  TempDataF fb = fa;
  fb.AddValue(1.0f);
  EXPECT_EQ(fa.GetShowValue(), 1.5f);
  EXPECT_EQ(fb.GetShowValue(), 2.5f);
}

TEST(CommonTempData, ValueIsNotStoredInPlainForm) {
  // A memory editor searching for the shown value must not find it in the holder's bytes.
  const int64_t v = 123456789012LL;
  int hits = 0;
  // Many fresh holders are tried, so that a stored form which matches the plain value only now and
  // then is also caught.
  for (int i = 0; i < 50; ++i) {
    TempData t;
    t.SetValue(v);
    unsigned char raw[sizeof(TempData)];
    std::memcpy(raw, &t, sizeof raw);
    // Every byte offset is searched, not just the aligned ones, and the bound stops where fewer
    // than eight bytes remain.
    for (size_t off = 0; off + sizeof v <= sizeof raw; ++off) {
      int64_t w;
      std::memcpy(&w, raw + off, sizeof w);
      hits += w == v;
    }
    // The holder must still show the number; otherwise finding no match in its bytes would mean
    // nothing.
    ASSERT_EQ(t.GetShowValue(), v);
  }
  EXPECT_EQ(hits, 0);
}

TEST(CommonTempDataF, SinglePrecisionAccumulation) {
  // 1000 steps of 0.1 s in single precision end below 100; a double accumulator gives 100.
  TempDataF t;
  // 0.1f is itself rounded and each addition rounds again. The exact expected value below fails if
  // the sum is ever kept in double precision between steps.
  for (int i = 0; i < 1000; ++i) t.AddValue(0.1f);
  EXPECT_EQ(t.GetShowValue(), 99.9990463256836f);
  t.ResetValue();
  EXPECT_EQ(t.GetShowValue(), 0.0f);
}

TEST(CommonTempData, BloodInfoKeepsTypeAndRate) {
  TempBloodInfo b(BloodType::BloodType_AB, 7);
  EXPECT_EQ(b.type, BloodType::BloodType_AB);
  EXPECT_EQ(b.rate, 7);
}

// Converting an out-of-range or NaN float to an integer is undefined in C++, so the helpers have
// to test the range before the cast. The largest int32_t is not a float and rounds up to 2^31, so
// that value must already count as too large. The largest float below it, 2147483520, still
// converts exactly. Fractions are cut toward zero, giving -2 for -2.9.
TEST(CommonNumConv, TruncationSaturatesAndMapsNaNToZero) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float v;
    int64_t i64;
    int32_t i32;
  } cases[] = {
      {0.0f, 0, 0},
      {-0.0f, 0, 0},
      {2.9f, 2, 2},
      {-2.9f, -2, -2},
      {-0.5f, 0, 0},
      {118.99999237060547f, 118, 118},
      {2147483520.0f, 2147483520LL, 2147483520},  // largest float below 2^31
      {2147483648.0f, 2147483648LL, INT32_MAX},   // 2^31
      {-2147483648.0f, -2147483648LL, INT32_MIN},
      {-3e9f, -3000000000LL, INT32_MIN},
      {9223371487098961920.0f, 9223371487098961920LL, INT32_MAX},  // largest float below 2^63
      {9223372036854775808.0f, kMax, INT32_MAX},                   // 2^63
      {-9223372036854775808.0f, kMin, INT32_MIN},
      {1e30f, kMax, INT32_MAX},
      {-1e30f, kMin, INT32_MIN},
      {inf, kMax, INT32_MAX},
      {-inf, kMin, INT32_MIN},
      {nan, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TruncToInt64(c.v), c.i64) << c.v;
    EXPECT_EQ(TruncToInt32(c.v), c.i32) << c.v;
  }
  EXPECT_EQ(TruncToInt64(9.3e18), kMax);
  EXPECT_EQ(TruncToInt64(-9.3e18), kMin);
  EXPECT_EQ(TruncToInt64(std::nan("")), 0);
  // Both doubles lie beyond the int32_t limits only by their fraction, so cutting it off and
  // saturating give the same answer.
  EXPECT_EQ(TruncToInt32(2147483647.9), INT32_MAX);
  EXPECT_EQ(TruncToInt32(-2147483648.9), INT32_MIN);
}

// The whole text must be a number, apart from blanks around it and one optional sign. The same
// text can succeed in 64 bits and fail in 32: 2147483648 is refused by ParseInt32 instead of
// wrapping to a negative number.
TEST(CommonNumConv, IntegerParsersAreStrict) {
  struct Case {
    const char* text;
    std::optional<int64_t> v64;
    std::optional<int32_t> v32;
  } cases[] = {
      {"0", 0, 0},
      {"-12", -12, -12},
      {"+7", 7, 7},
      {" 42 ", 42, 42},
      {"2147483648", 2147483648LL, std::nullopt},
      {"-2147483648", -2147483648LL, INT32_MIN},
      {"9223372036854775807", kMax, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {" ", std::nullopt, std::nullopt},
      {"12a", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"+-1", std::nullopt, std::nullopt},
      {"--1", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // Comparing optionals checks presence and value together, so a refused text cannot pass as a
    // parsed 0.
    EXPECT_EQ(ParseInt64(c.text), c.v64) << '"' << c.text << '"';
    EXPECT_EQ(ParseInt32(c.text), c.v32) << '"' << c.text << '"';
  }
}

// With blanks refused, a number must fill the text exactly; signs and range work as before.
TEST(CommonNumConv, IntegerParsersCanRefuseBlanks) {
  // The text with twelve leading zeros shows that the range is judged by the value and not by the
  // number of digits.
  struct Case {
    const char* text;
    std::optional<int64_t> v64;
    std::optional<int32_t> v32;
  } cases[] = {
      {"42", 42, 42},
      {"-7", -7, -7},
      {"+7", 7, 7},
      {"0000000000005", 5, 5},
      {"-2147483648", -2147483648LL, INT32_MIN},
      {"2147483648", 2147483648LL, std::nullopt},
      {" 42", std::nullopt, std::nullopt},
      {"42 ", std::nullopt, std::nullopt},
      {"4 2", std::nullopt, std::nullopt},
      {"\t1", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"+-1", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseInt64(c.text, IntBlanks::kRefused), c.v64) << '"' << c.text << '"';
    EXPECT_EQ(ParseInt32(c.text, IntBlanks::kRefused), c.v32) << '"' << c.text << '"';
  }
}

TEST(CommonOrderedMap, IteratesInInsertionOrderThroughChanges) {
  OrderedMap<int32_t, std::string> m;
  EXPECT_TRUE(m.Add(30, "a"));
  EXPECT_TRUE(m.Add(10, "b"));
  EXPECT_TRUE(m.Add(20, "c"));
  EXPECT_FALSE(m.Add(10, "x"));  // present: unchanged
  m.Set(30, "A");                // in place
  m[40] = "d";                   // added at the end
  EXPECT_EQ(m.Keys(), (std::vector<int32_t>{30, 10, 20, 40}));
  EXPECT_EQ(m.Values(), (std::vector<std::string>{"A", "b", "c", "d"}));

  EXPECT_TRUE(m.Remove(10));
  EXPECT_FALSE(m.Remove(10));
  // Removing 10 moves 20 and 40 one place forward, so the positions held for them have to be
  // renewed as well.
  EXPECT_EQ(m.Keys(), (std::vector<int32_t>{30, 20, 40}));
  // The index still finds the entries that moved.
  ASSERT_NE(m.Find(40), nullptr);
  EXPECT_EQ(*m.Find(40), "d");
  std::string out;
  EXPECT_TRUE(m.TryGetValue(20, out));
  EXPECT_EQ(out, "c");
  EXPECT_FALSE(m.TryGetValue(10, out));
  // A key that was removed and added again counts as new: it goes to the end, not back to its old
  // second place.
  m.Add(10, "again");
  EXPECT_EQ(m.Keys(), (std::vector<int32_t>{30, 20, 40, 10}));
  m.Clear();
  EXPECT_TRUE(m.empty());
  EXPECT_FALSE(m.ContainsKey(30));
}

TEST(CommonOrderedMap, EnumKeysAndHolderValues) {
  OrderedMap<ZiChanType, TempData> m;
  TempData v;
  v.SetValue(3);
  m.Add(ZiChanType::zs, v);
  m.Add(ZiChanType::money, v);
  // Storing a changed copy back updates the entry.
  TempData copy = *m.Find(ZiChanType::zs);
  copy.AddValue(1);
  // The copy was changed, not the entry, so the map still shows 3 until Set writes the copy back.
  EXPECT_EQ(m.Find(ZiChanType::zs)->GetShowValue(), 3);
  m.Set(ZiChanType::zs, copy);
  EXPECT_EQ(m.Find(ZiChanType::zs)->GetShowValue(), 4);
  // Replacing the value with Set has not moved the entry: zs was added first and is still first.
  EXPECT_EQ(m.begin()->first, ZiChanType::zs);
}

// Past a handful of entries the map looks keys up through its index: checked against a plain
// list of pairs through growth, removals (which rebuild the index), re-adds and clearing, with
// keys that are dense, spread wide, and negative.
TEST(CommonOrderedMap, AgreesWithAPlainListThroughGrowthAndRemovals) {
  // The four key patterns load the lookup differently: consecutive numbers, numbers a power of two
  // apart and negative ones. A lookup that relied on only the low bits of a key would find many of
  // them equal.
  const struct {
    const char* what;
    int32_t stride;
    int32_t offset;
  } keySets[] = {{"dense", 1, 0}, {"spread", 65536, 7}, {"negative", -3, -1}, {"wide", 1 << 24, 0}};
  for (const auto& ks : keySets) {
    SCOPED_TRACE(ks.what);
    OrderedMap<int32_t, int32_t> m;
    std::vector<std::pair<int32_t, int32_t>> ref;
    // Wrapped in 32 bits: still distinct for every i below 256.
    auto key = [&](int32_t i) {
      // The multiplication is done unsigned because it leaves the int32_t range: with the stride
      // 2^24, i = 128 gives 2^31, which becomes the smallest int32_t. Signed arithmetic would be
      // undefined there.
      return static_cast<int32_t>(static_cast<uint32_t>(ks.offset) +
                                  static_cast<uint32_t>(ks.stride) * static_cast<uint32_t>(i));
    };
    // Compares both containers in full: size, order, lookup of each stored key, and presence. An
    // ASSERT in here leaves only this lambda, so the test itself carries on after a failure.
    auto check = [&] {
      ASSERT_EQ(m.size(), ref.size());
      size_t i = 0;
      for (const auto& [k, v] : m) {
        ASSERT_EQ(k, ref[i].first);
        ASSERT_EQ(v, ref[i].second);
        ++i;
      }
      for (const auto& [k, v] : ref) {
        const int32_t* found = m.Find(k);
        ASSERT_NE(found, nullptr) << k;
        ASSERT_EQ(*found, v) << k;
      }
      // Probing goes up to 199 while just 150 keys are ever added, so keys that were never stored
      // are looked up too.
      for (int32_t probe = 0; probe < 200; ++probe) {
        const bool inRef = std::any_of(ref.begin(), ref.end(), [&](const auto& e) { return e.first == key(probe); });
        ASSERT_EQ(m.ContainsKey(key(probe)), inRef) << key(probe);
      }
    };
    for (int32_t i = 0; i < 150; ++i) {
      ASSERT_TRUE(m.Add(key(i), i));
      ref.emplace_back(key(i), i);
      if (i % 7 == 0) check();
    }
    EXPECT_FALSE(m.Add(key(3), -1));  // present: unchanged
    m.Set(key(5), 500);
    // The list can be indexed by i here only because nothing has been removed yet and key(i) still
    // sits at position i.
    ref[5].second = 500;
    m[key(149)] += 1;
    ref[149].second += 1;
    check();
    // Removal from the front, the middle and the end, down below the size that has an index.
    for (int32_t i : {0, 75, 149, 1, 2, 100, 50}) {
      ASSERT_TRUE(m.Remove(key(i)));
      // From here on positions no longer match i, so the list entry has to be searched by its key.
      ref.erase(std::find_if(ref.begin(), ref.end(), [&](const auto& e) { return e.first == key(i); }));
    }
    check();
    // Shrinks the map from 143 entries to 3, taking the middle one each time so that entries on
    // both sides of the gap must stay findable.
    while (ref.size() > 3) {
      ASSERT_TRUE(m.Remove(ref[ref.size() / 2].first));
      ref.erase(ref.begin() + static_cast<std::ptrdiff_t>(ref.size() / 2));
    }
    check();
    for (int32_t i = 0; i < 40; ++i) {
      // A few of these keys may have survived the removals. Add refuses them and keeps the old
      // value, so the list grows only when Add reports success.
      if (m.Add(key(i), -i)) ref.emplace_back(key(i), -i);
    }
    check();
    // The copy is taken before Clear, and the lookups below would fail if it shared the index of
    // the original.
    OrderedMap<int32_t, int32_t> copy = m;
    m.Clear();
    EXPECT_TRUE(m.empty());
    EXPECT_FALSE(m.ContainsKey(ref.front().first));
    ASSERT_NE(copy.Find(ref.back().first), nullptr);  // a copy keeps a working index
    EXPECT_EQ(*copy.Find(ref.back().first), ref.back().second);
  }
}

}  // namespace
