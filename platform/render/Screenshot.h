#pragma once
// Screenshots of a scene with the software renderer, whatever renderer the scene normally
// draws with (the headless harness, tools).
#include <string>

namespace platform::scene {
class Scene;
}

namespace platform::render {

// Draws `scene` at its screen size into a surface and writes it as PNG. The renderer and text
// measurer that were current before are current again afterwards. Returns false when the file
// cannot be written.
bool WriteScreenshot(scene::Scene& scene, const std::string& pngPath);

}  // namespace platform::render
