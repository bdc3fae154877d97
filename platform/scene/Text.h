#pragma once
// Text: UTF-8 with optional rich-text colour tags, wrapping (CJK by character, Latin by word,
// numbers and amounts never cut), "\n" breaks, runs of blanks kept, alignment, size, colour and
// overflow.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene/Graphic.h"
#include "platform/text/RichText.h"

namespace platform::scene {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public ComponentOf<Text, Graphic> {
 public:
  Text();

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  // Off for texts the player typed, so that tags in them show literally.
  bool RichText() const { return rich_; }
  void SetRichText(bool on);
  // Wrap at the rect's width (otherwise lines run on).
  bool Wrap() const { return wrap_; }
  void SetWrap(bool on);
  // Lines below the rect's bottom are dropped (otherwise they are drawn outside).
  bool TruncateVertical() const { return truncate_; }
  void SetTruncateVertical(bool on);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  // A line that does not fit the rect's width ends in "…" where it is cut (for texts that do
  // not wrap: names, titles).
  bool Ellipsis() const { return ellipsis_; }
  void SetEllipsis(bool on);

  // Height needed to show all lines at the given width (at the node's own width when < 0).
  float PreferredHeight(float width = -1.0f) const;
  // Width of the widest line without wrapping.
  float PreferredWidth() const;
  // The laid-out lines for the node's current width (plain text with colours, for tests).
  text::TextLayout Layout() const;
  // The shown text without tags.
  std::string PlainText() const;

  // The colour a run is drawn in (before the tint): its own colour through the run shade of the
  // text's scene (Scene::SetRunShade), or the widget's colour when it has none.
  Color RunColor(const text::LineRun& run) const;

  void Draw(DrawContext& ctx) override;

 private:
  text::TextLayout LayoutFor(float width, bool wrap) const;
  // Layouts for the last few (width, measurer, text, style) combinations: layout passes and
  // drawing ask for the same ones again and again.
  const text::TextLayout& CachedLayout(float width, bool wrap) const;
  // The lines as shown at `width`: cut with "…" when the ellipsis is on and they are too wide.
  // The cut is kept until the text, its style or the width changes.
  const text::TextLayout& ShownLayout(float width) const;
  // Whether `lay` is too wide for `width` and is shown cut with "…".
  bool Cuts(const text::TextLayout& lay, float width) const {
    return ellipsis_ && !wrap_ && lay.Width() > width + 0.01f;
  }
  struct CacheEntry {
    bool valid = false;
    std::uint64_t stamp = 0;  // which filling of the cache this layout is
    float width = 0;
    text::TextMeasurer* measurer = nullptr;
    std::string text;
    float fontSize = 0;
    bool rich = true;
    float spacing = 1;
    text::TextLayout layout;
  };
  const CacheEntry& CachedEntry(float width, bool wrap) const;
  mutable std::array<CacheEntry, 3> cache_;
  mutable std::size_t nextCache_ = 0;
  mutable std::uint64_t lastStamp_ = 0;
  // The last cut layout, and the full layout (its stamp, which also names the measurer) and width
  // it was cut from.
  struct CutEntry {
    bool valid = false;
    std::uint64_t from = 0;
    float width = 0;
    text::TextLayout layout;
  };
  mutable CutEntry cut_;
  std::string text_;
  float fontSize_ = 30.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool rich_ = true;
  bool wrap_ = true;
  bool truncate_ = false;
  float lineSpacing_ = 1.0f;
  bool ellipsis_ = false;
};

}  // namespace platform::scene
