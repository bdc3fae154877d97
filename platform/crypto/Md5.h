#pragma once
// MD5 digests (RFC 1321) over OpenSSL's EVP interface.
#include <string>
#include <string_view>

namespace platform::crypto {

// Lower-case hexadecimal MD5 (32 characters) of the bytes of `text` (UTF-8 as given).
// Answers an empty text only if the digest cannot be computed at all (logged).
std::string Md5Hex(std::string_view text);

}  // namespace platform::crypto
