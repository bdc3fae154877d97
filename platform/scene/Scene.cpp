#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Graphic.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Pointer.h"

namespace platform::scene {

Scene::Scene(int screenWidth, int screenHeight) : root_(std::make_unique<Node>("Canvas")), screenW_(screenWidth), screenH_(screenHeight) {
  root_->scene_ = this;
  root_->SetAnchors({0, 0}, {0, 0});
  root_->SetPivot({0, 0});
  root_->SetAnchoredPosition({0, 0});
  UpdateScale();
}

Scene::~Scene() = default;

void Scene::SetScreenSize(int width, int height) {
  screenW_ = std::max(1, width);
  screenH_ = std::max(1, height);
  UpdateScale();
}

void Scene::SetMatchWidthOrHeight(float match) {
  if (!(match >= 0.0f)) match = 0.0f;
  match_ = std::min(match, 1.0f);
  UpdateScale();
}

void Scene::UpdateScale() {
  float lw = std::log2(static_cast<float>(screenW_) / kReferenceWidth);
  float lh = std::log2(static_cast<float>(screenH_) / kReferenceHeight);
  scale_ = std::exp2(lw + (lh - lw) * match_);
  if (!(scale_ > 0.0f)) scale_ = 1.0f;
  root_->SetSizeDelta(CanvasSize());
  root_->layoutDirty_ = true;
  root_->drawDirty_ = true;
}

Vec2 Scene::CanvasSize() const { return {static_cast<float>(screenW_) / scale_, static_cast<float>(screenH_) / scale_}; }

void Scene::SetSafeArea(const render::PixelRect& px) {
  safe_ = px;
  safeSet_ = true;
  root_->layoutDirty_ = true;
}

Rect Scene::SafeAreaCanvas() const {
  if (!safeSet_) {
    Vec2 cs = CanvasSize();
    return {0, 0, cs.x, cs.y};
  }
  return {safe_.x / scale_, (static_cast<float>(screenH_) - safe_.y - safe_.h) / scale_, safe_.w / scale_, safe_.h / scale_};
}

Vec2 Scene::ScreenToCanvas(float px, float py) const { return {px / scale_, (static_cast<float>(screenH_) - py) / scale_}; }

Vec2 Scene::CanvasToScreen(Vec2 c) const { return {c.x * scale_, static_cast<float>(screenH_) - c.y * scale_}; }

Scene* Scene::Of(const Node* node) {
  if (!node) return nullptr;
  while (node->Parent()) node = node->Parent();
  return node->scene_;
}

namespace {
void CollectUpdates(Node* n, std::vector<std::pair<Node*, Component*>>& out) {
  if (!n->ActiveSelf()) return;
  for (auto& c : n->Components())
    if (c->Enabled() && c->WantsUpdate()) out.emplace_back(n, c.get());
  for (std::size_t i = 0; i < n->ChildCount(); ++i) CollectUpdates(n->Child(i), out);
}
}  // namespace

void Scene::Update(float dt) {
  std::vector<std::pair<Node*, Component*>> list;
  CollectUpdates(root_.get(), list);
  int listener = 0;
  std::vector<const Node*> gone;
  if (!list.empty()) listener = AddNodeDestroyedListener([&gone](const Node* n) { gone.push_back(n); });
  for (auto& [node, comp] : list) {
    if (std::find(gone.begin(), gone.end(), node) != gone.end()) continue;
    if (!node->ActiveInHierarchy() || !comp->Enabled()) continue;
    comp->Update(dt);
  }
  if (listener) RemoveNodeDestroyedListener(listener);
}

void Scene::RebuildLayoutIfDirty() {
  if (root_->layoutDirty()) RebuildLayout(root_.get());
}

bool Scene::NeedsRedraw() const { return root_->drawDirty() || root_->layoutDirty(); }

void Scene::MarkDirty() { root_->drawDirty_ = true; }

namespace {
// World placement of a node, computed top-down once per pass.
struct Xf {
  Vec2 pivotW;
  Vec2 scale{1, 1};
  Vec2 size;
  Rect rect;
};

Xf RootXf(const Node* n) {
  Xf x;
  x.size = n->Size();
  x.pivotW = n->AnchoredPosition();
  x.scale = n->LocalScale();
  Vec2 pv = n->Pivot();
  float x0 = x.pivotW.x - pv.x * x.size.x * x.scale.x, x1 = x.pivotW.x + (1 - pv.x) * x.size.x * x.scale.x;
  float y0 = x.pivotW.y - pv.y * x.size.y * x.scale.y, y1 = x.pivotW.y + (1 - pv.y) * x.size.y * x.scale.y;
  x.rect = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
  return x;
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
  float x0 = x.pivotW.x - pv.x * x.size.x * x.scale.x, x1 = x.pivotW.x + (1 - pv.x) * x.size.x * x.scale.x;
  float y0 = x.pivotW.y - pv.y * x.size.y * x.scale.y, y1 = x.pivotW.y + (1 - pv.y) * x.size.y * x.scale.y;
  x.rect = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
  return x;
}

struct Drawer {
  DrawContext ctx;
  bool clipOn = false;
  render::PixelRect clip;

