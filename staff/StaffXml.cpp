/*
 * Parses numbers from save text and escapes text for writing it back. The three readers share one
 * pattern: parse into an optional, log the failing text through LogBad, and assign only on
 * success. ReportBad gives the inline readers the same log line.
 */
#include "staff/StaffXml.h"

#include "core/common/FloatText.h"
#include "core/common/NumConv.h"
#include "platform/sys/Log.h"
#include "platform/text/Utf8.h"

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

bool StaffXml::ReadInt32(std::string_view what, std::string_view name, std::string_view text, int32_t& target) {
  auto v = ::ParseInt32(text);
  if (!v) {
    LogBad(what, name, text);
    return false;
  }
  target = *v;
  return true;
}

bool StaffXml::ReadInt64(std::string_view what, std::string_view name, std::string_view text, int64_t& target) {
  auto v = ::ParseInt64(text);
  if (!v) {
    LogBad(what, name, text);
    return false;
  }
  target = *v;
  return true;
}

bool StaffXml::ReadFloat(std::string_view what, std::string_view name, std::string_view text, float& target) {
  auto v = ParseFloatText(text);
  if (!v) {
    LogBad(what, name, text);
    return false;
  }
  target = *v;
  return true;
}

// The false result lets the inline readers put this call on the right of ||, where it becomes
// their own answer.
bool StaffXml::ReportBad(std::string_view what, platform::xml::AttributeText attr) {
  LogBad(what, attr.name.view(), attr.value.view());
  return false;
}

// For example, a<b followed by a line feed becomes a&lt;b&#10;.
std::string StaffXml::EscapeAttribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A malformed sequence is dropped whole.
    const platform::text::Utf8Unit unit = platform::text::DecodeUtf8At(text, i);
    const char32_t cp = unit.cp;
    if (unit.valid) {
      switch (cp) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: {
          // Tab, line feed and carriage return have their own cases above, so this test drops only
          // the remaining control characters.
          bool allowed = cp >= 0x20 && cp != 0xFFFE && cp != 0xFFFF;
          if (allowed) out.append(text.substr(i, unit.bytes));
        }
      }
    }
    // Malformed units advance too; a step of zero bytes would keep the loop in place forever.
    i += unit.bytes;
  }
  return out;
}
