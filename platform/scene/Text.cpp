/*
 * Lays out, measures and draws a text widget. Setters store a property and mark the widget only
 * when the value really changes; the layout itself is built lazily when a size or a drawing is
 * asked for. Measuring and drawing both go through CachedEntry, and ShownLayout derives the lines
 * cut with "…" from the full layout found there. Both caches are filled from const methods, and
 * the references handed out point into them, so a later call with other inputs can overwrite what
 * an earlier reference shows.
 */
#include "platform/scene/Text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/text/Utf8.h"

namespace platform::scene {

Text::Text() { SetRaycastTarget(false); }

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  MarkLayoutDirty();
}
void Text::SetFontSize(float size) {
  if (fontSize_ == size) return;
  fontSize_ = size;
  MarkLayoutDirty();
}
// Alignment is applied only in Draw and is no part of the layout key, so the measured size stays
// as it was and no new layout pass is asked for.
void Text::SetAlignment(TextAnchor a) {
  if (alignment_ == a) return;
  alignment_ = a;
  MarkChanged();
}
void Text::SetRichText(bool on) {
  if (rich_ == on) return;
  rich_ = on;
  MarkLayoutDirty();
}
void Text::SetWrap(bool on) {
  if (wrap_ == on) return;
  wrap_ = on;
  MarkLayoutDirty();
}
void Text::SetTruncateVertical(bool on) {
  if (truncate_ == on) return;
  truncate_ = on;
  MarkChanged();
}
void Text::SetLineSpacing(float s) {
  if (lineSpacing_ == s) return;
  lineSpacing_ = s;
  MarkLayoutDirty();
}

// The cut affects only ShownLayout. PreferredWidth and PreferredHeight keep reporting the full,
// uncut lines.
void Text::SetEllipsis(bool on) {
  if (ellipsis_ == on) return;
  ellipsis_ = on;
  MarkChanged();
}

text::TextLayout Text::LayoutFor(float width, bool wrap) const { return CachedLayout(width, wrap); }

namespace {

// The longest prefix of `run` (in whole characters) whose width is at most `room`. Widths grow
// with the prefix, so the search doubles the prefix until it is too wide and then halves the last
// step: it measures a few times the part that is kept, however long the run is.
std::size_t FittingPrefix(const std::string& run, float room, float fontSize, text::TextMeasurer& m) {
  std::vector<std::size_t> ends{0};  // byte ends of the first characters, as far as looked
  auto endAfter = [&](std::size_t chars) {
    while (ends.size() <= chars && ends.back() < run.size())
      ends.push_back(ends.back() + text::DecodeUtf8At(run, ends.back()).bytes);
    // Asking for more characters than the run has gives the run's full size, which is how the
    // doubling loop below notices the end.
    return ends[std::min(chars, ends.size() - 1)];
  };
  auto fits = [&](std::size_t chars) {
    return m.MeasureWidth(std::string_view(run).substr(0, endAfter(chars)), fontSize) <= room;
  };
  // Not even the mark fits in the width, so nothing of the run is kept.
  if (room < 0.0f) return 0;
  // `good` characters are known to fit; once the first loop ends, `bad` are known not to. If 5 of
  // 10 equally wide characters fit, the loop accepts 1, 2 and 4 and fails at 8; halving then
  // rejects 6 and accepts 5.
  std::size_t good = 0, bad = 1;
  while (fits(bad)) {
    if (endAfter(bad) == run.size()) return run.size();
    good = bad;
    bad *= 2;
  }
  while (bad - good > 1) {
    const std::size_t mid = good + (bad - good) / 2;
    (fits(mid) ? good : bad) = mid;
  }
  return endAfter(good);
}

}  // namespace

const text::TextLayout& Text::ShownLayout(float width) const {
  // `full` refers into the cache. Nothing below may call CachedEntry again, or the slot could be
  // refilled under it.
  const CacheEntry& full = CachedEntry(width, wrap_);
  if (!Cuts(full.layout, width)) return full.layout;
  text::TextMeasurer& m = text::CurrentMeasurer();
  // A refilled slot gets a new stamp, so a cut made from its former content can't match, even at
  // the same width.
  if (cut_.valid && cut_.from == full.stamp && cut_.width == width) return cut_.layout;
  static const std::string kEllipsis = "…";
  const float mark = m.MeasureWidth(kEllipsis, fontSize_);
  text::TextLayout lay = full.layout;
  for (text::Line& line : lay.lines) {
    if (line.width <= width + 0.01f) continue;
    // Whole runs that fit beside the mark stay; the first that does not is cut to what fits.
    const float room = width - mark;
    // With width 100, a mark of 10 and runs of 40, 30 and 50, room is 90: the first two stay (70)
    // and the third is cut to at most 20. If that piece measures 18, the line ends up 88 + 10 = 98
    // wide.
    std::size_t keep = 0;
    float kept = 0.0f;
    while (keep < line.runs.size() && kept + line.runs[keep].width <= room) kept += line.runs[keep++].width;
    if (keep < line.runs.size()) {
      text::LineRun& cut = line.runs[keep];
      cut.text.resize(FittingPrefix(cut.text, room - kept, fontSize_, m));
      cut.width = cut.text.empty() ? 0.0f : m.MeasureWidth(cut.text, fontSize_);
      if (!cut.text.empty()) {
        kept += cut.width;
        ++keep;
      }
    }
    // The mark takes the colour of the last kept run. With no run kept it has none, and is drawn
    // in the widget's colour.
    const std::optional<Color> color = keep > 0 ? line.runs[keep - 1].color : std::nullopt;
    line.runs.resize(keep);
    line.width = kept;
    text::LineRun tail;
    tail.text = kEllipsis;
    tail.x = line.width;
    tail.width = mark;
    tail.color = color;
    line.runs.push_back(tail);
    line.width += mark;
  }
  cut_.valid = true;
  cut_.from = full.stamp;
  cut_.width = width;
  cut_.layout = std::move(lay);
  return cut_.layout;
}