  void SetClip(bool on, const render::PixelRect& r) {
    if (on == clipOn && (!on || r == clip)) return;
    clipOn = on;
    clip = r;
    ctx.renderer->SetClip(on ? &clip : nullptr);
  }

  void Draw(Node* n, const Xf& xf, bool clipped, Rect clipRect) {
    if (!n->ActiveSelf()) return;
    if (auto* m = n->GetComponent<RectMask>(); m && m->Enabled()) {
      clipRect = clipped ? Intersect(clipRect, xf.rect) : xf.rect;
      clipped = true;
    }
    if (clipped && (clipRect.width <= 0 || clipRect.height <= 0)) return;
    bool setClip = false;
    for (auto& c : n->Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->Enabled()) continue;
      if (!setClip) {
        SetClip(clipped, ctx.ToPixels(clipRect));
        setClip = true;
      }
      ctx.rect = xf.rect;
      ctx.pivot = xf.pivotW;
      ctx.worldScale = xf.scale;
      ctx.size = xf.size;
      g->Draw(ctx);
    }
    for (std::size_t i = 0; i < n->ChildCount(); ++i) {
      Node* ch = n->Child(i);
      if (ch->ActiveSelf()) Draw(ch, ChildXf(xf, n, ch), clipped, clipRect);
    }
  }
};

Node* HitImpl(Node* n, const Xf& xf, Vec2 p, bool clipped, Rect clipRect) {
  if (!n->ActiveSelf()) return nullptr;
  if (auto* m = n->GetComponent<RectMask>(); m && m->Enabled()) {
    clipRect = clipped ? Intersect(clipRect, xf.rect) : xf.rect;
    clipped = true;
  }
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
  if (&text::CurrentMeasurer() != &renderer.Measurer()) {
    text::SetCurrentMeasurer(&renderer.Measurer());
    root_->layoutDirty_ = true;
  }
  RebuildLayoutIfDirty();
  Drawer d;
  d.ctx.renderer = &renderer;
  d.ctx.scale = static_cast<float>(renderer.OutputWidth()) / CanvasSize().x;
  d.ctx.outputHeight = static_cast<float>(renderer.OutputHeight());
  renderer.BeginFrame(clear);
  renderer.SetClip(nullptr);
  d.Draw(root_.get(), RootXf(root_.get()), false, {});
  if (d.clipOn) renderer.SetClip(nullptr);
  renderer.EndFrame();
  root_->ClearDrawDirty();
}

Node* Scene::HitTest(Vec2 canvasPoint) const {
  root_->EnsureLayout();
  return HitImpl(root_.get(), RootXf(root_.get()), canvasPoint, false, {});
}

}  // namespace platform::scene
