/*
 * Drains SDL's queue at each poll and splits it in two: events that Translate recognises are
 * appended for the main loop, the rest go straight to the input listener if one is set.
 */
#include "platform/app/SdlEventSource.h"

namespace platform::app {

bool SdlEventSource::Translate(const SDL_Event& e, AppEvent& out) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out = AppEvent::Quit; return true;
    case SDL_APP_WILLENTERBACKGROUND: out = AppEvent::Background; return true;
    case SDL_APP_DIDENTERFOREGROUND: out = AppEvent::Return; return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: out = AppEvent::Background; return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        // Return can therefore arrive with no Background before it, as when a visible window is
        // maximised.
        case SDL_WINDOWEVENT_MAXIMIZED: out = AppEvent::Return; return true;
        case SDL_WINDOWEVENT_CLOSE: out = AppEvent::Quit; return true;
        default: return false;
      }
    default: return false;
  }
}

void SdlEventSource::Poll(std::vector<AppEvent>& out) {
  // Without SDL's event subsystem there is no queue to read, so the poll reports nothing.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    AppEvent a;
    if (Translate(e, a)) {
      out.push_back(a);
    } else if (input_) {
      input_(e);
    }
  }
}

}  // namespace platform::app
