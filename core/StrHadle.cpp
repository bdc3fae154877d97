/*
 * Hands the digest work to the platform's MD5; the engine argument is ignored.
 */
#include "core/StrHadle.h"

#include "platform/crypto/Md5.h"

std::string StrHadle::GetMD5Hash(const MD5&, std::string_view input) { return platform::crypto::Md5Hex(input); }
