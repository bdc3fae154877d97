// The notice window a second start shows: its text drawn whole in the game's font and wrapped to
// the window, and ended by what ends it (the button, Enter, Esc, the window's close) and by
// nothing else, as the player's input reaches it through SDL's event queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/NoticeWindow.h"
#include "platform/render/SdlRenderer.h"
#include "platform/text/TtfFont.h"

namespace {

using platform::app::LayOutNotice;
using platform::app::Notice;
using platform::render::Rgba8;

const Notice kNotice{"Korsavin", "游戏已经在运行：同一个存档文件夹只能开一个游戏。",
                     "/home/player/.local/share/mavelo/with/a/folder/path/long/enough/to/wrap/over/two/lines",
                     "确  定"};

TEST(NoticeWindow, ItsTextIsDrawnWholeInTheGamesFontAndWrappedToTheWindow) {
  std::shared_ptr<platform::text::TtfFont> font = platform::text::DefaultFont();
  ASSERT_TRUE(font->IsOpen());
  std::vector<char32_t> missing;
  EXPECT_TRUE(font->Covers(kNotice.text + kNotice.button, &missing)) << missing.size() << " characters missing";
  for (const float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    const platform::app::NoticeLayout layout = LayOutNotice(kNotice, *font, scale);
    ASSERT_GE(layout.lines.size(), 4u);  // the text and the detail each over two lines at least
    std::string shown;
    for (const auto& line : layout.lines) {
      shown += line.text;
      // Within the window, the margin kept but for what the measure of a whole line adds.
      EXPECT_LE(line.x + font->MeasureWidth(line.text, line.size), layout.width - line.x / 2) << line.text;
    }
    EXPECT_EQ(shown, kNotice.text + kNotice.detail);
    EXPECT_LE(layout.lines.back().y + font->LineHeight(layout.lines.back().size), layout.button.y);
    EXPECT_LE(layout.button.x + layout.button.w, static_cast<float>(layout.width));
    EXPECT_LE(layout.button.y + layout.button.h, static_cast<float>(layout.height));

    platform::render::SoftwareRenderer r(layout.width, layout.height, font);
    platform::app::DrawNotice(r, kNotice, layout);
    // Dark glyph pixels on every text line, white label pixels on the button.
    auto count = [&](float x0, float y0, float x1, float y1, const std::function<bool(Rgba8)>& is) {
      int n = 0;
      for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) n += is(r.PixelAt(x, y));
      return n;
    };
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      const auto& line = layout.lines[i];
      EXPECT_GT(count(0, line.y, layout.width, line.y + font->LineHeight(line.size),
                      [](Rgba8 c) { return c.r < 170 && c.g < 170; }),
                0)
          << "line " << i;
    }
    const auto& b = layout.button;
    EXPECT_GT(count(b.x, b.y, b.x + b.w, b.y + b.h, [](Rgba8 c) { return c.r > 240 && c.g > 240 && c.b > 240; }),
              static_cast<int>(20 * scale * scale));
  }
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  return e;
}
SDL_Event Mouse(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<int>(x);
  e.button.y = static_cast<int>(y);
  return e;
}
SDL_Event Event(Uint32 type, Uint8 windowEvent = 0) {
  SDL_Event e{};
  e.type = type;
  e.window.event = windowEvent;
  return e;
}

TEST(NoticeWindow, TheButtonEnterEscOrTheWindowsCloseEndItAndNothingElse) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const platform::app::NoticeLayout layout = LayOutNotice(kNotice, *platform::text::DefaultFont());
  const float bx = layout.button.x + layout.button.w / 2, by = layout.button.y + layout.button.h / 2;
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    bool ends;  // the events end it (else it waits on)
  };
  const Case cases[] = {
      {"a click on the button", {Mouse(SDL_MOUSEBUTTONDOWN, bx, by), Mouse(SDL_MOUSEBUTTONUP, bx, by)}, true},
      {"Enter", {Key(SDLK_RETURN)}, true},
      {"keypad Enter", {Key(SDLK_KP_ENTER)}, true},
      {"Esc", {Key(SDLK_ESCAPE)}, true},
      {"the window's close", {Event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE)}, true},
      {"quit", {Event(SDL_QUIT)}, true},
      {"a click beside the button", {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), Mouse(SDL_MOUSEBUTTONUP, 5, 5)}, false},
      {"a click that leaves the button before it is let go",
       {Mouse(SDL_MOUSEBUTTONDOWN, bx, by), Mouse(SDL_MOUSEBUTTONUP, 5, 5)},
       false},
      {"a click let go on the button that went down beside it",
       {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), Mouse(SDL_MOUSEBUTTONUP, bx, by)},
       false},
      {"another key", {Key(SDLK_a), Key(SDLK_SPACE)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<SDL_Event> queue = c.events;
    // A mark after them, then Esc: a notice still waiting at the mark takes it and ends at Esc.
    queue.push_back(Event(SDL_USEREVENT));
    queue.push_back(Key(SDLK_ESCAPE));
    for (SDL_Event& e : queue) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    EXPECT_TRUE(platform::app::ShowNotice(kNotice));
    SDL_PumpEvents();
    SDL_Event left;
    const bool markLeft = SDL_PeepEvents(&left, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) == 1;
    EXPECT_EQ(markLeft, c.ends);
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