const text::TextLayout& Text::CachedLayout(float width, bool wrap) const { return CachedEntry(width, wrap).layout; }

const Text::CacheEntry& Text::CachedEntry(float width, bool wrap) const {
  // Unwrapped layouts don't depend on the width, so they share the key 0. A wrapped width is
  // raised to at least 0.001 so that an empty rect is never mistaken for "no wrapping".
  float w = wrap ? std::max(width, 0.001f) : 0.0f;
  text::TextMeasurer* m = &text::CurrentMeasurer();
  for (auto& c : cache_)
    if (c.valid && c.width == w && c.measurer == m && c.text == text_ && c.fontSize == fontSize_ && c.rich == rich_ &&
        c.spacing == lineSpacing_)
      return c;
  // No slot matches: the slots are refilled in turn, so the one filled longest ago is overwritten.
  CacheEntry& e = cache_[nextCache_];
  nextCache_ = (nextCache_ + 1) % cache_.size();
  e.valid = true;
  e.stamp = ++lastStamp_;
  e.width = w;
  e.measurer = m;
  e.text = text_;
  e.fontSize = fontSize_;
  e.rich = rich_;
  e.spacing = lineSpacing_;
  e.layout = text::LayoutText(text_, rich_, fontSize_, w, *m, lineSpacing_);
  return e;
}

float Text::PreferredHeight(float width) const {
  if (width < 0) width = GetNode() ? GetNode()->Width() : 0;
  return LayoutFor(width, wrap_).Height();
}

float Text::PreferredWidth() const { return LayoutFor(0, false).Width(); }

text::TextLayout Text::Layout() const { return ShownLayout(GetNode() ? GetNode()->Width() : 0); }

std::string Text::PlainText() const { return text::PlainText(text_, rich_); }

Color Text::RunColor(const text::LineRun& run) const {
  if (!run.color) return GetColor();
  const Scene* scene = Scene::Of(GetNode());
  const RunShade shade = scene ? scene->GetRunShade() : nullptr;
  return shade ? shade(*run.color, GetColor()) : *run.color;
}

void Text::Draw(DrawContext& ctx) {
  Node* n = GetNode();
  if (!n || text_.empty()) return;
  Color base = GetColor();
  Rect r = ctx.rect;
  Vec2 ws = ctx.worldScale;
  const text::TextLayout& lay = ShownLayout(ctx.size.x);
  // The enum runs row by row, so the remainder by 3 is the column and the quotient the row, each
  // turned into 0, 0.5 or 1. MiddleRight is 5: ax = 1 and ay = 0.5.
  int a = static_cast<int>(alignment_);
  float ax = static_cast<float>(a % 3) * 0.5f;
  float ay = static_cast<float>(a / 3) * 0.5f;
  float sy = ws.y, sx = ws.x;
  float blockH = lay.Height() * sy;
  // Y grows upwards. In a rect from 0 to 100, a 40 high block with ay = 0.5 gets top = 100 - 30 =
  // 70 and reaches down to 30.
  float top = r.yMax() - (r.height - blockH) * ay;  // canvas y of the first line's top
  float fontPx = fontSize_ * sy * ctx.scale;
  for (std::size_t i = 0; i < lay.lines.size(); ++i) {
    const text::Line& line = lay.lines[i];
    float lineTop = top - lay.lineHeight * sy * static_cast<float>(i);
    // Tests the line's bottom edge, so a line that would fit only partly is dropped along with
    // those after it.
    if (truncate_ && lineTop - lay.lineHeight * sy < r.y - 0.01f) break;
    float left = r.x + (r.width - line.width * sx) * ax;
    for (const text::LineRun& run : line.runs) {
      if (run.text.empty()) continue;
      Color c = run.color ? RunColor(run) : base;
      c = c * Tint();
      if (c.a <= 0.0f) continue;
      ctx.renderer->DrawText(run.text, fontPx, ToRgba8(c), ctx.PixelX(left + run.x * sx), ctx.PixelY(lineTop));
    }
  }
}

}  // namespace platform::scene
