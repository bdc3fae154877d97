/*
 * Turns marked-up text into lines of coloured runs that fit a width. ParseRichText removes the
 * colour tags and yields runs; LayoutText decodes these into one glyph list, where each glyph
 * remembers its run, and cuts it into paragraphs at newlines. MakeUnits groups a paragraph's
 * glyphs into units that should stay whole, which LayoutText places greedily, using Builder to
 * measure them and to build the finished lines. Breaks are chosen on the glyph list, so a colour
 * change alone is no place to break.
 */
#include "platform/text/RichText.h"

#include <algorithm>

namespace platform::text {

// ---------------------------------------------------------------- tags

namespace {
struct Tag {
  std::size_t begin, end;  // byte range of the tag text
  bool open;
  Color color;
  // Set once the tag has a partner; a tag without one stays in the text as typed.
  bool valid = false;
};

// Finds the colour tags in text order and pairs each closing tag with the latest opening tag still
// unpaired. In "<color=X>b</color></color>", with X a colour that parses, the first two tags
// become valid and the last one does not. The stack holds indexes because the vector may move its
// elements as it grows.
std::vector<Tag> ScanTags(std::string_view s) {
  std::vector<Tag> tags;
  std::vector<std::size_t> stack;
  std::size_t i = 0;
  while ((i = s.find('<', i)) != std::string_view::npos) {
    std::size_t close = s.find('>', i + 1);
    if (close == std::string_view::npos) break;
    std::string_view body = s.substr(i + 1, close - i - 1);
    // The first '<' is plain text here; going on one byte later lets a real tag after it be found,
    // as in "a < b<color=X>".
    if (body.find('<') != std::string_view::npos) {
      ++i;
      continue;
    }
    if (body == "/color") {
      tags.push_back({i, close + 1, false, {}});
      if (!stack.empty()) {
        tags[stack.back()].valid = true;
        tags.back().valid = true;
        stack.pop_back();
      }
      i = close + 1;
      continue;
    }
    // An empty value is no tag. Quotes are stripped only as a pair, and a colour that does not
    // parse leaves the whole tag as text.
    if (body.size() > 6 && body.substr(0, 6) == "color=") {
      std::string_view value = body.substr(6);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      if (auto c = platform::scene::ParseColor(value)) {
        tags.push_back({i, close + 1, true, *c});
        stack.push_back(tags.size() - 1);
        i = close + 1;
        continue;
      }
    }
    ++i;
  }
  return tags;
}

void Push(std::vector<StyledRun>& runs, std::string_view text, const std::optional<Color>& color) {
  if (text.empty()) return;
  // Neighbours of equal colour are joined, so they are later measured as one string.
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text.append(text);
    return;
  }
  runs.push_back({std::string(text), color});
}
}  // namespace

std::vector<StyledRun> ParseRichText(std::string_view s, bool richText) {
  std::vector<StyledRun> runs;
  if (!richText) {
    Push(runs, s, std::nullopt);
    return runs;
  }
  std::vector<Tag> tags = ScanTags(s);
  std::vector<Color> colors;
  std::size_t pos = 0;
  for (const Tag& t : tags) {
    // `pos` stays put, so the unpaired tag goes out with the text of the next push.
    if (!t.valid) continue;
    Push(runs, s.substr(pos, t.begin - pos), colors.empty() ? std::nullopt : std::optional<Color>(colors.back()));
    if (t.open)
      colors.push_back(t.color);
    else if (!colors.empty())
      colors.pop_back();
    pos = t.end;
  }
  Push(runs, s.substr(pos), colors.empty() ? std::nullopt : std::optional<Color>(colors.back()));
  return runs;
}

std::string PlainText(std::string_view s, bool richText) {
  std::string out;
  for (auto& r : ParseRichText(s, richText)) out += r.text;
  return out;
}

// ---------------------------------------------------------------- character classes

