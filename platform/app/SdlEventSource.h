#pragma once
// Events from SDL: window minimised or hidden = background, restored or shown again = return,
// window closed or SDL_QUIT = quit (the mobile SDL app events map the same way). Every other
// event goes to the input listener, on the main loop, in arrival order.
#include <SDL.h>

#include <functional>

#include "platform/app/App.h"

namespace platform::app {

class SdlEventSource : public EventSource {
 public:
  using InputListener = std::function<void(const SDL_Event&)>;
  void SetInputListener(InputListener listener) { input_ = std::move(listener); }
  void Poll(std::vector<AppEvent>& out) override;

  // Maps one SDL event to a lifecycle event; false when it is none (it is then input).
  static bool Translate(const SDL_Event& e, AppEvent& out);

 private:
  InputListener input_;
};

}  // namespace platform::app
