#pragma once
// MD5 digests (RFC 1321) through libmd: the X libraries already bring it into the process, so
// the digests of the saves load no library of their own (OpenSSL's libcrypto, 4.5 MB mapped, is
// needed only once curl is).
#include <string>
#include <string_view>

namespace platform::crypto {

// Lower-case hexadecimal MD5 (32 characters) of the bytes of `text` (UTF-8 as given).
std::string Md5Hex(std::string_view text);

}  // namespace platform::crypto
