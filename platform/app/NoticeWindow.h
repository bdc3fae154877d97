#pragma once
// A small window of the game's own that tells the player one thing and waits for OK: for what
// must be said before the game's own window opens (a second start on a data folder in use). It
// is drawn by the game's software renderer with the game's font, so it shows the same on any
// desktop (the system's message box needs zenity on X11, or core fonts with Chinese glyphs).
//
// The text is wrapped to the window, a smaller grey detail under it, and an OK button at the
// bottom right. The button (a click released on it), Enter, Esc or the window's close end it.
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/text/TextMeasurer.h"

namespace platform::app {

struct Notice {
  std::string title;   // the window's title
  std::string text;    // "\n" breaks; long lines wrap
  std::string detail;  // under the text, smaller and grey ("" for none)
  std::string button;  // the OK button's label
};

// Where everything of a notice goes, in output pixels at `scale` pixels a point.
struct NoticeLayout {
  struct Line {
    std::string text;
    float x = 0, y = 0, size = 0;
    render::Rgba8 colour;
  };
  int width = 0, height = 0;  // the window's
  std::vector<Line> lines;
  render::PixelRect button;
  float labelSize = 0;
};
NoticeLayout LayOutNotice(const Notice& notice, text::TextMeasurer& measurer, float scale = 1.0f);

// Draws one whole frame of the notice into `renderer` (its output the layout's size); `held`
// draws the button pressed.
void DrawNotice(render::Renderer& renderer, const Notice& notice, const NoticeLayout& layout, bool held = false);

// Opens the window and waits until the player ends it. False, with nothing shown, when no
// window can be opened or the game's font cannot be.
bool ShowNotice(const Notice& notice);

}  // namespace platform::app