bool CannotStartLine(char32_t cp) {
  static constexpr char32_t kList[] = {U'，', U'。', U'、', U'；', U'：', U'？', U'！', U'）', U'」', U'』', U'】',
                                       U'》', U'〉', U'”',  U'’',  U'…',  U'—',  U'～', U'·',  U'．', U'％', U'﹐',
                                       U'﹑', U'﹒', U',',  U'.',  U';',  U':',  U'?',  U'!',  U')',  U']',  U'}',
                                       U'%',  U'〕', U'］', U'｝', U'ー', U'ゝ', U'ゞ', U'々'};
  return std::find(std::begin(kList), std::end(kList), cp) != std::end(kList);
}

// MakeUnits ties the glyph after one of these to the same unit, unless it is a blank.
static bool CannotEndLine(char32_t cp) {
  static constexpr char32_t kList[] = {U'（', U'「', U'『', U'【', U'《', U'〈', U'“',
                                       U'‘',  U'〔', U'［', U'｛', U'￥', U'¥'};
  return std::find(std::begin(kList), std::end(kList), cp) != std::end(kList);
}

// Each of these glyphs starts as a unit of its own in MakeUnits. Curly quotes, the dash and the
// ellipsis are included so that the start and end rules can then tie them to the proper neighbour.
bool IsBreakAnywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) ||    // CJK radicals, punctuation, kana, ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||    // Hangul
         (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
         (cp >= 0xFE30 && cp <= 0xFE4F) ||    // CJK compatibility forms
         (cp >= 0xFF00 && cp <= 0xFFEF) ||    // full-width forms
         (cp >= 0x20000 && cp <= 0x2FFFF) ||  // extension ideographs
         (cp >= 0x1F300 && cp <= 0x1FAFF) ||  // emoji pictographs
         cp == U'…' || cp == U'—' || cp == U'“' || cp == U'”' || cp == U'‘' || cp == U'’';
}

