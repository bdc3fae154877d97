#include "platform/render/Screenshot.h"

#include "platform/render/SdlRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/text/TextMeasurer.h"

namespace platform::render {

bool WriteScreenshot(scene::Scene& scene, const std::string& pngPath) {
  Renderer* previous = CurrentRenderer();
  text::TextMeasurer* previousMeasurer = &text::CurrentMeasurer();
  bool ok = false;
  {
    SoftwareRenderer shot(scene.ScreenWidth(), scene.ScreenHeight());
    scene.Draw(shot);
    ok = shot.SavePng(pngPath);
  }
  SetCurrentRenderer(previous);
  text::SetCurrentMeasurer(previousMeasurer);
  // Layout was computed with the screenshot's font metrics: lay out again with the restored
  // measurer, and draw again on the scene's own renderer.
  scene.Root()->MarkLayoutDirty();
  scene.MarkDirty();
  return ok;
}

}  // namespace platform::render
