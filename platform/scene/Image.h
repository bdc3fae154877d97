#pragma once
// Image: a sprite by resource path (or a plain colour without one), tinted; simple, 9-sliced
// or filled (horizontal, vertical, radial 360) with a fill amount 0..1.
#include <string>

#include "platform/scene/Graphic.h"

namespace platform::scene {

class Image : public ComponentOf<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
  enum class FillOrigin { Left, Right, Bottom, Top };

  Image() = default;

  const std::string& SpritePath() const { return sprite_; }
  // "" shows the plain colour. A missing sprite draws nothing and is logged once.
  void SetSprite(std::string path);

  Type GetType() const { return type_; }
  void SetType(Type t);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o);
  bool FillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool cw);
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1 (NaN counts as 0).
  void SetFillAmount(float amount);

  // Sizes the node to the sprite's pixel size (nothing happens without the sprite).
  void SetNativeSize();

  void Draw(DrawContext& ctx) override;

 private:
  const render::Sprite* Resolve(render::Renderer* r) const;
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool clockwise_ = true;
  float fillAmount_ = 1.0f;
};

}  // namespace platform::scene