// The ideographic space U+3000 also lies in a range of IsBreakAnywhere, so MakeUnits must test for
// blanks first.
static bool IsBlank(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

bool IsCountingUnit(char32_t cp) {
  static constexpr char32_t kList[] = {U'个', U'十', U'百', U'千', U'万', U'亿', U'兆', U'京', U'垓', U'秭'};
  return std::find(std::begin(kList), std::end(kList), cp) != std::end(kList);
}

static bool IsDigit(char32_t cp) { return cp >= U'0' && cp <= U'9'; }
static bool IsCurrency(char32_t cp) { return cp == U'¥' || cp == U'￥'; }

// ---------------------------------------------------------------- layout

std::string Line::Text() const {
  std::string s;
  for (auto& r : runs) s += r.text;
  return s;
}

float TextLayout::Width() const {
  float w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  return w;
}

std::vector<std::string> TextLayout::LineTexts() const {
  std::vector<std::string> out;
  for (auto& l : lines) out.push_back(l.Text());
  return out;
}

namespace {
struct Glyph {
  char32_t cp;
  int run;
};

// A piece that is never split unless it alone is wider than a line.
struct Unit {
  std::size_t begin, end;  // glyph range
  bool blank;
};

// Whether glyphs i - 1 and i belong to one number, which no line break may cut: the digits,
// the "," and "." between them, the currency sign before them and the counting units after
// them ("¥1,163.442十万亿" is one number).
bool InNumber(const std::vector<Glyph>& g, std::size_t begin, std::size_t i) {
  if (i <= begin || i >= g.size()) return false;
  const char32_t a = g[i - 1].cp, b = g[i].cp;
  // A comma or point belongs to the number only with a digit after it, so the comma in "5, 6" does
  // not.
  const bool nextDigit = i + 1 < g.size() && IsDigit(g[i + 1].cp);
  if (IsDigit(a)) return IsDigit(b) || IsCountingUnit(b) || ((b == U',' || b == U'.') && nextDigit);
  if (IsCurrency(a) || a == U',' || a == U'.')
    return IsDigit(b) && (IsCurrency(a) || (i >= begin + 2 && IsDigit(g[i - 2].cp)));
  // Walks back over the units to what precedes them: "3十万" holds together, while "百万" with no
  // digit before it does not count as a number.
  if (IsCountingUnit(a) && IsCountingUnit(b)) {
    std::size_t j = i - 1;
    while (j > begin && IsCountingUnit(g[j].cp)) --j;
    return IsDigit(g[j].cp);
  }
  return false;
}

// A "+" between two amounts ("¥17,147+¥113,170") is a place to break, after the "+".
bool BreaksAfterPlus(const std::vector<Glyph>& g, std::size_t begin, std::size_t i) {
  return i >= begin + 2 && i < g.size() && g[i - 1].cp == U'+' && IsDigit(g[i - 2].cp) &&
         (IsDigit(g[i].cp) || IsCurrency(g[i].cp));
}

// Both methods measure each stretch of glyphs from one run as a single string, so a line's width
// matches the text that will be drawn. The runs and the measurer are held by reference and must
// outlive the builder.
class Builder {
 public:
  Builder(const std::vector<StyledRun>& runs, float fontSize, TextMeasurer& m) : runs_(runs), size_(fontSize), m_(m) {}

  float Width(const std::vector<Glyph>& g, std::size_t b, std::size_t e) {
    float w = 0;
    std::size_t i = b;
    while (i < e) {
      std::size_t j = i;
      std::string s;
      while (j < e && g[j].run == g[i].run) AppendUtf8(s, g[j++].cp);
      w += m_.MeasureWidth(s, size_);
      i = j;
    }
    return w;
  }

  Line MakeLine(const std::vector<Glyph>& g, std::size_t b, std::size_t e) {
    Line line;
    float x = 0;
    std::size_t i = b;
    while (i < e) {
      std::size_t j = i;
      LineRun r;
      while (j < e && g[j].run == g[i].run) AppendUtf8(r.text, g[j++].cp);
      r.color = runs_[static_cast<std::size_t>(g[i].run)].color;
      r.x = x;
      r.width = m_.MeasureWidth(r.text, size_);
      x += r.width;
      line.runs.push_back(std::move(r));
      i = j;
    }
    line.width = x;
    return line;
  }

 private:
  const std::vector<StyledRun>& runs_;
  float size_;
  TextMeasurer& m_;
};

// Covers [b, e) with adjoining units and no gaps, which LayoutText needs when it ends one line
// where the next unit begins. "Hello 世界。" gives "Hello", a blank, "世" and "界。", the full stop
// being attached because it cannot start a line.
std::vector<Unit> MakeUnits(const std::vector<Glyph>& g, std::size_t b, std::size_t e) {
  std::vector<Unit> units;
  bool joinNext = false;
  for (std::size_t i = b; i < e;) {
    char32_t cp = g[i].cp;
    std::size_t j = i + 1;
    bool blank = IsBlank(cp);
    if (blank) {
      while (j < e && IsBlank(g[j].cp)) ++j;
    } else if (!IsBreakAnywhere(cp)) {
      while (j < e && !IsBlank(g[j].cp) && !IsBreakAnywhere(g[j].cp) && !BreaksAfterPlus(g, b, j)) ++j;
    }
    // Ideographic counting units are split off by the scan above, so InNumber is what joins "十"
    // back to the digits before it. A blank is never attached and nothing is attached to one.
    bool attach =
        !units.empty() && !units.back().blank && !blank && (joinNext || CannotStartLine(cp) || InNumber(g, b, i));
    if (attach)
      units.back().end = j;
    else
      units.push_back({i, j, blank});
    joinNext = !blank && CannotEndLine(g[j - 1].cp);
    i = j;
  }
  return units;
}
}  // namespace

TextLayout LayoutText(std::string_view source, bool richText, float fontSize, float maxWidth, TextMeasurer& measurer,
                      float lineSpacing) {
  TextLayout layout;
  layout.lineHeight = measurer.LineHeight(fontSize) * lineSpacing;
  std::vector<StyledRun> runs = ParseRichText(source, richText);
  std::vector<Glyph> glyphs;
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (char32_t cp : DecodeUtf8(runs[r].text)) glyphs.push_back({cp, static_cast<int>(r)});
  Builder b(runs, fontSize, measurer);

  std::size_t start = 0;
  // One pass per paragraph, each giving at least one line: empty text gives one empty line, and
  // "a\n" gives "a" and an empty line.
  while (true) {
    std::size_t end = start;
    while (end < glyphs.size() && glyphs[end].cp != U'\n') ++end;
    // Paragraph [start, end).
    std::size_t paraEnd = end;
    // Drops the '\r' of a CRLF ending so that it is neither measured nor drawn.
    if (end > start && glyphs[end - 1].cp == U'\r') --paraEnd;
    if (maxWidth <= 0) {
      layout.lines.push_back(b.MakeLine(glyphs, start, paraEnd));
    } else {
      std::vector<Unit> units = MakeUnits(glyphs, start, paraEnd);
      std::size_t lineBegin = start;
      float lineW = 0;
      bool lineHasInk = false;
      for (const Unit& u : units) {
        float w = b.Width(glyphs, u.begin, u.end);
        // The blank stays in the line and in its width. With glyphs 10 wide and maxWidth 50, "abc
        // de" breaks before "de", and the first line is "abc " at width 40.
        if (u.blank) {  // blanks hang at the end of a line rather than start the next one
          lineW += w;
          continue;
        }
        // The small tolerance absorbs rounding in the summed widths. A line holding only blanks is
        // not ended here.
        if (lineHasInk && lineW + w > maxWidth + 0.001f) {
          layout.lines.push_back(b.MakeLine(glyphs, lineBegin, u.begin));
          lineBegin = u.begin;
          lineW = 0;
          lineHasInk = false;
        }
        if (w > maxWidth + 0.001f && !lineHasInk) {
          // Wider than a whole line: split by character.
          float acc = lineW;
          // The chunk starts at the line's start, not the unit's, so blanks already on the line
          // are kept.
          std::size_t chunkBegin = lineBegin;
          bool ink = false;
          // Never inside a number: where the line fills up in the middle of one, it breaks
          // before the number instead, or (a number wider than the whole line) runs on.
          std::size_t lastBreak = 0;  // the last place in this chunk a break may go (0: none)
          // With glyphs 10 wide and maxWidth 40, "ab12345" overflows at '3', breaks at the
          // remembered place before '1', and goes on with "12" already counted as 20. No later
          // break is allowed, so the second line is "12345" at width 50.
          for (std::size_t i = u.begin; i < u.end; ++i) {
            float cw = b.Width(glyphs, i, i + 1);
            const bool may = ink && !InNumber(glyphs, start, i);
            if (acc + cw > maxWidth + 0.001f && ink) {
              const std::size_t at = may ? i : lastBreak;
              if (at > chunkBegin) {
                layout.lines.push_back(b.MakeLine(glyphs, chunkBegin, at));
                chunkBegin = at;
                // Glyphs between the break and i move to the new chunk, so their width is measured
                // again; it is 0 when the break is at i.
                acc = b.Width(glyphs, at, i);
                lastBreak = 0;
              }
            } else if (may) {
              lastBreak = i;
            }
            acc += cw;
            ink = true;
          }
          // The last chunk is left open, so following units may still join its line.
          lineBegin = chunkBegin;
          lineW = acc;
          lineHasInk = true;
          continue;
        }
        lineW += w;
        lineHasInk = true;
      }
      layout.lines.push_back(b.MakeLine(glyphs, lineBegin, paraEnd));
    }
    if (end >= glyphs.size()) break;
    start = end + 1;
  }
  return layout;
}

}  // namespace platform::text
