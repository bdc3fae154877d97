/*
 * Holds the shared colour state of graphics and the drawing of the Image and Mesh widgets. Setters
 * that affect the picture return early when the value is unchanged and otherwise call MarkChanged.
 * At draw time an Image looks up its sprite through the renderer, multiplies colour by tint and
 * picks one of three shapes: a rectangle or a cut of it, nine slices, or a radial fan. A Mesh
 * keeps its built triangles until SetVerticesDirty and maps them to pixels on every draw. Canvas Y
 * grows upwards and output Y downwards, so positions go through the DrawContext helpers.
 */
#include "platform/scene/Graphic.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/scene/Image.h"
#include "platform/scene/Mesh.h"
#include "platform/sys/Log.h"

namespace platform::scene {

render::Rgba8 ToRgba8(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

void Graphic::SetColor(Color c) {
  if (color_ == c) return;
  color_ = c;
  MarkChanged();
}

void Graphic::SetTint(Color c) {
  if (tint_ == c) return;
  tint_ = c;
  MarkChanged();
}

// ---------------------------------------------------------------- Image

void Image::SetSprite(std::string path) {
  if (sprite_ == path) return;
  sprite_ = std::move(path);
  MarkChanged();
}
void Image::SetType(Type t) {
  if (type_ == t) return;
  type_ = t;
  MarkChanged();
}
void Image::SetFillMethod(FillMethod m) {
  if (fillMethod_ == m) return;
  fillMethod_ = m;
  MarkChanged();
}
void Image::SetFillOrigin(FillOrigin o) {
  if (fillOrigin_ == o) return;
  fillOrigin_ = o;
  MarkChanged();
}
void Image::SetFillClockwise(bool cw) {
  if (clockwise_ == cw) return;
  clockwise_ = cw;
  MarkChanged();
}
void Image::SetFillAmount(float amount) {
  // The negated test also catches NaN, which fails every comparison; "amount <= 0" would let it
  // through, and since NaN equals nothing, each call would then mark a change.
  if (!(amount > 0.0f)) amount = 0.0f;
  if (amount > 1.0f) amount = 1.0f;
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkChanged();
}

const render::Sprite* Image::Resolve(render::Renderer* r) const {
  if (sprite_.empty() || !r) return nullptr;
  const render::Sprite* s = r->GetSprite(sprite_);
  if (!s) {
    // The set is shared by all images, so a path used by several of them, or asked for on every
    // draw, is logged once.
    static std::set<std::string> logged;
    if (logged.insert(sprite_).second) sys::LogError("missing sprite: " + sprite_);
  }
  return s;
}

void Image::SetNativeSize() {
  // There is no DrawContext outside a draw, so the current renderer supplies the sprite's size;
  // without one Resolve gives null and the node keeps its size.
  const render::Sprite* s = Resolve(render::CurrentRenderer());
  if (!s || !GetNode()) return;
  GetNode()->SetSize({static_cast<float>(s->width), static_cast<float>(s->height)});
}

namespace {
using render::PixelRect;

// Draws `sprite` (or a plain rect) into the canvas rect `dst` showing the fraction of the sprite
// given by u0..u1 (left to right) and v0..v1 (bottom to top).
void DrawPart(DrawContext& ctx, const render::Sprite* sprite, const Rect& dst, float u0, float u1, float v0, float v1,
              render::Rgba8 color) {
  PixelRect px = ctx.ToPixels(dst);
  if (px.w <= 0 || px.h <= 0) return;
  if (!sprite) {
    ctx.renderer->FillRect(px, color);
    return;
  }
  float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
  // Sprite rows count from the top while v counts from the bottom, hence 1 - v1. For a sprite 100
  // pixels high, v 0..0.25 gives y = 75 and height 25, the bottom quarter.
  PixelRect src{u0 * sw, (1.0f - v1) * sh, (u1 - u0) * sw, (v1 - v0) * sh};
  ctx.renderer->DrawSprite(*sprite, src, px, color);
}

void DrawSliced(DrawContext& ctx, const render::Sprite& s, const Rect& r, render::Rgba8 color) {
  float sw = static_cast<float>(s.width), sh = static_cast<float>(s.height);
  float bl = static_cast<float>(s.borderLeft), br = static_cast<float>(s.borderRight);
  float bb = static_cast<float>(s.borderBottom), bt = static_cast<float>(s.borderTop);
  // Shrink borders that do not fit the rect.
  if (bl + br > r.width && bl + br > 0) {
    // Both borders shrink by the same factor, keeping their proportion: borders of 30 and 10 in a
    // rect 20 wide give k = 0.5, so 15 and 5, and the middle column is left with no width.
    float k = r.width / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    float k = r.height / (bb + bt);
    bb *= k;
    bt *= k;
  }
  // The nine parts meet on whole output pixels: each edge is rounded once and shared by the
  // parts on both sides of it, so a rect at a fractional place or scale (a pulse) shows no seam.
  const float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
  const float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
  float px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    px[i] = std::round(ctx.PixelX(xs[i]));
    py[i] = std::round(ctx.PixelY(ys[i]));  // downwards in the output
  }
  // The source cuts use the full borders even when the drawn ones were shrunk, so a corner is
  // scaled down whole instead of cropped.
  const float sx[4] = {0, static_cast<float>(s.borderLeft), sw - static_cast<float>(s.borderRight), sw};
  // Runs from the sprite's height to 0 to match ys, which goes bottom to top; index iy + 1 is
  // therefore the upper edge in both source and output.
  const float sy[4] = {sh, sh - static_cast<float>(s.borderBottom), static_cast<float>(s.borderTop), 0};
  for (int iy = 0; iy < 3; ++iy)
    for (int ix = 0; ix < 3; ++ix) {
      PixelRect dst{px[ix], py[iy + 1], px[ix + 1] - px[ix], py[iy] - py[iy + 1]};
      PixelRect src{sx[ix], sy[iy + 1], sx[ix + 1] - sx[ix], sy[iy] - sy[iy + 1]};
      // A side without a border, or a middle squeezed out by the shrinking, gives an empty part.
      if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) continue;
      ctx.renderer->DrawSprite(s, src, dst, color);
    }
}

// Radial 360 fill: a fan from the centre sweeping fillAmount x 360 degrees from the origin.
void DrawRadial(DrawContext& ctx, const render::Sprite* s, const Rect& r, float amount, Image::FillOrigin origin,
                bool clockwise, render::Rgba8 color) {
  if (amount <= 0.0f) return;
  // Start angle (radians, 0 = right, counter-clockwise positive).
  float start = 0;
  switch (origin) {
    case Image::FillOrigin::Bottom: start = -1.5707964f; break;
    case Image::FillOrigin::Right: start = 0.0f; break;
    case Image::FillOrigin::Top: start = 1.5707964f; break;
    case Image::FillOrigin::Left: start = 3.1415927f; break;
  }
  // Angles grow counter-clockwise in canvas space, so a clockwise fill sweeps negatively: 0.25
  // from Top goes from 90 to 0 degrees and covers the upper right.
  float sweep = amount * 6.2831855f * (clockwise ? -1.0f : 1.0f);
  int segments = std::max(1, static_cast<int>(std::ceil(amount * 64)));
  Vec2 c = r.Center();
  // Project a direction onto the rect's border (the fill covers the whole rect at 1).
  auto edge = [&](float a) {
    float dx = std::cos(a), dy = std::sin(a);
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is the
    // border. In a 200 x 100 rect at 45 degrees they are about 141 and 71, so the ray stops at the
    // top side, 50 right and 50 up from the centre. The huge value stands in where the ray runs
    // parallel to a side.
    float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f;
    float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return Vec2{c.x + dx * t, c.y + dy * t};
  };
  std::vector<render::Vertex> verts;
  std::vector<int> idx;
  auto add = [&](Vec2 p) {
    render::Vertex v;
    v.x = ctx.PixelX(p.x);
    v.y = ctx.PixelY(p.y);
    v.color = color;
    // A point on the border may land a rounding error outside the rect; SDL refuses a whole mesh
    // for one texture coordinate outside 0..1.
    v.u = r.width > 0 ? std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f) : 0;
    v.v = r.height > 0 ? std::clamp(1.0f - (p.y - r.y) / r.height, 0.0f, 1.0f) : 0;
    verts.push_back(v);
  };
  add(c);
  // Include the rect's corners crossed by the sweep so the edge stays straight.
  std::vector<float> angles;
  for (int i = 0; i <= segments; ++i)
    angles.push_back(start + sweep * static_cast<float>(i) / static_cast<float>(segments));
  for (float a : angles) add(edge(a));
  // Vertex 0 is the centre and the rest follow the rim, so neighbours pair up: an amount of 0.25
  // has 16 segments, 17 rim points and 16 triangles.
  for (int i = 1; i < static_cast<int>(verts.size()) - 1; ++i) {
    idx.push_back(0);
    idx.push_back(i);
    idx.push_back(i + 1);
  }
  ctx.renderer->DrawGeometry(s, verts, idx);
}
}  // namespace

