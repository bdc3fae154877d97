#pragma once
// Reading and writing helpers shared by the staff module's save sections.
// Slot files are outside input: every parser here answers "no value" instead of throwing,
// and callers keep their current value when a number does not parse.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/FloatText.h"
#include "core/common/NumConv.h"
#include "platform/xml/Xml.h"

struct StaffXml {
  // Parses `text` strictly (core/common/NumConv.h, FloatText.h) into `target` when it is a
  // valid number; otherwise logs "<what> <attribute name>: <text>" and leaves `target`
  // unchanged. Returns whether it parsed.
  static bool ReadInt32(std::string_view what, std::string_view name, std::string_view text, int32_t& target);
  static bool ReadInt64(std::string_view what, std::string_view name, std::string_view text, int64_t& target);
  static bool ReadFloat(std::string_view what, std::string_view name, std::string_view text, float& target);
  // The same on an attribute read in place (its name and value as the line shows them).
  // Inline: a slot load reads hundreds of them, nearly all good.
  static bool ReadInt32(std::string_view what, platform::xml::AttributeText attr, int32_t& target) {
    return TryParseInt32(attr.value.c_str(), target) || ReportBad(what, attr);
  }
  static bool ReadInt64(std::string_view what, platform::xml::AttributeText attr, int64_t& target) {
    return TryParseInt64(attr.value.c_str(), target) || ReportBad(what, attr);
  }
  static bool ReadFloat(std::string_view what, platform::xml::AttributeText attr, float& target) {
    return TryParseFloatText(attr.value.c_str(), target) || ReportBad(what, attr);
  }
  // The line of an attribute that did not parse; always false.
  static bool ReportBad(std::string_view what, platform::xml::AttributeText attr);

  // Text for a double-quoted attribute value: & < > " become entities, tab, line feed and
  // carriage return become character references (so they survive attribute normalisation),
  // and characters XML cannot carry (other control characters, U+FFFE, U+FFFF, broken UTF-8)
  // are dropped.
  static std::string EscapeAttribute(std::string_view text);
};
