#pragma once
// Base of the drawn widgets (Image, Text, Mesh): a colour and the raycast-target flag.
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform::scene {

// What a graphic needs to draw itself: the renderer and the canvas-to-pixel mapping.
struct DrawContext {
  render::Renderer* renderer = nullptr;
  float scale = 1.0f;         // pixels per canvas unit
  float outputHeight = 0.0f;  // pixels (the canvas Y axis is flipped onto it)
  // The node being drawn, computed once per node by the scene's drawing pass.
  Rect rect;   // world rect (canvas units)
  Vec2 pivot;  // world position of the pivot
  Vec2 worldScale{1, 1};
  Vec2 size;  // the node's own size (before scale)
  // Canvas rect -> output pixels.
  render::PixelRect ToPixels(const Rect& r) const {
    return {r.x * scale, outputHeight - (r.y + r.height) * scale, r.width * scale, r.height * scale};
  }
  float PixelX(float x) const { return x * scale; }
  float PixelY(float y) const { return outputHeight - y * scale; }
};

render::Rgba8 ToRgba8(const Color& c);

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c);
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    SetColor(c);
  }
  // A raycast target receives pointer input and blocks what lies below it.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // The colour a Button or Toggle multiplies in (normal, pressed, disabled tint).
  Color Tint() const { return tint_; }
  void SetTint(Color c);

  virtual void Draw(DrawContext& ctx) = 0;
  // Whether a point (canvas units) hits this graphic, given its node's world rect; by default
  // anywhere inside the rect.
  virtual bool HitTest(Vec2 canvasPoint, const Rect& worldRect) const { return worldRect.Contains(canvasPoint); }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  Color DrawColor() const { return color_ * tint_; }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace platform::scene
