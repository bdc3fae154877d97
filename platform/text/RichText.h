#pragma once
// Rich-text colour runs and line breaking.
//
// Tags: <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA> ... </color>, nestable and allowed to
// span line breaks. A tag is only a tag when it is well formed, its value is known and it is
// closed later; anything else (unknown tags, broken or unclosed tags, a stray </color>) is shown
// literally. With rich text off the whole string is literal.
//
// Line breaking: "\n" always breaks; CJK text may break between any two characters; Latin text
// breaks at blanks (a word longer than the line is split by character); runs of blanks are kept;
// closing punctuation such as "，" "。" "！" never starts a line (the character before it moves
// down with it). A number never breaks: its digits, the "," and "." between them, the currency
// sign before them and the Chinese counting units after them stay on one line; a "+" between
// two amounts is a place to break, after the "+".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Types.h"
#include "platform/text/TextMeasurer.h"
#include "platform/text/Utf8.h"

namespace platform::text {

using platform::scene::Color;

struct StyledRun {
  std::string text;
  std::optional<Color> color;  // none: the widget's own colour
  bool operator==(const StyledRun&) const = default;
};

// Splits a string into runs of one colour each. Adjacent runs never share a colour.
std::vector<StyledRun> ParseRichText(std::string_view source, bool richText = true);
// The text as shown (tags removed when rich text is on).
std::string PlainText(std::string_view source, bool richText = true);

struct LineRun {
  std::string text;
  std::optional<Color> color;
  float x = 0.0f;  // offset from the line's start
  float width = 0.0f;
};

struct Line {
  std::vector<LineRun> runs;
  float width = 0.0f;
  std::string Text() const;  // the line's plain text
};

struct TextLayout {
  std::vector<Line> lines;
  float lineHeight = 0.0f;
  float Height() const { return lineHeight * static_cast<float>(lines.size()); }
  float Width() const;
  std::vector<std::string> LineTexts() const;
};

// Lays out `source` at `fontSize`. maxWidth <= 0 means no wrapping (only "\n" breaks).
TextLayout LayoutText(std::string_view source, bool richText, float fontSize, float maxWidth, TextMeasurer& measurer,
                      float lineSpacing = 1.0f);

// True for characters that must not begin a line (closing punctuation).
bool CannotStartLine(char32_t cp);
// True for the Chinese counting units that follow the digits of an amount (十, 万, 亿, ...).
bool IsCountingUnit(char32_t cp);
// True for characters that may break from their neighbours anywhere (CJK ideographs, kana,
// full-width forms and punctuation).
bool IsBreakAnywhere(char32_t cp);

}  // namespace platform::text
