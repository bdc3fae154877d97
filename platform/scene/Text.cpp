#include "platform/scene/Text.h"

#include <algorithm>
#include <string>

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

void Text::SetEllipsis(bool on) {
  if (ellipsis_ == on) return;
  ellipsis_ = on;
  MarkChanged();
}

text::TextLayout Text::LayoutFor(float width, bool wrap) const { return CachedLayout(width, wrap); }

text::TextLayout Text::ShownLayout(float width) const {
  text::TextLayout lay = CachedLayout(width, wrap_);
  if (!Cuts(lay, width)) return lay;
  static const std::string kEllipsis = "…";
  text::TextMeasurer& m = text::CurrentMeasurer();
  const float mark = m.MeasureWidth(kEllipsis, fontSize_);
  for (text::Line& line : lay.lines) {
    if (line.width <= width + 0.01f) continue;
    // Drops code points from the end until the rest and the mark fit.
    while (!line.runs.empty() && line.width + mark > width) {
      text::LineRun& last = line.runs.back();
      last.text.resize(text::LastUnitStart(last.text));
      line.width -= last.width;
      last.width = last.text.empty() ? 0.0f : m.MeasureWidth(last.text, fontSize_);
      line.width += last.width;
      if (last.text.empty()) line.runs.pop_back();
    }
    text::LineRun tail;
    tail.text = kEllipsis;
    tail.x = line.width;
    tail.width = mark;
    if (!line.runs.empty()) tail.color = line.runs.back().color;
    line.runs.push_back(tail);
    line.width += mark;
  }
  return lay;
}

const text::TextLayout& Text::CachedLayout(float width, bool wrap) const {
  float w = wrap ? std::max(width, 0.001f) : 0.0f;
  text::TextMeasurer* m = &text::CurrentMeasurer();
  for (auto& c : cache_)
    if (c.valid && c.width == w && c.measurer == m && c.text == text_ && c.fontSize == fontSize_ && c.rich == rich_ &&
        c.spacing == lineSpacing_)
      return c.layout;
  CacheEntry& e = cache_[nextCache_];
  nextCache_ = (nextCache_ + 1) % cache_.size();
  e.valid = true;
  e.width = w;
  e.measurer = m;
  e.text = text_;
  e.fontSize = fontSize_;
  e.rich = rich_;
  e.spacing = lineSpacing_;
  e.layout = text::LayoutText(text_, rich_, fontSize_, w, *m, lineSpacing_);
  return e.layout;
}

float Text::PreferredHeight(float width) const {
  if (width < 0) width = GetNode() ? GetNode()->Width() : 0;
  return LayoutFor(width, wrap_).Height();
}

float Text::PreferredWidth() const { return LayoutFor(0, false).Width(); }

text::TextLayout Text::Layout() const { return ShownLayout(GetNode() ? GetNode()->Width() : 0); }

std::string Text::PlainText() const { return text::PlainText(text_, rich_); }

namespace {
Text::RunShade g_runShade = nullptr;
}  // namespace

void Text::SetRunShade(RunShade shade) { g_runShade = shade; }

Color Text::RunColor(const text::LineRun& run) const {
  if (!run.color) return GetColor();
  return g_runShade ? g_runShade(*run.color, GetColor()) : *run.color;
}

void Text::Draw(DrawContext& ctx) {
  Node* n = GetNode();
  if (!n || text_.empty()) return;
  Color base = GetColor();
  Rect r = ctx.rect;
  Vec2 ws = ctx.worldScale;
  const text::TextLayout* shown = &CachedLayout(ctx.size.x, wrap_);
  text::TextLayout cut;
  if (Cuts(*shown, ctx.size.x)) {
    cut = ShownLayout(ctx.size.x);
    shown = &cut;
  }
  const text::TextLayout& lay = *shown;
  int a = static_cast<int>(alignment_);
  float ax = static_cast<float>(a % 3) * 0.5f;
  float ay = static_cast<float>(a / 3) * 0.5f;
  float sy = ws.y, sx = ws.x;
  float blockH = lay.Height() * sy;
  float top = r.yMax() - (r.height - blockH) * ay;  // canvas y of the first line's top
  float fontPx = fontSize_ * sy * ctx.scale;
  for (std::size_t i = 0; i < lay.lines.size(); ++i) {
    const text::Line& line = lay.lines[i];
    float lineTop = top - lay.lineHeight * sy * static_cast<float>(i);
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
