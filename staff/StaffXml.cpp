#include "staff/StaffXml.h"

#include "core/common/FloatText.h"
#include "core/common/NumConv.h"
#include "platform/sys/Log.h"

namespace {

void LogBad(std::string_view what, std::string_view name, std::string_view text) {
  std::string line(what);
  line += ' ';
  line += name;
  line += ": ";
  line += text;
  platform::sys::LogError(line);
}

}  // namespace

bool StaffXml::ReadInt32(std::string_view what, std::string_view name, std::string_view text,
                         int32_t& target) {
  auto v = ::ParseInt32(text);
  if (!v) {
    LogBad(what, name, text);
    return false;
  }
  target = *v;
  return true;
}

bool StaffXml::ReadInt64(std::string_view what, std::string_view name, std::string_view text,
                         int64_t& target) {
  auto v = ::ParseInt64(text);
  if (!v) {
    LogBad(what, name, text);
    return false;
  }
  target = *v;
  return true;
}

bool StaffXml::ReadFloat(std::string_view what, std::string_view name, std::string_view text,
                         float& target) {
  auto v = ParseFloatText(text);
  if (!v) {
    LogBad(what, name, text);
    return false;
  }
  target = *v;
  return true;
}

std::string StaffXml::EscapeAttribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = p[i];
    // Decode one UTF-8 sequence; a malformed one drops its first byte and resynchronises.
    uint32_t cp = 0;
    size_t len = 0;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      cp = c & 0x1F;
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      cp = c & 0x0F;
      len = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      cp = c & 0x07;
      len = 4;
    } else {
      ++i;
      continue;
    }
    if (i + len > n) {
      ++i;
      continue;
    }
    bool ok = true;
    for (size_t k = 1; k < len; ++k) {
      unsigned char cc = p[i + k];
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
    if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
               (cp >= 0xD800 && cp <= 0xDFFF)))
      ok = false;
    if (!ok) {
      ++i;
      continue;
    }
    switch (cp) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: {
        bool allowed = cp >= 0x20 && cp != 0xFFFE && cp != 0xFFFF;
        if (allowed) out.append(text.substr(i, len));
      }
    }
    i += len;
  }
  return out;
}
