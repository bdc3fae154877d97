// Desktop entry point: opens the game window, builds the scene root and runs the main loop,
// with the simulated ad network standing in for the ad-mediation SDK.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "core/SceneRoot.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/app/App.h"
#include "platform/app/SdlEventSource.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Storage.h"
#include "platform/sys/AppServices.h"
#include "platform/sys/Clock.h"

int main(int, char**) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "%s: no display found (DISPLAY and WAYLAND_DISPLAY are unset); cannot open the game window.\n",
                 BuildSettings::kTitle);
    return 1;
  }
  // The software renderer must not probe OpenGL first.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  platform::storage::SetDataFolder(platform::storage::DefaultDataFolder(BuildSettings::kShortName));
  platform::prefs::FilePrefs prefs(platform::storage::DataFolder() + "/" + platform::prefs::kPrefsFileName);
  platform::prefs::SetPrefs(&prefs);

  platform::sys::SystemClock clock;
  platform::sys::SetClock(&clock);

  platform::render::WindowOptions options;
  options.title = BuildSettings::kTitle;
  std::unique_ptr<platform::render::WindowRenderer> window = platform::render::WindowRenderer::Create(options);
  if (!window) {
    std::fprintf(stderr, "%s: cannot open the game window: %s\n", BuildSettings::kTitle, SDL_GetError());
    return 1;
  }
  int width = window->OutputWidth();
  int height = window->OutputHeight();
  platform::sys::GetDesktopAppServices().SetScreenSize(width, height);

  platform::scene::Scene scene(width, height);
  platform::input::InputSystem input(scene);

  platform::ads::SimulatedAdNetwork adNetwork(&clock);
  platform::ads::SetAdSdk(&adNetwork);

  platform::app::SdlEventSource events;
  events.SetInputListener([&input](const SDL_Event& e) { input.HandleSdlEvent(e); });
  platform::app::App app(clock, events);
  platform::sys::GetDesktopAppServices().SetQuitHandler([&app] { app.RequestQuit(); });

  int result = 0;
  {
    SceneRoot root(scene.Root(), &app.GetScheduler());
    scene.SetMatchWidthOrHeight(root.Game().matchWidthOrHeight);
    app.AddLifecycle(&root);
    app.AddFrameHook(platform::app::FramePhase::Tweens, [&scene](double dt) { scene.Update(static_cast<float>(dt)); });
    app.AddFrameHook(platform::app::FramePhase::Layout, [&scene](double) { scene.RebuildLayoutIfDirty(); });
    app.AddFrameHook(platform::app::FramePhase::Draw, [&scene, &window](double) {
      if (scene.NeedsRedraw()) scene.Draw(*window);
    });
    result = app.Run();
    app.RemoveLifecycle(&root);
  }
  platform::ads::SetAdSdk(nullptr);
  platform::sys::SetClock(nullptr);
  platform::prefs::SetPrefs(nullptr);
  return result;
}
