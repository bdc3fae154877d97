#pragma once
// Digest helper of the stored files' integrity tail.
#include <string>
#include <string_view>

// Stands for the digest engine the callers pass; the digest is always MD5.
struct MD5 {};

class StrHadle {
 public:
  // MD5 (RFC 1321) of the UTF-8 bytes of `input` as 32 lower-case hexadecimal digits.
  static std::string GetMD5Hash(const MD5& md5Hash, std::string_view input);
  static std::string GetMD5Hash(std::string_view input) { return GetMD5Hash(MD5{}, input); }
};
