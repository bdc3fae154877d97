#pragma once
// Measures text for layout. The null renderer's measurer is deterministic (fixed advance per
// code point, fixed line height); the TTF font implements it with real glyph metrics.
#include <string_view>

namespace platform::text {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of a single-line UTF-8 run (no tags, no line breaks) at this font size.
  virtual float MeasureWidth(std::string_view utf8, float fontSize) = 0;
  // Distance from one line's top to the next line's top at this font size.
  virtual float LineHeight(float fontSize) = 0;
};

// Fixed metrics: every code point advances `advanceFactor` x font size, a line is
// `lineFactor` x font size high. Deterministic, used by tests and as the fallback.
class FixedMeasurer : public TextMeasurer {
 public:
  explicit FixedMeasurer(float advanceFactor = 1.0f, float lineFactor = 1.25f)
      : advance_(advanceFactor), line_(lineFactor) {}
  float MeasureWidth(std::string_view utf8, float fontSize) override;
  float LineHeight(float fontSize) override { return fontSize * line_; }
  float AdvanceFactor() const { return advance_; }

 private:
  float advance_;
  float line_;
};

// The measurer that Text widgets use for layout. Defaults to a FixedMeasurer; the renderer
// that draws the scene installs its own. Passing nullptr restores the default.
TextMeasurer& CurrentMeasurer();
void SetCurrentMeasurer(TextMeasurer* measurer);

}  // namespace platform::text
