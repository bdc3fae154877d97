/*
 * Computes fixed-advance widths and holds the process-wide current measurer as a borrowed pointer,
 * which whoever installs it must reset before destroying that measurer.
 */
#include "platform/text/TextMeasurer.h"

#include "platform/text/RichText.h"

namespace platform::text {

float FixedMeasurer::MeasureWidth(std::string_view utf8, float fontSize) {
  return static_cast<float>(CodePointCount(utf8)) * advance_ * fontSize;
}

namespace {
TextMeasurer* g_current = nullptr;
}

TextMeasurer& CurrentMeasurer() {
  static FixedMeasurer fallback;
  return g_current ? *g_current : fallback;
}

void SetCurrentMeasurer(TextMeasurer* measurer) { g_current = measurer; }

}  // namespace platform::text
