#pragma once
// The null backend: draws nothing, records every call of the current frame, measures text with
// fixed metrics. Sprites exist when registered by AddSprite, else when the resource loader
// (platform/res) finds them (size and slice borders from there).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform::render {

class NullRenderer : public Renderer {
 public:
  enum class Kind { FillRect, Sprite, Geometry, Text };
  struct Command {
    Kind kind;
    PixelRect dst;                 // FillRect, Sprite; Text: x, y of its top-left corner
    PixelRect src;                 // Sprite
    Rgba8 color;                   // fill colour, tint, text colour
    std::string sprite;            // path of the sprite drawn (Sprite, Geometry with a sprite)
    std::string text;              // Text
    float fontSize = 0;            // Text
    std::vector<Vertex> vertices;  // Geometry
    std::vector<int> indices;      // Geometry
    bool clipped = false;          // a clip was set when it was drawn
    PixelRect clip;
  };

  NullRenderer(int width = 1080, int height = 1920);
  ~NullRenderer() override { ClearCurrent(measurer_); }

  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }

  void BeginFrame(Rgba8 clear) override;
  void EndFrame() override {}
  void SetClip(const PixelRect* clip) override;
  void FillRect(const PixelRect& dst, Rgba8 color) override;
  const Sprite* GetSprite(const std::string& path) override;
  void DrawSprite(const Sprite& sprite, const PixelRect& src, const PixelRect& dst, Rgba8 tint) override;
  void DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) override;
  text::TextMeasurer& Measurer() override { return measurer_; }
  void DrawText(std::string_view utf8, float fontSizePx, Rgba8 color, float x, float yTop) override;

  // A sprite of this size exists at `path`.
  void AddSprite(const std::string& path, int width, int height, int borderL = 0, int borderB = 0, int borderR = 0,
                 int borderT = 0);
  // Ask platform/res for sprites that were not registered (on by default).
  void SetUseResources(bool on) { useResources_ = on; }

  // The commands of the frame being drawn (or the last one after EndFrame).
  const std::vector<Command>& Commands() const { return frame_; }
  // Texts drawn in the last frame, in drawing order.
  std::vector<std::string> DrawnTexts() const;

 private:
  int width_;
  int height_;
  text::FixedMeasurer measurer_;
  std::vector<Command> frame_;
  bool clipOn_ = false;
  PixelRect clip_;
  bool useResources_ = true;
  std::map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::map<std::string, bool> missing_;
};

}  // namespace platform::render
