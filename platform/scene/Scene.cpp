/*
 * Keeps a tree of UI nodes under one root, scales it from canvas units to the screen, updates its
 * components, finds the node under a point and paints it. Draw rebuilds a dirty layout first, then
 * either paints a full frame or measures the marked subtrees again and repaints just the damaged
 * areas. Both paths store on the nodes the pixel boxes of what they drew, and later draws,
 * Covered, Shows and Hides rely on those boxes. Canvas Y grows upwards while pixel Y grows
 * downwards, so conversions between the two flip Y.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Graphic.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Pointer.h"

namespace platform::scene {

Scene::Scene(int screenWidth, int screenHeight)
    : root_(std::make_unique<Node>("Canvas")), screenW_(screenWidth), screenH_(screenHeight) {
  // Scene::Of climbs to the top node and reads this pointer, so it has to be set on the root.
  root_->scene_ = this;
  // With anchors, pivot and position all at zero, the root's lower left corner is the canvas
  // origin; UpdateScale then gives it its size.
  root_->SetAnchors({0, 0}, {0, 0});
  root_->SetPivot({0, 0});
  root_->SetAnchoredPosition({0, 0});
  UpdateScale();
}

Scene::~Scene() = default;

void Scene::SetScreenSize(int width, int height) {
  // At least one pixel each way keeps the logarithms in UpdateScale finite.
  screenW_ = std::max(1, width);
  screenH_ = std::max(1, height);
  UpdateScale();
}

void Scene::SetMatchWidthOrHeight(float match) {
  // Written as a negated comparison so that NaN becomes 0 as well as negative values.
  if (!(match >= 0.0f)) match = 0.0f;
  match_ = std::min(match, 1.0f);
  UpdateScale();
}

// Blends the width and height ratios in log space, so that doubling one and halving the other
// cancel out at a match of 0.5. With a width ratio of 2, a height ratio of 1 and a match of 0.5,
// lw is 1, lh is 0 and the scale is 2^0.5, about 1.41. A match of 0 follows the width alone, 1 the
// height alone.
void Scene::UpdateScale() {
  float lw = std::log2(static_cast<float>(screenW_) / kReferenceWidth);
  float lh = std::log2(static_cast<float>(screenH_) / kReferenceHeight);
  scale_ = std::exp2(lw + (lh - lw) * match_);
  // A zero or negative size passed to the constructor ends here as 0 or NaN; a scale of 1 keeps
  // the later divisions by scale_ valid.
  if (!(scale_ > 0.0f)) scale_ = 1.0f;
  // The canvas size is derived from scale_, so it can be set on the root no earlier than this.
  root_->SetSizeDelta(CanvasSize());
  root_->layoutDirty_ = true;
  root_->drawDirty_ = true;
  fullRedraw_ = true;
}

Vec2 Scene::CanvasSize() const {
  return {static_cast<float>(screenW_) / scale_, static_cast<float>(screenH_) / scale_};
}

void Scene::SetSafeArea(const render::PixelRect& px) {
  safe_ = px;
  safeSet_ = true;
  root_->layoutDirty_ = true;
}

// The stored rect is in pixels measured from the top, the answer in canvas units from the bottom.
// On a screen 1000 high at scale 2, a safe area with y 100 and height 800 starts at (1000 - 100 -
// 800) / 2 = 50. Until a safe area is set, the whole canvas is the answer.
Rect Scene::SafeAreaCanvas() const {
  if (!safeSet_) {
    Vec2 cs = CanvasSize();
    return {0, 0, cs.x, cs.y};
  }
  return {safe_.x / scale_, (static_cast<float>(screenH_) - safe_.y - safe_.h) / scale_, safe_.w / scale_,
          safe_.h / scale_};
}

Vec2 Scene::ScreenToCanvas(float px, float py) const {
  return {px / scale_, (static_cast<float>(screenH_) - py) / scale_};
}

// Inverse of ScreenToCanvas: Y is scaled first and then subtracted from the screen height.
Vec2 Scene::CanvasToScreen(Vec2 c) const { return {c.x * scale_, static_cast<float>(screenH_) - c.y * scale_}; }

Scene* Scene::Of(const Node* node) {
  if (!node) return nullptr;
  while (node->Parent()) node = node->Parent();
  return node->scene_;
}

namespace {
// Gathers parents before children. A zero from UpdatingComponents cuts off the whole subtree, so
// that count has to include the components of descendants.
void CollectUpdates(Node* n, std::vector<std::pair<Node*, Component*>>& out) {
  if (!n->ActiveSelf() || n->UpdatingComponents() == 0) return;
  for (auto& c : n->Components())
    if (c->Enabled() && c->WantsUpdate()) out.emplace_back(n, c.get());
  for (std::size_t i = 0; i < n->ChildCount(); ++i) CollectUpdates(n->Child(i), out);
}
}  // namespace

// Runs over a list gathered beforehand, because an Update may add, hide or destroy nodes while the
// loop is running. Nodes added meanwhile wait for the next call.
void Scene::Update(float dt) {
  std::vector<std::pair<Node*, Component*>> list;
  CollectUpdates(root_.get(), list);
  moving_ = false;
  shownSinceUpdate_ = false;
  int listener = 0;
  std::vector<const Node*> gone;
  // The listener writes to a local vector, so it must be removed before this function returns. The
  // id 0 stands for no listener.
  if (!list.empty()) listener = AddNodeDestroyedListener([&gone](const Node* n) { gone.push_back(n); });
  for (auto& [node, comp] : list) {
    // Must come before any use of node: a destroyed one may be compared by address but not read.
    if (std::find(gone.begin(), gone.end(), node) != gone.end()) continue;
    // An earlier component in the list may have hidden this node or disabled this component since
    // the list was made.
    if (!node->ActiveInHierarchy() || !comp->Enabled()) continue;
    comp->Update(dt);
    if (comp->Moving()) moving_ = true;
  }
  if (listener) RemoveNodeDestroyedListener(listener);
}

void Scene::RebuildLayoutIfDirty() {
  if (root_->layoutDirty()) RebuildLayout(root_.get());
}

// A dirty layout counts too, since rebuilding it in Draw can move or resize nodes.
bool Scene::NeedsRedraw() const { return root_->drawDirty() || root_->layoutDirty(); }

void Scene::MarkDirty() {
  root_->drawDirty_ = true;
  fullRedraw_ = true;
}

namespace {
// World placement of a node, computed top-down once per pass.
struct Xf {
  // The pivot's position and the scale already include all ancestors; size is still unscaled, and
  // rect is the scaled result that drawing, masks and hit tests use.
  Vec2 pivotW;
  Vec2 scale{1, 1};
  Vec2 size;
  Rect rect;
};

// `x` with its rect: its size scaled around its pivot `pv`, in the same space as its pivot.
Xf Placed(Xf x, Vec2 pv) {
  // With a pivot position of 100, a pivot of 0.5, size 40 and scale 2, the edges are 60 and 140. A
  // negative scale swaps the edges, which the min and abs below put right, so the rect's width and
  // height do not turn negative.
  float x0 = x.pivotW.x - pv.x * x.size.x * x.scale.x, x1 = x.pivotW.x + (1 - pv.x) * x.size.x * x.scale.x;
  float y0 = x.pivotW.y - pv.y * x.size.y * x.scale.y, y1 = x.pivotW.y + (1 - pv.y) * x.size.y * x.scale.y;
  x.rect = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
  return x;
}

// The root has no parent to anchor to, so its anchors play no part here.
Xf RootXf(const Node* n) {
  Xf x;
  x.size = n->Size();
  x.pivotW = n->AnchoredPosition();
  x.scale = n->LocalScale();
  return Placed(x, n->Pivot());
}

Xf ChildXf(const Xf& p, const Node* parent, const Node* n) {
  Xf x;
  Vec2 aMin = n->AnchorMin(), aMax = n->AnchorMax(), pv = n->Pivot(), d = n->SizeDelta(), ap = n->AnchoredPosition();
  x.size = {(aMax.x - aMin.x) * p.size.x + d.x, (aMax.y - aMin.y) * p.size.y + d.y};
  Vec2 ppv = parent->Pivot();
  float lx = -ppv.x * p.size.x + (aMin.x + (aMax.x - aMin.x) * pv.x) * p.size.x + ap.x;
  float ly = -ppv.y * p.size.y + (aMin.y + (aMax.y - aMin.y) * pv.y) * p.size.y + ap.y;
  x.pivotW = {p.pivotW.x + lx * p.scale.x, p.pivotW.y + ly * p.scale.y};
  Vec2 ls = n->LocalScale();
  x.scale = {p.scale.x * ls.x, p.scale.y * ls.y};
  return Placed(x, pv);
}

// The place of `n` as the draw pass finds it: below `top` (whose place is `at`) when it lies
// there, otherwise from the root down.
Xf XfBelow(const Node* top, const Xf& at, const Node* n) {
  if (n == top) return at;
  if (!n->Parent()) return RootXf(n);
  return ChildXf(XfBelow(top, at, n->Parent()), n->Parent(), n);
}

PixelBox ToBox(const render::PixelRect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }
render::PixelRect ToRect(const PixelBox& b) { return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

// Whole pixels touched, with a pixel of margin for rounding and filtering.
PixelBox Outward(const PixelBox& b) {
  // An empty box must stay empty; the margin would otherwise turn it into damage. A box from
  // (10.2, 5) to (20.5, 8) becomes (9, 4) to (22, 9).
  if (b.Empty()) return {};
  return {std::floor(b.x0) - 1, std::floor(b.y0) - 1, std::ceil(b.x1) + 1, std::ceil(b.y1) + 1};
}
// Whole pixels wholly inside.
PixelBox Inward(const PixelBox& b) {
  // The box from (10.2, 5) to (20.5, 8) shrinks to (11, 5) to (20, 8). One that holds no whole
  // pixel, such as 10.2 to 10.8, would come out inverted and is replaced by the empty box.
  PixelBox r{std::ceil(b.x0), std::ceil(b.y0), std::floor(b.x1), std::floor(b.y1)};
  return r.Empty() ? PixelBox{} : r;
}

// The output pixels that a draw of `src` into `dst` covers with opaque pixels of the sprite.
render::PixelRect OpaquePart(const render::Sprite& s, const render::PixelRect& src, const render::PixelRect& dst) {
  if (s.opaque) return dst;
  const float ox0 = std::max(src.x, static_cast<float>(s.opaqueX));
  const float oy0 = std::max(src.y, static_cast<float>(s.opaqueY));
  const float ox1 = std::min(src.x + src.w, static_cast<float>(s.opaqueX + s.opaqueW));
  const float oy1 = std::min(src.y + src.h, static_cast<float>(s.opaqueY + s.opaqueH));
  if (!(ox1 > ox0) || !(oy1 > oy0) || !(src.w > 0.0f) || !(src.h > 0.0f)) return {};
  const float kx = dst.w / src.w, ky = dst.h / src.h;
  float x0 = dst.x + (ox0 - src.x) * kx, x1 = dst.x + (ox1 - src.x) * kx;
  float y0 = dst.y + (oy0 - src.y) * ky, y1 = dst.y + (oy1 - src.y) * ky;
  // Where the opaque part ends inside the source, a stretch blends in the pixels beside it.
  const float mx = std::ceil(kx) + 1, my = std::ceil(ky) + 1;
  if (ox0 > src.x) x0 += mx;
  if (ox1 < src.x + src.w) x1 -= mx;
  if (oy0 > src.y) y0 += my;
  if (oy1 < src.y + src.h) y1 -= my;
  return {x0, y0, x1 - x0, y1 - y0};
}

// Passes a graphic's drawing on to the real renderer (or nowhere, when only measuring) and
// keeps the box of what it drew and of its largest opaque part.
class Recorder : public render::Renderer {
 public:
  render::Renderer* real = nullptr;
  bool forward = true;
  PixelBox limit;  // the output and the masks: nothing is drawn outside
  PixelBox box;
  PixelBox opaque;

  int OutputWidth() const override { return real->OutputWidth(); }
  int OutputHeight() const override { return real->OutputHeight(); }
  // Frames are begun and ended by Scene::Draw on the real renderer, so nothing is passed on here.
  void BeginFrame(render::Rgba8) override {}
  void EndFrame() override {}
  void SetClip(const render::PixelRect* clip) override {
    if (forward) real->SetClip(clip);
  }
  void FillRect(const render::PixelRect& dst, render::Rgba8 color) override {
    // A fully transparent fill changes no pixel and is left out of the box; alpha 255 also makes
    // it a cover.
    if (color.a != 0) Add(dst, color.a == 255);
    if (forward) real->FillRect(dst, color);
  }
  const render::Sprite* GetSprite(const std::string& path) override { return real->GetSprite(path); }
  void DrawSprite(const render::Sprite& sprite, const render::PixelRect& src, const render::PixelRect& dst,
                  render::Rgba8 tint) override {
    // The whole target counts as drawn, but just the sprite's opaque part can count as cover, and
    // that only under a tint with full alpha.
    if (tint.a != 0) Add(dst, false);
    if (tint.a == 255) AddOpaque(OpaquePart(sprite, src, dst));
    if (forward) real->DrawSprite(sprite, src, dst, tint);
  }
  void DrawGeometry(const render::Sprite* sprite, std::span<const render::Vertex> vertices,
                    std::span<const int> indices) override {
    PixelBox b;
    bool first = true;
    // Bounds come from the vertices that the indices use; unused vertices do not widen the box and
    // indices out of range are skipped. The first vertex starts the box, so the origin is not
    // drawn into it. Geometry is not counted as opaque.
    for (int i : indices) {
      if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) continue;
      const render::Vertex& v = vertices[static_cast<std::size_t>(i)];
      if (first) {
        b = {v.x, v.y, v.x, v.y};
        first = false;
      }
      b = {std::min(b.x0, v.x), std::min(b.y0, v.y), std::max(b.x1, v.x), std::max(b.y1, v.y)};
    }
    if (!first) Add(ToRect(b), false);
    if (forward) real->DrawGeometry(sprite, vertices, indices);
  }
  text::TextMeasurer& Measurer() override { return real->Measurer(); }
  void DrawText(std::string_view utf8, float fontSizePx, render::Rgba8 color, float x, float yTop) override {
    if (color.a != 0) Add(real->TextBounds(utf8, fontSizePx, x, yTop), false);
    if (forward) real->DrawText(utf8, fontSizePx, color, x, yTop);
  }
  render::PixelRect TextBounds(std::string_view utf8, float fontSizePx, float x, float yTop) override {
    return real->TextBounds(utf8, fontSizePx, x, yTop);
  }

 private:
  void Add(const render::PixelRect& r, bool isOpaque) {
    // The negated comparisons also reject NaN sizes.
    if (!(r.w > 0.0f) || !(r.h > 0.0f)) return;
    const PixelBox b = ToBox(r);
    box = box.Union(Outward(b).Intersect(limit));
    if (isOpaque) AddOpaque(r);
  }
  // Keeps a single rectangle per node, so two parts are joined only when their union is exactly a
  // rectangle without gaps. With (0, 10) to (20, 30) stored, a part (20, 10) to (50, 30) has the
  // same rows and touches it, giving (0, 10) to (50, 30). Otherwise the larger area wins, and on a
  // tie the earlier one stays.
  void AddOpaque(const render::PixelRect& r) {
    if (!(r.w > 0.0f) || !(r.h > 0.0f)) return;
    const PixelBox in = Inward(ToBox(r).Intersect(limit));
    // Opaque parts side by side (the middle row of a sliced panel) make one.
    const bool rowMate = in.y0 == opaque.y0 && in.y1 == opaque.y1 && in.x0 <= opaque.x1 && opaque.x0 <= in.x1;
    const bool columnMate = in.x0 == opaque.x0 && in.x1 == opaque.x1 && in.y0 <= opaque.y1 && opaque.y0 <= in.y1;
    if (!in.Empty() && !opaque.Empty() && (rowMate || columnMate))
      opaque = opaque.Union(in);
    else if (in.Area() > opaque.Area())
      opaque = in;
  }
};

// A box to redraw and the marked node it came from (null: what a removed node drew).
struct Damage {
  PixelBox box;
  const Node* node = nullptr;
};

// Whether an opaque part of `n` or of its subtree covers `box`.
bool CoversBox(const Node* n, const PixelBox& box) {
  if (!n->ActiveSelf() || !n->DrawnAll().Intersects(box)) return false;
  if (n->DrawnOpaque().Contains(box)) return true;
  for (std::size_t i = 0; i < n->ChildCount(); ++i)
    if (CoversBox(n->Child(i), box)) return true;
  return false;
}

// Whether something drawn after `node` covers `box` with an opaque part.
bool CoveredAfter(const Node* node, const PixelBox& box) {
  for (const Node* c = node; c->Parent(); c = c->Parent()) {
    const Node* p = c->Parent();
    bool after = false;
    for (std::size_t i = 0; i < p->ChildCount(); ++i) {
      const Node* sib = p->Child(i);
      if (after && CoversBox(sib, box)) return true;
      // Set after the test, so that the branch holding the node is not tested as its own cover.
      after = after || sib == c;
    }
  }
  return false;
}

// The last node in drawing order whose opaque part covers `box`, or null.
const Node* TopCover(const Node* n, const PixelBox& box) {
  if (!n->ActiveSelf() || !n->DrawnAll().Intersects(box)) return nullptr;
  // Children are drawn over their parent, so a match found further on replaces this one.
  const Node* found = n->DrawnOpaque().Contains(box) ? n : nullptr;
  for (std::size_t i = 0; i < n->ChildCount(); ++i)
    if (const Node* c = TopCover(n->Child(i), box)) found = c;
  return found;
}

// Merges overlapping or neighbouring boxes (where one box costs no more than two); then, while
// too many are left, the two whose union adds the least area. Boxes inside others go first
// (a node that did not move damages the same box twice); a great many become one.
std::vector<PixelBox> MergeDamage(const std::vector<Damage>& in, const PixelBox& output) {
  std::vector<PixelBox> out;
  for (const Damage& d : in) {
    PixelBox c = d.box.Intersect(output);
    if (c.Empty()) continue;
    bool inside = false;
    for (const PixelBox& o : out) inside = inside || o.Contains(c);
    if (!inside) {
      std::erase_if(out, [&](const PixelBox& o) { return c.Contains(o); });
      out.push_back(c);
    }
  }
  constexpr std::size_t kManyAreas = 128;
  // The pair searches below grow steeply with the number of boxes, so beyond this count one
  // enclosing box is used.
  if (out.size() > kManyAreas) {
    PixelBox all;
    for (const PixelBox& b : out) all = all.Union(b);
    out.assign(1, all);
  }
  // Starts over after each merge, since the grown box may now meet boxes already passed. Two 10 by
  // 10 boxes side by side merge, as 200 is no more than 100 + 100; two that touch at a corner stay
  // apart, as their union is 400.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < out.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < out.size(); ++j) {
        const PixelBox u = out[i].Union(out[j]);
        if (out[i].Intersects(out[j]) || u.Area() <= out[i].Area() + out[j].Area()) {
          out[i] = u;
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
  }
  constexpr std::size_t kMaxAreas = 32;
  while (out.size() > kMaxAreas) {
    std::size_t bi = 0, bj = 1;
    float best = -1;
    for (std::size_t i = 0; i < out.size(); ++i)
      for (std::size_t j = i + 1; j < out.size(); ++j) {
        const float added = out[i].Union(out[j]).Area() - out[i].Area() - out[j].Area();
        if (best < 0 || added < best) {
          best = added;
          bi = i;
          bj = j;
        }
      }
    out[bi] = out[bi].Union(out[bj]);
    // bj is greater than bi, so the erase does not shift the merged box.
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  return out;
}

}  // namespace

// One drawing pass over the tree: a full frame (drawn and recorded), the measuring of marked
// subtrees (recorded only) or the redraw of one damaged area (drawn where it overlaps).
struct SceneDrawPass {
  DrawContext ctx;
  render::Renderer* real = nullptr;
  Recorder rec;
  PixelBox output;
  PixelBox area;
  const Node* cover = nullptr;  // DrawArea draws nothing before this node
  bool clipOn = false;
  render::PixelRect clip;

  void SetClip(bool on, const render::PixelRect& r) {
    // Skips calls that would change nothing. This works only while clipOn and clip match the
    // renderer's real state, so code that changes the renderer's clip directly must keep them in
    // step.
    if (on == clipOn && (!on || r == clip)) return;
    clipOn = on;
    clip = r;
    real->SetClip(on ? &clip : nullptr);
  }

  // Applies the node's mask; false when nothing of it can show.
  static bool Mask(const Node* n, const Xf& xf, bool& clipped, Rect& clipRect) {
    if (auto* m = n->GetComponent<RectMask>(); m && m->Enabled()) {
      clipRect = clipped ? Intersect(clipRect, xf.rect) : xf.rect;
      clipped = true;
    }
    return !clipped || (clipRect.width > 0 && clipRect.height > 0);
  }

  void DrawGraphics(Node* n, const Xf& xf, bool clipped, const Rect& clipRect, render::Renderer* through) {
    ctx.renderer = through;
    bool setClip = false;
    for (auto& c : n->Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->Enabled()) continue;
      // The clip is set at the first enabled graphic, so nodes without one cost no call. A pass
      // that only measures must leave the renderer's clip alone.
      if (!setClip && (through != &rec || rec.forward)) {
        SetClip(clipped, ctx.ToPixels(clipRect));
        setClip = true;
      }
      ctx.rect = xf.rect;
      ctx.pivot = xf.pivotW;
      ctx.worldScale = xf.scale;
      ctx.size = xf.size;
      g->Draw(ctx);
    }
  }

  // Draws (or only measures) the subtree, keeping what each node covered.
  void Record(Node* n, const Xf& xf, bool clipped, Rect clipRect) {
    n->damaged_ = n->childDamaged_ = false;
    // Cleared before the early return, so that a hidden or fully masked node ends up with empty
    // boxes.
    n->drawnOwn_ = n->drawnAll_ = n->drawnOpaque_ = PixelBox{};
    if (!n->ActiveSelf() || !Mask(n, xf, clipped, clipRect)) return;
    rec.limit = clipped ? output.Intersect(ToBox(ctx.ToPixels(clipRect))) : output;
    rec.box = rec.opaque = PixelBox{};
    DrawGraphics(n, xf, clipped, clipRect, &rec);
    // The recorder is shared by the whole pass, so its boxes must be copied before the children
    // are recorded and reset them.
    n->drawnOwn_ = rec.box;
    n->drawnOpaque_ = rec.opaque;
    PixelBox all = n->drawnOwn_;
    for (std::size_t i = 0; i < n->ChildCount(); ++i) {
      Node* ch = n->Child(i);
      Record(ch, ChildXf(xf, n, ch), clipped, clipRect);
      all = all.Union(ch->drawnAll_);
    }
    n->drawnAll_ = all;
  }

  // Measures the marked subtrees again; their old and new boxes are the damage.
  void Collect(Node* n, const Xf& xf, bool clipped, Rect clipRect, std::vector<Damage>& damage) {
    if (n->damaged_) {
      // Has to be taken before Record overwrites it: a node that moved from x 0 to x 100 needs its
      // old place repainted as well as its new one.
      damage.push_back({n->drawnAll_, n});
      Record(n, xf, clipped, clipRect);
      damage.push_back({n->drawnAll_, n});
      return;
    }
    if (!n->childDamaged_) return;
    n->childDamaged_ = false;
    // Below a hidden node nothing shows; it is measured again when it shows (that marks it).
    if (!n->ActiveSelf() || !Mask(n, xf, clipped, clipRect)) return;
    PixelBox all = n->drawnOwn_;
    for (std::size_t i = 0; i < n->ChildCount(); ++i) {
      Node* ch = n->Child(i);
      Collect(ch, ChildXf(xf, n, ch), clipped, clipRect, damage);
      if (ch->ActiveSelf()) all = all.Union(ch->drawnAll_);
    }
    n->drawnAll_ = all;
  }

  // Draws what overlaps `area`, from `cover` on (what is drawn before it lies under its opaque
  // part there).
  void DrawArea(Node* n, const Xf& xf, bool clipped, Rect clipRect) {
    if (!n->ActiveSelf() || !n->drawnAll_.Intersects(area) || !Mask(n, xf, clipped, clipRect)) return;
    // From here on everything that overlaps the area is drawn. The walk must keep the order
    // TopCover uses, or nodes above the cover could be left out.
    if (n == cover) cover = nullptr;
    // Draws straight to the real renderer, so the recorded boxes keep describing the whole node
    // and not just this area.
    if (cover == nullptr && n->drawnOwn_.Intersects(area)) DrawGraphics(n, xf, clipped, clipRect, real);
    for (std::size_t i = 0; i < n->ChildCount(); ++i) {
      Node* ch = n->Child(i);
      if (ch->ActiveSelf()) DrawArea(ch, ChildXf(xf, n, ch), clipped, clipRect);
    }
  }
};

namespace {

// Walks children from last to first and tests the node's own graphics after them, the reverse of
// drawing order, so the topmost hit wins. The answer is the node with the graphic that was hit,
// which need not have a PointerReceiver itself.
Node* HitImpl(Node* n, const Xf& xf, Vec2 p, bool clipped, Rect clipRect) {
  if (!n->ActiveSelf()) return nullptr;
  if (auto* m = n->GetComponent<RectMask>(); m && m->Enabled()) {
    clipRect = clipped ? Intersect(clipRect, xf.rect) : xf.rect;
    clipped = true;
  }
  // Masks apply to the point itself, so the enlarged rect from HitRectOf cannot reach outside
  // them.
  if (clipped && !clipRect.Contains(p)) return nullptr;
  for (std::size_t i = n->ChildCount(); i-- > 0;) {
    Node* ch = n->Child(i);
    if (!ch->ActiveSelf()) continue;
    if (Node* hit = HitImpl(ch, ChildXf(xf, n, ch), p, clipped, clipRect)) return hit;
  }
  for (auto& c : n->Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->Enabled() && g->RaycastTarget() && g->HitTest(p, HitRectOf(*n, xf.rect))) return n;
  }
  return nullptr;
}
}  // namespace

// Widens small targets evenly around their centre, for nodes with an enabled receiver that takes
// presses but not drags. If the minimum were 60, a width of 40 would move x left by 10 and become
// 60. Other nodes keep their own rect.
Rect HitRectOf(const Node& node, const Rect& worldRect) {
  bool tappable = false;
  for (auto& c : node.Components()) {
    auto* r = dynamic_cast<const PointerReceiver*>(c.get());
    if (r && c->Enabled() && r->AcceptsPress() && !r->AcceptsDrag()) tappable = true;
  }
  if (!tappable) return worldRect;
  Rect out = worldRect;
  if (out.width < kMinHitSize) {
    out.x -= (kMinHitSize - out.width) * 0.5f;
    out.width = kMinHitSize;
  }
  if (out.height < kMinHitSize) {
    out.y -= (kMinHitSize - out.height) * 0.5f;
    out.height = kMinHitSize;
  }
  return out;
}

void Scene::Draw(render::Renderer& renderer, render::Rgba8 clear) {
  if (render::CurrentRenderer() != &renderer) render::SetCurrentRenderer(&renderer);
  // Another measurer can give text other sizes, so the layout and all recorded boxes are out of
  // date.
  if (&text::CurrentMeasurer() != &renderer.Measurer()) {
    text::SetCurrentMeasurer(&renderer.Measurer());
    root_->layoutDirty_ = true;
    fullRedraw_ = true;
  }
  RebuildLayoutIfDirty();
  SceneDrawPass d;
  d.real = &renderer;
  d.rec.real = &renderer;
  // Taken from the renderer's output and not from scale_, so an output of another size than the
  // screen still fits the canvas width.
  d.ctx.scale = static_cast<float>(renderer.OutputWidth()) / CanvasSize().x;
  d.ctx.outputHeight = static_cast<float>(renderer.OutputHeight());
  d.output = {0, 0, static_cast<float>(renderer.OutputWidth()), static_cast<float>(renderer.OutputHeight())};
  // A partial redraw builds on the pixels of the previous frame. Those serve only if the renderer
  // keeps them, no other frame was drawn in between, and the clear colour and output size are the
  // same.
  const bool full = fullRedraw_ || !renderer.KeepsFrame() || renderer.Serial() != lastSerial_ ||
                    renderer.FrameCount() != lastFrameCount_ || !(clear == lastClear_) || !(d.output == lastOutput_);
  const Xf rootXf = RootXf(root_.get());
  lastPresented_ = false;
  lastPixels_ = 0;
  if (full) {
    renderer.BeginFrame(clear);
    renderer.SetClip(nullptr);
    d.rec.forward = true;
    d.Record(root_.get(), rootXf, false, {});
    if (d.clipOn) renderer.SetClip(nullptr);
    renderer.EndFrame();
    lastPresented_ = true;
    lastPixels_ = d.output.Area();
  } else {
    std::vector<Damage> damage;
    for (const PixelBox& b : looseDamage_) damage.push_back({b, nullptr});
    d.rec.forward = false;
    // Runs after Collect has finished, because the cover test needs the new boxes of all nodes.
    // Damage without a node has no place in the drawing order and is kept.
    d.Collect(root_.get(), rootXf, false, {}, damage);
    // What changed under an opaque part of something drawn later does not show.
    std::erase_if(damage, [](const Damage& g) { return g.box.Empty() || (g.node && CoveredAfter(g.node, g.box)); });
    const std::vector<PixelBox> areas = MergeDamage(damage, d.output);
    // With no visible damage no frame is begun and lastPresented_ stays false, though the nodes'
    // boxes are already up to date.
    if (!areas.empty()) {
      renderer.BeginPartialFrame(clear);
      for (const PixelBox& a : areas) {
        renderer.BeginArea(ToRect(a));
        // Each area starts with the clip counted as off, so the first masked graphic sets its clip
        // again.
        d.clipOn = false;
        d.area = a;
        d.cover = TopCover(root_.get(), a);
        d.DrawArea(root_.get(), rootXf, false, {});
        lastPixels_ += a.Area();
      }
      renderer.EndFrame();
      lastPresented_ = true;
    }
  }
  looseDamage_.clear();
  fullRedraw_ = false;
  lastSerial_ = renderer.Serial();
  // Read after EndFrame, so that the next Draw can tell whether further frames were drawn since.
  lastFrameCount_ = renderer.FrameCount();
  lastClear_ = clear;
  lastOutput_ = d.output;
  lastScale_ = d.ctx.scale;
  root_->ClearDrawDirty();
}

// Takes output pixels that no marked node accounts for. The root is marked as well, so that
// NeedsRedraw reports the change.
void Scene::AddDamage(const PixelBox& box) {
  if (box.Empty()) return;
  looseDamage_.push_back(box);
  root_->drawDirty_ = true;
}

bool Scene::Covered(const Node* node) const { return CoveredAfter(node, node->drawnAll_); }

// Leans towards true: a marked node or a pending full redraw means the recorded boxes may be out
// of date. A node whose root has no scene counts as showing even when it is inactive, since that
// test comes first.
bool Scene::Shows(const Node* node) {
  if (!node) return false;
  const Node* root = node;
  bool active = true;
  bool marked = false;
  for (const Node* n = node; n; n = n->parent_) {
    active = active && n->active_;
    marked = marked || n->damaged_;
    root = n;
  }
  const Scene* scene = root->scene_;
  if (scene == nullptr) return true;
  if (!active) return false;
  if (marked || scene->fullRedraw_ || scene->lastSerial_ == 0) return true;
  return !node->drawnAll_.Empty() && !scene->Covered(node);
}

// Leans towards false, unlike Shows: it answers true only when boxes that are up to date prove
// that something drawn after part covers it. With held nodes, their places are tested instead of
// part's own; null and inactive ones are skipped, and if none is left the answer is false.
bool Scene::Hides(const Node* part, std::span<const Node* const> held) {
  if (!part) return false;
  const Node* root = part;
  for (const Node* n = part; n; n = n->parent_) {
    if (!n->active_ || n->damaged_) return false;
    root = n;
  }
  const Scene* scene = root->scene_;
  if (scene == nullptr || scene->fullRedraw_ || scene->lastSerial_ == 0) return false;
  root->EnsureLayout();
  const Xf at = XfBelow(nullptr, {}, part);
  // A node's rect in output pixels (canvas Y grows upwards) with what it drew.
  const float k = scene->lastScale_, h = scene->lastOutput_.y1;
  // At scale 2 and an output height of 1000, a rect at (10, 20) of size 30 by 40 becomes (20, 880)
  // to (80, 960) before rounding outwards. The drawn box is added because a graphic may reach
  // beyond its rect.
  auto boxOf = [k, h](const Node* n, const Rect& r) {
    return Outward({r.x * k, h - (r.y + r.height) * k, (r.x + r.width) * k, h - r.y * k}).Union(n->drawnAll_);
  };
  PixelBox box = held.empty() ? boxOf(part, at.rect) : PixelBox{};
  for (const Node* n : held) {
    if (!n || !n->active_) continue;
    if (n->damaged_) return false;
    box = box.Union(boxOf(n, XfBelow(part, at, n).rect));
  }
  return !box.Empty() && CoveredAfter(part, box);
}

Node* Scene::HitTest(Vec2 canvasPoint) const {
  // Placement reads sizes and positions that the layout sets, so pending layout work has to be
  // done first.
  root_->EnsureLayout();
  return HitImpl(root_.get(), RootXf(root_.get()), canvasPoint, false, {});
}

}  // namespace platform::scene
