/*
 * Holds the current renderer and the base class's shared parts, then a backend that records
 * instead of drawing. Each draw call appends a self-contained command, with the clip in force, to
 * frame_, which BeginFrame empties. GetSprite looks among registered sprites, then among paths
 * known to be missing, and only then asks the resource loader.
 */
#include "platform/render/NullRenderer.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include "platform/res/Resources.h"

namespace platform::render {

namespace {
Renderer* g_current = nullptr;
// Atomic, so renderers made on different threads still get different serials.
std::atomic<std::uint64_t> g_nextSerial{1};
}  // namespace
Renderer* CurrentRenderer() { return g_current; }
void SetCurrentRenderer(Renderer* r) { g_current = r; }

Renderer::Renderer() : serial_(g_nextSerial++) {}

PixelRect Renderer::TextBounds(std::string_view utf8, float fontSizePx, float x, float yTop) {
  const float w = Measurer().MeasureWidth(utf8, fontSizePx);
  const float h = Measurer().LineHeight(fontSizePx);
  // The margin covers the rounding on both sides: x 10.4 and width 20.2 give left 9 and width 24,
  // so the box ends at 33 while the text ends at 30.6.
  return {std::floor(x) - 1.0f, std::floor(yTop) - 1.0f, std::ceil(w) + 3.0f, std::ceil(h) + 3.0f};
}

Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
}

// Derived destructors call this while their measurer still exists; in ~Renderer that member is
// already gone. Another renderer's measurer, if current, is left in place.
void Renderer::ClearCurrent(text::TextMeasurer& own) {
  if (g_current == this) g_current = nullptr;
  if (&text::CurrentMeasurer() == &own) text::SetCurrentMeasurer(nullptr);
}

NullRenderer::NullRenderer(int width, int height) : width_(width), height_(height) {}

void NullRenderer::BeginFrame(Rgba8) {
  frame_.clear();
  clipOn_ = false;
}

void NullRenderer::SetClip(const PixelRect* clip) {
  // The rectangle is copied, so the caller's may go. After a null clip, clip_ keeps its old value,
  // so clipped must be read before clip.
  clipOn_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

void NullRenderer::FillRect(const PixelRect& dst, Rgba8 color) {
  // Values are matched to Command's fields by position, so reordering the struct means changing
  // each draw method.
  Command c{Kind::FillRect, dst, {}, color, {}, {}, 0, {}, {}, clipOn_, clip_};
  frame_.push_back(std::move(c));
}

void NullRenderer::AddSprite(const std::string& path, int w, int h, int bl, int bb, int br, int bt) {
  auto s = std::make_unique<Sprite>();
  s->path = path;
  s->width = w;
  s->height = h;
  s->borderLeft = bl;
  s->borderBottom = bb;
  s->borderRight = br;
  s->borderTop = bt;
  // Registering a path again destroys the old Sprite, and pointers that GetSprite gave out for it
  // dangle.
  sprites_[path] = std::move(s);
  missing_.erase(path);
}

const Sprite* NullRenderer::GetSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();
  if (missing_.count(path)) return nullptr;
  if (useResources_)
    if (const res::Sprite* rs = res::LoadSprite(path)) {
      AddSprite(path, rs->width, rs->height, rs->borderLeft, rs->borderBottom, rs->borderRight, rs->borderTop);
      return sprites_[path].get();
    }
  // Spares the loader a second request for this path; AddSprite removes the note.
  missing_[path] = true;
  return nullptr;
}

void NullRenderer::DrawSprite(const Sprite& sprite, const PixelRect& src, const PixelRect& dst, Rgba8 tint) {
  Command c{Kind::Sprite, dst, src, tint, sprite.path, {}, 0, {}, {}, clipOn_, clip_};
  frame_.push_back(std::move(c));
}

void NullRenderer::DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
  // Vertices and indices are copied, as the spans need only last for the call.
  Command c{Kind::Geometry,
            {},
            {},
            {},
            sprite ? sprite->path : std::string(),
            {},
            0,
            std::vector<Vertex>(vertices.begin(), vertices.end()),
            std::vector<int>(indices.begin(), indices.end()),
            clipOn_,
            clip_};
  frame_.push_back(std::move(c));
}

void NullRenderer::DrawText(std::string_view utf8, float fontSizePx, Rgba8 color, float x, float yTop) {
  Command c{Kind::Text, {x, yTop, 0, 0}, {}, color, {}, std::string(utf8), fontSizePx, {}, {}, clipOn_, clip_};
  frame_.push_back(std::move(c));
}

std::vector<std::string> NullRenderer::DrawnTexts() const {
  std::vector<std::string> out;
  for (auto& c : frame_)
    if (c.kind == Kind::Text) out.push_back(c.text);
  return out;
}

}  // namespace platform::render
