// Desktop entry point: opens the game window, builds the scene root and runs the main loop,
// with the simulated ad network standing in for the ad-mediation SDK.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "core/SceneRoot.h"
#include "core/text/LgManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdNetworkOverlay.h"
#include "platform/app/App.h"
#include "platform/app/NoticeWindow.h"
#include "platform/app/SceneLoop.h"
#include "platform/app/SdlEventSource.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Storage.h"
#include "platform/sys/AppServices.h"
#include "platform/sys/Clock.h"
#include "platform/tween/Tween.h"

namespace {

// Tells the player who started the game again that it runs already: in a small window of the
// game's own, drawn with its font (the system's message box, on X11, needs zenity or core fonts
// with Chinese glyphs, and shows nothing on a desktop without them), or the system's box when no
// window can be opened. Nothing is shown where no one could see it (SDL's dummy and offscreen
// video). No file is read or written but the font.
void SayFolderInUse(const std::string& folder) {
  const std::string text = "游戏已经在运行：同一个存档文件夹只能开一个游戏。";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "dummy" || driver == "offscreen") return;
  const platform::app::Notice notice{BuildSettings::kTitle, text, folder, LgManager::GetLgById(0)};
  if (platform::app::ShowNotice(notice)) return;
  const std::string whole = text + "\n" + folder;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, BuildSettings::kTitle, whole.c_str(), nullptr);
}

}  // namespace

int main(int, char**) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "%s: no display found (DISPLAY and WAYLAND_DISPLAY are unset); cannot open the game window.\n",
                 BuildSettings::kTitle);
    return 1;
  }
  // Before anything else uses SDL: its full-screen textures are mapped in one go.
  platform::render::MapLargeSdlBlocksAtOnce();
  // The software renderer must not probe OpenGL first.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);

  platform::storage::SetDataFolder(platform::storage::DefaultDataFolder(BuildSettings::kShortName));
  // One game per data folder, taken before any file in it is read or written: a second start
  // would play the same slots, and each save would replace the other's.
  if (platform::storage::LockDataFolder() == platform::storage::FolderLock::kInUse) {
    const std::string folder = platform::storage::DataFolder();
    std::fprintf(stderr,
                 "%s: the data folder %s is in use by another running game; this start quits without touching it.\n",
                 BuildSettings::kTitle, folder.c_str());
    SayFolderInUse(folder);
    return 1;
  }
  platform::prefs::FilePrefs prefs(platform::storage::DataFolder() + "/" + platform::prefs::kPrefsFileName);
  platform::prefs::SetPrefs(&prefs);
  // Full-screen backgrounds are read back raw on later starts instead of decoded again.
  platform::res::SetPixelCacheFolder(platform::storage::DefaultCacheFolder(BuildSettings::kShortName) + "/pixels");
  // Copies of backgrounds decoded for the first frame are written once it is shown.
  platform::res::HoldPixelCacheWrites(true);

  platform::sys::SystemClock clock;
  platform::sys::SetClock(&clock);

  platform::render::WindowOptions options;
  options.title = BuildSettings::kTitle;
  std::unique_ptr<platform::render::WindowRenderer> window = platform::render::WindowRenderer::Create(options);
  if (!window) {
    std::fprintf(stderr, "%s: cannot open the game window: %s\n", BuildSettings::kTitle, SDL_GetError());
    return 1;
  }
  platform::scene::Scene scene(window->OutputWidth(), window->OutputHeight());
  platform::input::InputSystem input(scene);

  // Nothing the first frame shows needs the network: requests made while it is built (the load
  // screen asks for the network time) are sent once it is shown, and curl with its TLS library
  // is set up then.
  platform::net::HoldDefaultHttpClient(true);
  // Nor sound: the audio device is opened, and the music asked for meanwhile started, then.
  platform::audio::HoldDefaultAudioDevice(true);
  platform::ads::SimulatedAdNetwork adNetwork(&clock);
  platform::ads::SetAdSdk(&adNetwork);

  platform::app::SdlEventSource events;
  // Window size changes re-fit the canvas; pointer positions come in window units and are
  // scaled to the renderer's output pixels (they differ on high-DPI screens).
  auto fitToWindow = [&] {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window->Window(), &ww, &wh);
    const int ow = window->OutputWidth();
    const int oh = window->OutputHeight();
    if (ww > 0 && wh > 0) {
      input.pointerScaleX = static_cast<float>(ow) / static_cast<float>(ww);
      input.pointerScaleY = static_cast<float>(oh) / static_cast<float>(wh);
    }
    platform::sys::GetDesktopAppServices().SetScreenSize(ow, oh);
    scene.SetScreenSize(ow, oh);
    scene.MarkDirty();
  };
  fitToWindow();
  events.SetInputListener([&](const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)) {
      fitToWindow();
      return;
    }
    input.HandleSdlEvent(e);
  });
  platform::app::App app(clock, events);
  platform::sys::GetDesktopAppServices().SetQuitHandler([&app] { app.RequestQuit(); });
  // Set once the first frame is shown in start-up timing: the loop quits without waiting out
  // the rest of the frame.
  bool quitting = false;
  // Frame waits sleep the thread; idle waits (longer) wait for input, which ends them early.
  app.SetSleeper([&quitting](double seconds) {
    if (seconds <= 0 || quitting) return;
    if (seconds < 0.05) {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
    }
  });

  int result = 0;
  {
    // The first frame shows one screen: the panels it does not use are built once it is shown.
    SceneRoot root(scene.Root(), &app.GetScheduler(), /*deferPanels=*/true);
    bool panelsBuilt = false;
    scene.SetMatchWidthOrHeight(root.Game().matchWidthOrHeight);
    app.AddLifecycle(&root);
    // An ad shown by the simulated network covers the whole screen until the player closes it.
    platform::ads::SceneAdOverlay adOverlay(scene.Root());
    adNetwork.SetOverlay(&adOverlay);
    platform::app::SceneLoop loop(app, scene, platform::tween::Tweens(), *window);
    // The on-screen keyboard / IME follows the focused input field.
    bool textInputOn = SDL_IsTextInputActive() == SDL_TRUE;
    app.AddFrameHook(platform::app::FramePhase::Tweens, [&](double) {
      if (input.WantsTextInput() == textInputOn) return;
      textInputOn = input.WantsTextInput();
      if (textInputOn)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
    });
    // $KORSAVIN_QUIT_AFTER_FIRST_FRAME=1 quits once the first frame is shown (start-up timing).
    const char* quitAfterFirst = std::getenv("KORSAVIN_QUIT_AFTER_FIRST_FRAME");
    const bool quitAfterFirstFrame = quitAfterFirst != nullptr && quitAfterFirst[0] == '1';
    loop.OnPresented([&] {
      platform::res::HoldPixelCacheWrites(false);
      if (quitAfterFirstFrame) {
        quitting = true;
        app.RequestQuit();
      } else if (!panelsBuilt) {
        panelsBuilt = true;
        platform::net::HoldDefaultHttpClient(false);
        platform::audio::HoldDefaultAudioDevice(false);
        root.Game().BuildDeferredPanels();
      }
    });
    // Endless pulses step a few times a second, and the loop idles in between.
    platform::tween::Tweens().SetAmbientFrameRate(platform::app::SceneLoop::kAmbientFrameRate);
    result = app.Run();
    app.RemoveLifecycle(&root);
    adNetwork.SetOverlay(nullptr);
  }
  platform::ads::SetAdSdk(nullptr);
  platform::sys::SetClock(nullptr);
  platform::prefs::SetPrefs(nullptr);
  return result;
}
