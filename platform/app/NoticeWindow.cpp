/*
 * Turns a notice into measured lines and a button, paints them, and blocks in an SDL event loop of
 * its own until the player ends it. LayOutNotice stacks everything downwards from the top margin,
 * so the window's height follows from how the text wraps. ShowNotice keeps one layout for both
 * painting and hit testing, which is why a click lands on the button as drawn. Nothing is painted
 * on a timer: a frame is drawn at the start, when the window needs it again, and when the button's
 * pressed state changes.
 */
#include "platform/app/NoticeWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/SdlRenderer.h"
#include "platform/text/RichText.h"
#include "platform/text/TtfFont.h"

namespace platform::app {
namespace {

// The window's width and the rest of its measures, in points.
constexpr float kWidth = 380;
constexpr float kMargin = 22;
constexpr float kTextSize = 18;
constexpr float kDetailSize = 14;
constexpr float kGap = 10;  // between the text and the detail
constexpr float kButtonGap = 20;
constexpr float kButtonWidth = 112;
constexpr float kButtonHeight = 40;
constexpr float kLabelSize = 18;

constexpr render::Rgba8 kBackground{250, 246, 238, 255};
constexpr render::Rgba8 kTextColour{58, 42, 32, 255};
constexpr render::Rgba8 kDetailColour{128, 116, 104, 255};
constexpr render::Rgba8 kButtonColour{204, 70, 48, 255};
constexpr render::Rgba8 kButtonHeld{160, 50, 34, 255};
constexpr render::Rgba8 kLabelColour{255, 255, 255, 255};

// The left and top edges count as inside, the right and bottom ones do not: with x = 10 and w = 5,
// 10 is in and 15 is out.
bool Inside(const render::PixelRect& r, float x, float y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

}  // namespace

NoticeLayout LayOutNotice(const Notice& notice, text::TextMeasurer& measurer, float scale) {
  NoticeLayout out;
  const float margin = kMargin * scale;
  // The text keeps a margin on both sides: 380 - 2 * 22 = 336 points, or 672 pixels at scale 2.
  const float wrap = (kWidth - 2 * kMargin) * scale;
  float y = margin;
  // Wraps one block of text and moves y below it, so the order of the calls is the order down the
  // window.
  auto add = [&](const std::string& source, float size, render::Rgba8 colour) {
    const text::TextLayout laid = text::LayoutText(source, /*richText=*/false, size, wrap, measurer);
    for (const text::Line& line : laid.lines) {
      out.lines.push_back({line.Text(), margin, y, size, colour});
      y += laid.lineHeight;
    }
  };
  add(notice.text, kTextSize * scale, kTextColour);
  if (!notice.detail.empty()) {
    y += kGap * scale;
    add(notice.detail, kDetailSize * scale, kDetailColour);
  }
  y += kButtonGap * scale;
  out.width = static_cast<int>(std::lround(kWidth * scale));
  // Placed from the right edge: at scale 1, x = 380 - 22 - 112 = 246, leaving the 22 point margin
  // beyond the button.
  out.button = {out.width - margin - kButtonWidth * scale, std::round(y), kButtonWidth * scale, kButtonHeight * scale};
  out.height = static_cast<int>(std::lround(y + kButtonHeight * scale + margin));
  out.labelSize = kLabelSize * scale;
  return out;
}

void DrawNotice(render::Renderer& renderer, const Notice& notice, const NoticeLayout& layout, bool held) {
  renderer.BeginFrame(kBackground);
  for (const NoticeLayout::Line& line : layout.lines)
    renderer.DrawText(line.text, line.size, line.colour, line.x, line.y);
  const render::PixelRect& b = layout.button;
  renderer.FillRect(b, held ? kButtonHeld : kButtonColour);
  text::TextMeasurer& m = renderer.Measurer();
  const float labelWidth = m.MeasureWidth(notice.button, layout.labelSize);
  const float labelHeight = m.LineHeight(layout.labelSize);
  // Centred by halving the space left over: a label 32 wide in a button of 112 starts 40 in.
  // Rounding starts it on a whole pixel.
  renderer.DrawText(notice.button, layout.labelSize, kLabelColour, std::round(b.x + (b.w - labelWidth) / 2),
                    std::round(b.y + (b.h - labelHeight) / 2));
  renderer.EndFrame();
}

bool ShowNotice(const Notice& notice) {
  std::shared_ptr<text::TtfFont> font = text::DefaultFont();
  if (!font->IsOpen()) return false;  // nothing could be read in it
  // Laid out in points first, for the window's size; again in its pixels once it is open (a
  // high-DPI screen has more pixels than points).
  NoticeLayout layout = LayOutNotice(notice, *font);
  render::WindowOptions options;
  options.title = notice.title;
  options.width = layout.width;
  options.height = layout.height;
  options.resizable = false;
  std::unique_ptr<render::WindowRenderer> window = render::WindowRenderer::Create(options, font);
  if (!window) return false;
  SDL_RaiseWindow(window->Window());
  // Pixels per point as the open window really has them: 760 pixels of output for a layout 380
  // wide gives 2.
  const float scale = static_cast<float>(window->OutputWidth()) / static_cast<float>(layout.width);
  layout = LayOutNotice(notice, *font, scale);
  bool held = false;  // a click that went down on the button
  // Captures by reference, so each call paints the current value of held.
  auto draw = [&] { DrawNotice(*window, notice, layout, held); };
  draw();
  SDL_Event e;
  while (SDL_WaitEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT: return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          draw();
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER || e.key.keysym.sym == SDLK_ESCAPE)
          return true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Mouse positions come in window points but the layout is in pixels, hence the scaling: at
        // scale 2 a click at x = 300 is tested at 600.
        if (e.button.button == SDL_BUTTON_LEFT && Inside(layout.button, e.button.x * scale, e.button.y * scale)) {
          held = true;
          draw();
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && held) {
          if (Inside(layout.button, e.button.x * scale, e.button.y * scale)) return true;
          // Let go outside the button: the press is dropped and the notice stays open.
          held = false;
          draw();
        }
        break;
      default: break;
    }
  }
  // Reached only when waiting for an event fails; the notice was already drawn, so it counts as
  // shown.
  return true;
}

}  // namespace platform::app
