/*
 * Passes the text to libmd in one update and spells the digest as hex, two characters per byte.
 */
#include "platform/crypto/Md5.h"

#include <md5.h>

#include <cstdint>

namespace platform::crypto {

std::string Md5Hex(std::string_view text) {
  MD5_CTX ctx;
  MD5Init(&ctx);
  MD5Update(&ctx, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &ctx);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(2 * MD5_DIGEST_LENGTH, '0');
  for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) {
    // High half first: byte 0x3a gives '3' then 'a'.
    out[2 * i] = kHex[digest[i] >> 4];
    out[2 * i + 1] = kHex[digest[i] & 0x0f];
  }
  return out;
}

}  // namespace platform::crypto