void Image::Draw(DrawContext& ctx) {
  Node* n = GetNode();
  if (!n) return;
  const render::Sprite* s = Resolve(ctx.renderer);
  if (!sprite_.empty() && !s) return;  // a missing sprite draws nothing
  Color c = DrawColor();
  if (c.a <= 0.0f) return;
  render::Rgba8 col = ToRgba8(c);
  Rect r = ctx.rect;
  switch (type_) {
    case Type::Simple: DrawPart(ctx, s, r, 0, 1, 0, 1, col); break;
    case Type::Sliced:
      if (s)
        DrawSliced(ctx, *s, r, col);
      else
        DrawPart(ctx, s, r, 0, 1, 0, 1, col);
      break;
    case Type::Filled: {
      float a = fillAmount_;
      if (a <= 0.0f) break;
      if (fillMethod_ == FillMethod::Horizontal) {
        // Any origin other than Right fills from the left.
        bool fromRight = fillOrigin_ == FillOrigin::Right;
        // The rect and the sprite are cut by the same fraction, so the picture is uncovered, not
        // squeezed. With width 200 and 0.25 from the right, the part starts at x + 150, is 50 wide
        // and shows u 0.75..1.
        Rect part{fromRight ? r.xMax() - r.width * a : r.x, r.y, r.width * a, r.height};
        DrawPart(ctx, s, part, fromRight ? 1 - a : 0, fromRight ? 1 : a, 0, 1, col);
      } else if (fillMethod_ == FillMethod::Vertical) {
        // Any origin other than Top, including the default Left, fills from the bottom.
        bool fromTop = fillOrigin_ == FillOrigin::Top;
        Rect part{r.x, fromTop ? r.yMax() - r.height * a : r.y, r.width, r.height * a};
        DrawPart(ctx, s, part, 0, 1, fromTop ? 1 - a : 0, fromTop ? 1 : a, col);
      } else if (a >= 1.0f) {
        DrawPart(ctx, s, r, 0, 1, 0, 1, col);
      } else {
        DrawRadial(ctx, s, r, a, fillOrigin_, clockwise_, col);
      }
      break;
    }
  }
}

