/*
 * Pins the exact output of two text helpers, MD5 digests as lowercase hex and JSON objects as
 * compact strings. The digests run through one table that prints the input on a mismatch. The JSON
 * test mostly compares whole dumps, so a changed key order, an added space or a different escape
 * fails it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Md5.h"
#include "platform/json/Json.h"

using platform::crypto::Md5Hex;

TEST(Md5, Rfc1321VectorsAndUtf8Text) {
  struct Case {
    std::string text;
    const char* hex;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"为了避免存档失效，请勿随意修改存档", "b15f9e38dab78fed82ac2e51eef562d2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Md5Hex(c.text), c.hex) << c.text;
  // Bytes after a NUL count too.
  EXPECT_NE(Md5Hex(std::string("a\0b", 3)), Md5Hex("a"));
}

TEST(Json, ObjectsKeepKeyOrderAndEscapeProperly) {
  platform::json::JsonObject o;
  o.Set("zeta", "1").Set("alpha", int64_t{2}).Set("flag", true).Set("name", "金币 \"q\"\n\\");
  EXPECT_EQ(o.Dump(), "{\"zeta\":\"1\",\"alpha\":2,\"flag\":true,\"name\":\"金币 \\\"q\\\"\\n\\\\\"}");
  // Setting a key again replaces its value in place.
  o.Set("zeta", int32_t{9});
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(o.Dump().rfind("{\"zeta\":9,", 0), 0u);

  platform::json::JsonObject nested;
  nested.Set("inner", o);
  EXPECT_NE(nested.Dump().find("\"inner\":{\"zeta\":9"), std::string::npos);

  EXPECT_EQ(platform::json::WriteObject({{"netb", "b extra"}, {"neta", "a custom data"}}),
            "{\"netb\":\"b extra\",\"neta\":\"a custom data\"}");
  EXPECT_EQ(platform::json::WriteObject({}), "{}");
  // Invalid UTF-8 is replaced, never thrown.
  platform::json::JsonObject bad;
  // Neither byte can occur in UTF-8, so each one becomes its own U+FFFD, which is EF BF BD in the
  // expected text.
  bad.Set("k", std::string_view("\xff\xfe", 2));
  EXPECT_EQ(bad.Dump(), "{\"k\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}
