#pragma once
// The scene: a canvas root of 1080 x 1920 reference units scaled to the screen by a
// width-or-height match factor, per-frame updates, lazy layout, the redraw flag, drawing in tree
// order and hit testing topmost first.
//
// Drawing follows damage: every change marks its node, and on a renderer that keeps its frame
// only the boxes that the marked nodes covered before and cover now are redrawn (clipped to
// them, everything that overlaps them drawn again in tree order). A frame with nothing marked
// draws and presents nothing. Renderers that do not keep their frame are drawn whole.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform::scene {

// The shade a colour set inside a text is drawn in, given the widget's own colour (which tells
// whether the text sits on a light or a dark ground).
using RunShade = Color (*)(Color tagged, Color widget);

class Scene {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  Scene(int screenWidth = 1080, int screenHeight = 1920);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The canvas root ("Canvas"): its rect is the whole canvas, origin at the lower-left corner.
  Node* Root() const { return root_.get(); }

  // ---- canvas scaling ----
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenW_; }
  int ScreenHeight() const { return screenH_; }
  // 0 matches the width, 1 the height, in between a logarithmic blend; clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  float MatchWidthOrHeight() const { return match_; }
  // Pixels per canvas unit.
  float ScaleFactor() const { return scale_; }
  Vec2 CanvasSize() const;
  // Safe area in screen pixels (top-left origin); the full screen by default.
  void SetSafeArea(const render::PixelRect& px);
  // The safe area in canvas units (lower-left origin).
  Rect SafeAreaCanvas() const;

  Vec2 ScreenToCanvas(float px, float py) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  // ---- text ----
  // The shade the scene's texts draw their tagged colours in (Text::RunColor): the game maps the
  // colours its tags name to shades that read on its panels, the tags themselves stay as
  // written. nullptr (the default) draws every tag in its own colour.
  void SetRunShade(RunShade shade) { runShade_ = shade; }
  RunShade GetRunShade() const { return runShade_; }

  // ---- frame ----
  // Calls Update(dt) of every enabled component that wants it on active nodes.
  void Update(float dt);
  // Rebuilds layout when something marked it dirty.
  void RebuildLayoutIfDirty();
  bool NeedsRedraw() const;
  // Whether the scene wants the next frame on time: a component asked for it in the last
  // Update (Component::Moving), a node was shown since then (its components have not been
  // asked yet), or a change is not drawn yet. Otherwise the loop may idle.
  bool WantsNextFrame() const { return moving_ || shownSinceUpdate_ || NeedsRedraw(); }
  // The next frame redraws the whole output.
  void MarkDirty();
  // Draws the active tree in sibling order (later siblings on top) and clears the redraw flag.
  void Draw(render::Renderer& renderer, render::Rgba8 clear = {0, 0, 0, 255});
  // An area of the output (pixels) that the next frame redraws: what a removed node drew.
  void AddDamage(const PixelBox& box);
  // What the last Draw did: whether it presented, and the output pixels it drew (the area of
  // the redrawn boxes; the whole output for a full frame).
  bool LastDrawPresented() const { return lastPresented_; }
  // How many marks its nodes have had so far: the difference over a stretch of the frame says
  // whether that stretch changed anything on screen.
  std::uint64_t MarkCount() const { return marks_; }
  double LastDrawnPixels() const { return lastPixels_; }
  // Whether `node` showed on the output in the last frame: active, inside the output and its
  // masks, and not wholly under an opaque graphic drawn after it. A node marked since then
  // counts as shown until it is drawn; so does every node of a tree outside a scene.
  static bool Shows(const Node* node);
  // Whether the nodes `held` below `part` (the figures of a part of a screen) lay wholly under an
  // opaque graphic drawn after `part` in the last frame: their drawn boxes and own rects (what a
  // new text or picture in them would cover); the part's own graphics, a backdrop, may show.
  // Without `held`, the same of `part` itself. An inactive held node counts for nothing. False
  // while anything tells otherwise: `part` or a node above it inactive, `part`, a node above it or
  // a held node marked since, a scene not drawn yet or about to be drawn whole, a tree outside a
  // scene.
  static bool Hides(const Node* part, std::span<const Node* const> held = {});

  // The topmost node with a raycast-target graphic under the point (canvas units), or nullptr.
  Node* HitTest(Vec2 canvasPoint) const;

  // The scene that owns the tree of `node`, if any.
  static Scene* Of(const Node* node);

 private:
  void UpdateScale();
  bool Covered(const Node* node) const;
  std::unique_ptr<Node> root_;
  // Partial redraws: what the last frame was drawn on and the damage not tied to a node.
  bool fullRedraw_ = true;
  std::uint64_t lastSerial_ = 0;
  std::int64_t lastFrameCount_ = -1;
  render::Rgba8 lastClear_;
  PixelBox lastOutput_;
  float lastScale_ = 1.0f;  // output pixels per canvas unit in the last frame
  std::vector<PixelBox> looseDamage_;
  bool lastPresented_ = false;
  std::uint64_t marks_ = 0;
  bool moving_ = false;
  bool shownSinceUpdate_ = false;
  friend class Node;
  double lastPixels_ = 0;
  int screenW_;
  int screenH_;
  float match_ = 0.0f;
  float scale_ = 1.0f;
  render::PixelRect safe_;
  bool safeSet_ = false;
  RunShade runShade_ = nullptr;
};

// A finger needs about this much room (reference units): a tappable control (one that takes
// presses but no drags: Button, Toggle, InputField) smaller than this takes taps in a square
// this size around its centre, so small icons stay easy to hit.
inline constexpr float kMinHitSize = 120.0f;
// Where `node` takes taps, given its world rect: the rect, grown to kMinHitSize around its
// centre for a tappable control.
Rect HitRectOf(const Node& node, const Rect& worldRect);

// Rebuilds layout groups, fitters and safe-area frames of the tree under `root` now.
void RebuildLayout(Node* root);

}  // namespace platform::scene