// ---------------------------------------------------------------- Mesh

render::Rgba8 ToMeshColor(const Color& c) { return ToRgba8(c); }

void MeshBuilder::AddTriangleStream(const std::vector<MeshVertex>& stream) {
  // One or two vertices left over after the last whole triangle are dropped: a stream of 8 adds 6.
  std::size_t whole = stream.size() - stream.size() % 3;
  for (std::size_t i = 0; i < whole; ++i) {
    indices_.push_back(static_cast<int>(vertices_.size()));
    vertices_.push_back(stream[i]);
  }
}

void MeshBuilder::AddQuad(const std::array<MeshVertex, 4>& q) {
  int base = static_cast<int>(vertices_.size());
  for (auto& v : q) vertices_.push_back(v);
  // The corners must come in order around the outline, as the two triangles share the diagonal
  // 0-2. With 4 vertices already present the indices are 4, 5, 6, 6, 7, 4.
  for (int i : {0, 1, 2, 2, 3, 0}) indices_.push_back(base + i);
}

void MeshBuilder::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  AddTriangleStream({a, b, c});
}

void Mesh::SetVerticesDirty() {
  dirty_ = true;
  MarkChanged();
}

void Mesh::OnPopulateMesh(MeshBuilder& mb) {
  // Without a builder the mesh stays empty, and Draw then returns before reaching the renderer.
  if (builder_) builder_(mb);
}

const MeshBuilder& Mesh::Current() {
  if (dirty_) {
    // The builder only appends, so the old triangles must go first or each rebuild would add to
    // them.
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    dirty_ = false;
  }
  return mesh_;
}

void Mesh::Draw(DrawContext& ctx) {
  Node* n = GetNode();
  if (!n) return;
  const MeshBuilder& mb = Current();
  if (mb.Indices().empty()) return;
  Vec2 p = ctx.pivot;
  Vec2 s = ctx.worldScale;
  Color tint = DrawColor();
  std::vector<render::Vertex> verts;
  verts.reserve(mb.Vertices().size());
  for (auto& mv : mb.Vertices()) {
    render::Vertex v;
    // Mesh positions are relative to the node's pivot, in its own units: with the pivot at 100 and
    // scale 2, position 10 lands at canvas 120 before the conversion to pixels.
    v.x = ctx.PixelX(p.x + mv.position.x * s.x);
    v.y = ctx.PixelY(p.y + mv.position.y * s.y);
    v.color = mv.color;
    // The tint is applied to a copy, so the kept mesh retains its own colours and a tint change
    // needs no rebuild.
    if (!(tint == Color::White())) {
      v.color.r = ToByte(mv.color.r / 255.0f * tint.r);
      v.color.g = ToByte(mv.color.g / 255.0f * tint.g);
      v.color.b = ToByte(mv.color.b / 255.0f * tint.b);
      v.color.a = ToByte(mv.color.a / 255.0f * tint.a);
    }
    verts.push_back(v);
  }
  ctx.renderer->DrawGeometry(nullptr, verts, mb.Indices());
}

}  // namespace platform::scene
