// The layout check: at every stop of the tour through the game's panels, every visible text of
// the panels in front fits its rect with the real font's metrics, is tall enough and stands out
// from what is drawn behind it, and every tappable control is big enough to hit and overlaps
// no other one. A failure names the stop, the panel, the node and the figures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/res/Resources.h"
#include "platform/scene/InputField.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "platform/text/TtfFont.h"
#include "platform/text/Utf8.h"
#include "tests/ui/ui_tour.h"
#include "ui/PanelKit.h"
#include "ui/ScroViewList.h"

namespace {

using platform::scene::Color;
using platform::scene::Node;
using platform::scene::Rect;
using platform::scene::Text;

constexpr float kMinTextHeight = 30.0f;
constexpr float kMinValueHeight = 36.0f;
constexpr float kMinContrast = 4.5f;
// How close the drawn lines of a text may come to the edge of the card, button or plate it is
// drawn on.
constexpr float kMinFrameMargin = 4.0f;
// How close they may come to the frame's rim: its outline or the lip under a card or button.
constexpr float kMinRimClearance = 2.0f;
// How far the ink of a button's only label may sit from the middle of the button, up or down.
constexpr float kMaxLabelOffCentre = 8.0f;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
float Contrast(Color a, Color b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

std::string Fig(const Rect& r) {
  std::ostringstream s;
  s << r.width << " x " << r.height << " at (" << r.x << ", " << r.y << ")";
  return s.str();
}

bool IsAncestor(const Node* a, const Node* b) {
  for (const Node* n = b->Parent(); n; n = n->Parent())
    if (n == a) return true;
  return false;
}

// The clip that masks above `n` put on it (the whole canvas when none does).
Rect ClipOf(const Node* n, const Rect& canvas) {
  Rect clip = canvas;
  for (const Node* p = n->Parent(); p; p = p->Parent())
    if (auto* m = p->GetComponent<platform::scene::RectMask>(); m && m->Enabled())
      clip = Intersect(clip, p->WorldRect());
  return clip;
}

// A panel is hidden behind a later one that covers the whole canvas with an opaque enough
// picture (a box's dimming mask, a full-screen panel's background).
bool CoversCanvas(Node* panel, const Rect& canvas) {
  for (Node* n : {panel, panel->ChildCount() ? panel->Child(0) : nullptr}) {
    if (!n || !n->ActiveInHierarchy()) continue;
    auto* img = n->GetComponent<platform::scene::Image>();
    Rect r = n->WorldRect();
    if (img && img->Enabled() && img->Alpha() >= 0.5f && Area(Intersect(r, canvas)) >= 0.95f * Area(canvas))
      return true;
  }
  return false;
}

bool Tappable(const Node* n) {
  for (auto& c : n->Components()) {
    auto* r = dynamic_cast<const platform::scene::PointerReceiver*>(c.get());
    if (r && c->Enabled() && r->AcceptsPress() && !r->AcceptsDrag()) return true;
  }
  return false;
}

// The characters a number is written with: digits, the currency sign before them, the separators
// between them and the Chinese counting units after them (¥1,163.442十万亿, 3万).
std::u32string U32(const std::string& s) {
  const std::vector<char32_t> v = platform::text::DecodeUtf8(s);
  return {v.begin(), v.end()};
}
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsCountingUnit(char32_t c) {
  static const std::u32string kUnits = U"个十百千万亿兆京垓秭";
  return kUnits.find(c) != std::u32string::npos;
}
// Whether a soft line break between the characters ... a b | c d ... cuts one number in two.
bool CutsNumber(char32_t a, char32_t b, char32_t c, char32_t d) {
  const bool sign = b == U'¥' || b == U'￥';
  const bool separator = b == U',' || b == U'.';
  // Counting units belong to the digits before them: 十万|亿 after a digit is one number.
  const bool unit = IsCountingUnit(b) && (IsDigit(a) || IsCountingUnit(a));
  if (sign || separator) return IsDigit(c);
  if (IsDigit(b)) return IsDigit(c) || IsCountingUnit(c) || ((c == U',' || c == U'.') && IsDigit(d));
  return unit && IsCountingUnit(c);
}

// Money, diamonds, costs and timers: one line holding a price or a clock.
bool IsMainValue(const Text& t, const std::string& plain) {
  static const std::regex clock("[0-9]:[0-9][0-9]");
  if (plain.find('\n') != std::string::npos || t.Layout().lines.size() > 1) return false;
  const std::string& name = t.GetNode()->Name();
  return plain.find("¥") != std::string::npos || std::regex_search(plain, clock) || name == "moneytext" ||
         name == "zhuanshitext";
}

// The first line of `lines` (the laid-out lines of `plain`) whose break to the next one cuts a
// number, or -1. Breaks at a "\n" of the text are the writer's own and are not looked at.
int BrokenNumberAt(const std::string& plain, const std::vector<std::string>& lines) {
  const std::u32string all = U32(plain);
  std::size_t at = 0;  // where the current line starts in `all`
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::u32string line = U32(lines[i]);
    if (all.compare(at, line.size(), line) != 0) return -1;  // cut with "…": not the text's own lines
    at += line.size();
    if (at < all.size() && all[at] == U'\n') {
      ++at;
      continue;
    }
    if (line.empty() || at >= all.size()) continue;
    const char32_t a = line.size() > 1 ? line[line.size() - 2] : U' ';
    const char32_t d = at + 1 < all.size() ? all[at + 1] : U' ';
    if (CutsNumber(a, line.back(), all[at], d)) return static_cast<int>(i);
  }
  return -1;
}

// The part of a sliced frame's edge that is not its face, one width a side (sprite pixels): the
// clear margin, the outline and the lip under a card or a button. Read along the sprite's middle
// row and column from each edge inward, within that side's slice border: the rim ends where the
// colour last falls sharply towards the face's (the sprite's middle pixel). A gentle fade (a
// button's sheen) is face, not rim.
struct Rim {
  float left = 0, bottom = 0, right = 0, top = 0;
};

Rim SpriteRim(const std::string& path) {
  static std::map<std::string, Rim> known;
  if (auto it = known.find(path); it != known.end()) return it->second;
  Rim rim;
  const platform::res::Sprite* s = platform::res::LoadSprite(path);
  SDL_Surface* px = s ? platform::res::SpritePixels(s) : nullptr;
  if (px && px->w > 2 && px->h > 2 && px->format->format == SDL_PIXELFORMAT_RGBA32) {
    // Premultiplied, so that clear pixels of any colour are alike.
    auto at = [px](int x, int y) {
      const auto* p = static_cast<const uint8_t*>(px->pixels) + y * px->pitch + x * 4;
      const float a = p[3] / 255.0f;
      return std::array<float, 4>{p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
    };
    const std::array<float, 4> face = at(px->w / 2, px->h / 2);
    auto off = [&face](const std::array<float, 4>& c) {
      float d = 0;
      for (int i = 0; i < 4; ++i)
        d = std::max(d, std::abs(c[static_cast<std::size_t>(i)] - face[static_cast<std::size_t>(i)]));
      return d;
    };
    constexpr float kStep = 0.08f;
    // From the edge pixel (x, y) inward by (dx, dy), over `border` pixels.
    auto width = [&](int x, int y, int dx, int dy, int border) {
      int w = 0;
      for (int p = 0; p + 2 < border; ++p) {
        const float d = off(at(x + dx * p, y + dy * p)), further = off(at(x + dx * (p + 2), y + dy * (p + 2)));
        if (d > kStep && d - further > kStep) w = p + 1;
      }
      return static_cast<float>(w);
    };
    const int mx = px->w / 2, my = px->h / 2;
    rim.left = width(0, my, 1, 0, std::min(s->borderLeft, mx));
    rim.right = width(px->w - 1, my, -1, 0, std::min(s->borderRight, mx));
    rim.top = width(mx, 0, 0, 1, std::min(s->borderTop, my));
    rim.bottom = width(mx, px->h - 1, 0, -1, std::min(s->borderBottom, my));
  }
  known[path] = rim;
  return rim;
}

class LayoutChecker {
 public:
  explicit LayoutChecker(uitest::Game& g) : g_(g) {}

  // Checks the screen as it is now; returns the problems found, one line each.
  std::vector<std::string> Check(const std::string& stop) {
    stop_ = stop;
    problems_.clear();
    auto& scene = g_.h->Scene();
    platform::render::SoftwareRenderer sw(scene.ScreenWidth(), scene.ScreenHeight());
    platform::render::SetCurrentRenderer(&sw);
    platform::text::SetCurrentMeasurer(&sw.Measurer());
    platform::scene::ForceRebuildLayout(scene.Root());
    canvas_ = scene.Root()->WorldRect();
    scale_ = static_cast<float>(scene.ScreenWidth()) / canvas_.width;
    screenH_ = scene.ScreenHeight();

    order_.clear();
    Number(scene.Root());
    // The pictures buttons show when they are disabled: a live button never wears one.
    disabledLooks_.clear();
    for (auto* b : scene.Root()->GetComponentsInChildren<platform::scene::Button>(true))
      if (!b->disabledSprite.empty()) disabledLooks_.insert(b->disabledSprite);
    std::vector<Node*> front = FrontPanels();
    // What lies behind the texts: the screen drawn with every text clear.
    std::vector<std::pair<Text*, Color>> colours;
    for (Text* t : scene.Root()->GetComponentsInChildren<Text>(false)) {
      colours.emplace_back(t, t->GetColor());
      Color c = t->GetColor();
      c.a = 0.0f;
      t->SetColor(c);
    }
    scene.Draw(sw);
    for (auto& [t, c] : colours) t->SetColor(c);

    std::vector<std::pair<Node*, Rect>> controls;
    inks_.clear();
    for (Node* panel : front) {
      for (Text* t : panel->GetComponentsInChildren<Text>(false)) CheckText(panel, *t, sw);
      for (ScroViewCell* c : panel->GetComponentsInChildren<ScroViewCell>(false)) CheckCell(panel, c->GetNode());
      CollectControls(panel, panel, controls);
    }
    CheckControls(controls);
    CheckTextsClearOfControls(controls);
    CheckLoneLabelsCentred(controls, sw);

    platform::render::SetCurrentRenderer(&g_.h->Renderer());
    platform::text::SetCurrentMeasurer(&g_.h->Renderer().Measurer());
    platform::scene::ForceRebuildLayout(scene.Root());
    return problems_;
  }

 private:
  std::vector<Node*> FrontPanels() {
    std::vector<Node*> panels;
    Node* root = g_.h->Scene().Root();
    for (std::size_t i = root->ChildCount(); i-- > 0;) {
      Node* p = root->Child(i);
      if (!p->ActiveSelf()) continue;
      panels.push_back(p);
      if (CoversCanvas(p, canvas_)) break;
    }
    return panels;
  }

  // Whether an opaque picture drawn after `n` (a locked item's overlay) lies over the point.
  bool Covered(const Node* n, platform::scene::Vec2 p) {
    for (auto& [other, at] : order_) {
      if (at <= order_[n] || IsAncestor(n, other) || !other->ActiveInHierarchy()) continue;
      auto* img = other->GetComponent<platform::scene::Image>();
      if (!img || !img->Enabled() || (img->GetColor() * img->Tint()).a < 0.9f) continue;
      if (Intersect(other->WorldRect(), ClipOf(other, canvas_)).Contains(p)) return true;
    }
    return false;
  }

  void Number(Node* n) {
    order_[n] = static_cast<int>(order_.size());
    for (Node* c : n->Children()) Number(c);
  }

  void Report(Node* panel, const Node* n, const std::string& what) {
    const std::string prefix = "Canvas/";
    std::string path = n->PathFromRoot();
    if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
    problems_.push_back(stop_ + ": panel " + panel->Name() + ", " + path + ": " + what);
  }

  // The mean colour of the background pixels inside a canvas rect.
  Color Behind(platform::render::SoftwareRenderer& sw, const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x * scale_)), x1 = static_cast<int>(std::ceil(r.xMax() * scale_));
    int y0 = static_cast<int>(std::floor(screenH_ - r.yMax() * scale_));
    int y1 = static_cast<int>(std::ceil(screenH_ - r.y * scale_));
    double sum[3] = {0, 0, 0};
    int n = 0;
    int step = std::max(1, (x1 - x0) * (y1 - y0) / 4000);
    int k = 0;
    for (int y = std::max(0, y0); y < std::min(y1, screenH_); ++y)
      for (int x = std::max(0, x0); x < x1; ++x) {
        if (k++ % step) continue;
        auto p = sw.PixelAt(x, y);
        sum[0] += p.r;
        sum[1] += p.g;
        sum[2] += p.b;
        ++n;
      }
    if (n == 0) return Color::White();
    return Color{static_cast<float>(sum[0] / n / 255.0), static_cast<float>(sum[1] / n / 255.0),
                 static_cast<float>(sum[2] / n / 255.0), 1.0f};
  }

  void CheckText(Node* panel, Text& t, platform::render::SoftwareRenderer& sw) {
    Node* n = t.GetNode();
    if (!t.Enabled() || !n->ActiveInHierarchy()) return;
    const std::string plain = t.PlainText();
    std::string quoted = plain.substr(0, 60);
    for (std::size_t at; (at = quoted.find('\n')) != std::string::npos;) quoted.replace(at, 1, " / ");
    if (plain.find_first_not_of(" \n") == std::string::npos) return;
    Color base = t.GetColor() * t.Tint();
    if (base.a < 0.05f) return;
    Rect r = n->WorldRect();
    Rect shown = Intersect(r, ClipOf(n, canvas_));
    if (Area(shown) <= 0.0f) return;  // scrolled out of its list
    if (Covered(n, shown.Center())) return;

    // The size at rest: a pulse or pop-in that shrinks the text for a moment does not count.
    float restY = 1.0f;
    for (const Node* p = n; p; p = p->Parent())
      if (!g_.h->Tweens().Animates(p)) restY *= p->LocalScale().y;
    const float height = t.FontSize() * restY;
    const float need = IsMainValue(t, plain) ? kMinValueHeight : kMinTextHeight;
    std::ostringstream fig;
    if (height + 0.01f < need) {
      fig << "text \"" << quoted << "\" is " << height << " high, needs " << need;
      Report(panel, n, fig.str());
      fig.str("");
    }

    platform::text::TextLayout lay = t.Layout();
    const float w = n->Size().x, h = n->Size().y;
    float widest = lay.Width();
    // Empty lines at the end draw nothing.
    std::size_t used = lay.lines.size();
    while (used > 0 && lay.lines[used - 1].Text().find_first_not_of(' ') == std::string::npos) --used;
    float tall = lay.lineHeight * static_cast<float>(used);
    // An input field clips and scrolls what is typed into it.
    const bool typed = n->Parent() && n->Parent()->GetComponent<platform::scene::InputField>() &&
                       n->Parent()->GetComponent<platform::scene::RectMask>();
    if (!typed && (widest > w + 1.0f || tall > h + 1.0f)) {
      fig << "text \"" << quoted << "\" needs " << widest << " x " << tall << " (" << used << " lines at "
          << t.FontSize() << "), rect " << w << " x " << h;
      Report(panel, n, fig.str());
      fig.str("");
    }

    CheckClockClear(panel, t, plain, inkBox(t, r, widest, tall));
    CheckNumbersWhole(panel, t, plain, lay, quoted);
    if (!typed) {
      const std::vector<Rect> lines = LineInks(t, lay, used);
      CheckFrameMargin(panel, t, lines, quoted, sw);
      for (const Rect& line : lines) inks_.push_back({panel, n, Intersect(line, ClipOf(n, canvas_)), quoted});
    }

    // Every run in the colour it is drawn in (a tagged warning, a price in red, the rest in the
    // widget's colour) against what lies behind that run.
    const platform::scene::Vec2 k = n->WorldScale();
    const Rect block = inkBox(t, r, widest, tall);
    const float ax = static_cast<float>(static_cast<int>(t.Alignment()) % 3) * 0.5f;
    for (std::size_t i = 0; i < used; ++i) {
      const platform::text::Line& line = lay.lines[i];
      const float top = block.yMax() - lay.lineHeight * k.y * static_cast<float>(i);
      const float left = r.x + (r.width - line.width * k.x) * ax;
      for (const platform::text::LineRun& run : line.runs) {
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        Rect at{left + run.x * k.x, top - lay.lineHeight * k.y, run.width * k.x, lay.lineHeight * k.y};
        Rect ink = Intersect(Intersect(at, r), shown);
        if (Area(ink) <= 0.0f) continue;
        const Color c = t.RunColor(run) * t.Tint();
        if (c.a < 0.05f) continue;
        const Color bg = Behind(sw, ink);
        const Color drawn{c.r * c.a + bg.r * (1 - c.a), c.g * c.a + bg.g * (1 - c.a), c.b * c.a + bg.b * (1 - c.a), 1};
        const float ratio = Contrast(drawn, bg);
        if (ratio + 1e-3f >= kMinContrast) continue;
        fig << "text \"" << quoted << "\"" << (run.color ? " run \"" + run.text + "\"" : std::string()) << " contrast "
            << ratio << " : 1 (text " << Hex(drawn) << " on " << Hex(bg) << "), needs " << kMinContrast;
        Report(panel, n, fig.str());
        fig.str("");
      }
    }
  }

  // A line never breaks inside a number: where a wrapped text was broken for width rather than
  // at a "\n", the break does not cut a run of digits or a money amount.
  void CheckNumbersWhole(Node* panel, const Text& t, const std::string& plain, const platform::text::TextLayout& lay,
                         const std::string& quoted) {
    const int at = BrokenNumberAt(plain, lay.LineTexts());
    if (at >= 0)
      Report(panel, t.GetNode(),
             "text \"" + quoted + "\" breaks a number across lines: \"" +
                 lay.lines[static_cast<std::size_t>(at)].Text() + "\" / \"" +
                 lay.lines[static_cast<std::size_t>(at) + 1].Text() + "\"");
  }

  // The card, button or plate a text is drawn on: the nearest node above it with a picture that
  // shows and holds the text's middle, short of a full-screen one.
  const Node* FrameOf(const Node* n) {
    const platform::scene::Vec2 middle = n->WorldRect().Center();
    for (const Node* p = n->Parent(); p; p = p->Parent()) {
      auto* img = p->GetComponent<platform::scene::Image>();
      if (!img || !img->Enabled() || (img->GetColor() * img->Tint()).a < 0.05f) continue;
      if (!p->WorldRect().Contains(middle)) continue;
      if (Area(p->WorldRect()) >= 0.5f * Area(canvas_)) return nullptr;
      return p;
    }
    return nullptr;
  }

  // Where the lines of a text are drawn, one box a line: the block of lines placed in the rect
  // by the alignment, each line the box of the ink its glyphs put down as the font draws them
  // (parentheses reach below the digits, a "+" keeps well inside its line). Without the font, a
  // glyph band of the font's own line height (without the spacing) around the line's text.
  std::vector<Rect> LineInks(const Text& t, const platform::text::TextLayout& lay, std::size_t used) const {
    const Node* n = t.GetNode();
    const Rect r = n->WorldRect();
    const platform::scene::Vec2 k = n->WorldScale();
    const int a = static_cast<int>(t.Alignment());
    const float ax = static_cast<float>(a % 3) * 0.5f, ay = static_cast<float>(a / 3) * 0.5f;
    const float lh = lay.lineHeight * k.y;
    const float block = lh * static_cast<float>(lay.lines.size());
    const float top = r.yMax() - (r.height - block) * ay;
    const float band = t.LineSpacing() > 0 ? lh / t.LineSpacing() : lh;
    const float inset = std::max(0.0f, (band - t.FontSize() * k.y) * 0.5f);
    const float px = t.FontSize() * k.y * scale_;  // the size the runs are drawn at, in pixels
    std::vector<Rect> out;
    for (std::size_t i = 0; i < used; ++i) {
      const platform::text::Line& line = lay.lines[i];
      if (line.Text().find_first_not_of(' ') == std::string::npos) continue;
      const float lineTop = top - lh * static_cast<float>(i);
      const float left = r.x + (r.width - line.width * k.x) * ax;
      bool drawn = false, inked = false;
      float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      for (const platform::text::LineRun& run : line.runs) {
        if (run.text.empty()) continue;
        const InkBox box = RunInk(run.text, px);
        drawn = drawn || box.drawn;
        if (!box.inked) continue;
        // The run's surface is drawn with its top left at the run's place on the line's top.
        const float rx = left + run.x * k.x + box.x0 / scale_, ry = lineTop - box.y1 / scale_;
        const float rw = (box.x1 - box.x0) / scale_, rh = (box.y1 - box.y0) / scale_;
        if (!inked) {
          x0 = rx, y0 = ry, x1 = rx + rw, y1 = ry + rh;
        } else {
          x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx + rw), y1 = std::max(y1, ry + rh);
        }
        inked = true;
      }
      if (inked)
        out.push_back({x0, y0, x1 - x0, y1 - y0});
      else if (!drawn)
        out.push_back({left, lineTop - band + inset, line.width * k.x, band - 2 * inset});
    }
    return out;
  }

  // The box of the ink of one run drawn at `px` pixels, in the pixels of its drawn surface
  // (from the top left): where its coverage is at least a quarter. `drawn` is false when the
  // font cannot draw it.
  struct InkBox {
    bool drawn = false, inked = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  static InkBox RunInk(const std::string& text, float px) {
    static std::map<std::pair<std::string, float>, InkBox> known;
    const auto key = std::make_pair(text, px);
    if (auto it = known.find(key); it != known.end()) return it->second;
    InkBox box;
    const std::shared_ptr<platform::text::TtfFont> font = platform::text::DefaultFont();
    SDL_Surface* s = font && font->IsOpen() ? font->RenderRun(text, px) : nullptr;
    if (s && s->format->BytesPerPixel == 4) {
      box.drawn = true;
      int left = s->w, right = -1, topRow = s->h, bottomRow = -1;
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
          Uint8 cr, cg, cb, ca;
          SDL_GetRGBA(row[x], s->format, &cr, &cg, &cb, &ca);
          if (ca < 64) continue;
          left = std::min(left, x), right = std::max(right, x);
          topRow = std::min(topRow, y), bottomRow = std::max(bottomRow, y);
        }
      }
      SDL_UnlockSurface(s);
      if (right >= 0) {
        box.inked = true;
        box.x0 = static_cast<float>(left), box.x1 = static_cast<float>(right + 1);
        box.y0 = static_cast<float>(topRow), box.y1 = static_cast<float>(bottomRow + 1);
      }
    }
    if (s) SDL_FreeSurface(s);
    known[key] = box;
    return box;
  }

  // The drawn lines of a text keep a margin inside the frame they sit on, and stay clear of the
  // frame's rim: a sliced frame draws its clear margin, outline and lip inside its rect (a card's
  // lip makes its rim 7 units deep at the bottom), so a line a few units off the rect can lie on
  // the rim.
  void CheckFrameMargin(Node* panel, const Text& t, const std::vector<Rect>& lines, const std::string& quoted,
                        platform::render::SoftwareRenderer& sw) {
    const Node* n = t.GetNode();
    const Node* frame = FrameOf(n);
    if (!frame || lines.empty()) return;
    Rect ink = lines.front();
    for (const Rect& box : lines) {
      const float x0 = std::min(ink.x, box.x), y0 = std::min(ink.y, box.y);
      const float x1 = std::max(ink.xMax(), box.xMax()), y1 = std::max(ink.yMax(), box.yMax());
      ink = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    const Rect f = frame->WorldRect();
    // A sliced frame is a rounded box: its corners curve in by about four fifths of the slice
    // border as drawn, and a line that reaches into a corner comes closer to the rim there.
    const float round = 0.8f * CornerOf(*frame, sw);
    // How close the ink comes to the rect less `inset` (left, bottom, right, top).
    auto closest = [&](const Rim& inset) {
      const Rect face{f.x + inset.left, f.y + inset.bottom, f.width - inset.left - inset.right,
                      f.height - inset.bottom - inset.top};
      float gap = std::min({ink.x - face.x, face.xMax() - ink.xMax(), ink.y - face.y, face.yMax() - ink.yMax()});
      if (round <= 0.0f) return gap;
      for (float x : {ink.x, ink.xMax()})
        for (float y : {ink.y, ink.yMax()}) {
          const float cx = std::clamp(x, f.x + round, f.xMax() - round);
          const float cy = std::clamp(y, f.y + round, f.yMax() - round);
          if (cx == x || cy == y) continue;  // beside an edge, not in a corner
          // The rim follows the corner's curve: the thinner of its two sides' widths.
          const float across = x < f.Center().x ? inset.left : inset.right;
          const float down = y < f.Center().y ? inset.bottom : inset.top;
          gap = std::min(gap, round - std::min(across, down) - std::hypot(x - cx, y - cy));
        }
      return gap;
    };
    const std::string where = frame->PathFromRoot().substr(std::string("Canvas/").size()) + " " + Fig(f);
    std::ostringstream fig;
    if (const float gap = closest({}); gap + 0.01f < kMinFrameMargin) {
      fig << "text \"" << quoted << "\" " << Fig(ink) << " comes " << gap << " from the edge of " << where << ", needs "
          << kMinFrameMargin;
      Report(panel, n, fig.str());
      return;
    }
    // At rest: a pulse shrinks the frame and its text for a moment, but not its rim, which is
    // drawn at the sprite's size. Scaled with them, the rim is as close as at rest, times the pulse.
    const Rim rim = RimOf(*frame, sw);
    float pulse = 1.0f;
    for (const Node* p = frame; p; p = p->Parent())
      if (g_.h->Tweens().Animates(p)) pulse *= p->LocalScale().y;
    if (pulse < 0.05f) return;  // popping in: not drawn yet
    const Rim pulsed{rim.left * pulse, rim.bottom * pulse, rim.right * pulse, rim.top * pulse};
    if (const float gap = closest(pulsed) / pulse; gap + 0.01f < kMinRimClearance) {
      fig << "text \"" << quoted << "\" " << Fig(ink) << " comes " << gap << " from the rim of " << where << " ("
          << rim.left << ", " << rim.bottom << ", " << rim.right << ", " << rim.top
          << " deep at the left, bottom, right, top), needs " << kMinRimClearance;
      Report(panel, n, fig.str());
    }
  }

  // How much of a sliced frame's slice borders its rim takes, as drawn: the shrink of the
  // borders when the rect is smaller than two of them (1 when it is not). {0, 0} without a sprite.
  static platform::scene::Vec2 SliceScale(const Node& frame, platform::render::SoftwareRenderer& sw) {
    auto* img = frame.GetComponent<platform::scene::Image>();
    if (!img || img->GetType() != platform::scene::Image::Type::Sliced || img->SpritePath().empty()) return {0, 0};
    const platform::render::Sprite* s = sw.GetSprite(img->SpritePath());
    if (!s) return {0, 0};
    const Rect r = frame.WorldRect();
    platform::scene::Vec2 k{1, 1};
    if (s->borderLeft + s->borderRight > r.width) k.x = r.width / static_cast<float>(s->borderLeft + s->borderRight);
    if (s->borderBottom + s->borderTop > r.height) k.y = r.height / static_cast<float>(s->borderBottom + s->borderTop);
    return k;
  }

  // The smallest slice border of a sliced frame as it is drawn (shrunk when the rect is smaller
  // than two borders); 0 for a plain picture.
  static float CornerOf(const Node& frame, platform::render::SoftwareRenderer& sw) {
    const platform::scene::Vec2 k = SliceScale(frame, sw);
    if (k.x <= 0.0f) return 0.0f;
    const platform::render::Sprite* s = sw.GetSprite(frame.GetComponent<platform::scene::Image>()->SpritePath());
    const float across = static_cast<float>(std::min(s->borderLeft, s->borderRight)) * k.x;
    const float down = static_cast<float>(std::min(s->borderBottom, s->borderTop)) * k.y;
    return std::min(across, down);
  }

  // The rim of a sliced frame as it is drawn; none for a plain picture.
  static Rim RimOf(const Node& frame, platform::render::SoftwareRenderer& sw) {
    const platform::scene::Vec2 k = SliceScale(frame, sw);
    if (k.x <= 0.0f) return {};
    const Rim px = SpriteRim(frame.GetComponent<platform::scene::Image>()->SpritePath());
    return {px.left * k.x, px.bottom * k.y, px.right * k.x, px.top * k.y};
  }

  // What a list cell shows (badges, marks, pictures) stays on the card.
  void CheckCell(Node* panel, Node* cell) {
    if (!cell->ActiveInHierarchy()) return;
    const Rect card = cell->WorldRect();
    for (platform::scene::Graphic* g : cell->GetComponentsInChildren<platform::scene::Graphic>(false)) {
      Node* n = g->GetNode();
      if (n == cell || !g->Enabled() || !n->ActiveInHierarchy() || (g->GetColor() * g->Tint()).a < 0.05f) continue;
      if (auto* t = dynamic_cast<Text*>(g); t && t->PlainText().find_first_not_of(" \n") == std::string::npos) continue;
      const Rect r = n->WorldRect();
      if (r.x < card.x - 1 || r.y < card.y - 1 || r.xMax() > card.xMax() + 1 || r.yMax() > card.yMax() + 1)
        Report(panel, n, "sticks out of its card: " + Fig(r) + ", card " + Fig(card));
    }
  }

  // Where the lines of a text are drawn inside its rect.
  static Rect inkBox(const Text& t, const Rect& r, float widest, float tall) {
    const platform::scene::Vec2 k = t.GetNode()->WorldScale();
    Rect ink = r;
    ink.width = std::min(r.width, widest * k.x);
    ink.height = std::min(r.height, tall * k.y);
    const int a = static_cast<int>(t.Alignment());
    ink.x = r.x + (r.width - ink.width) * static_cast<float>(a % 3) * 0.5f;
    ink.y = r.yMax() - ink.height - (r.height - ink.height) * static_cast<float>(a / 3) * 0.5f;
    return ink;
  }

  // A clock never lies over a picture (an icon, a table): only over the plate it sits on.
  void CheckClockClear(Node* panel, const Text& t, const std::string& plain, const Rect& ink) {
    static const std::regex clock("[0-9]:[0-9][0-9]");
    if (!std::regex_search(plain, clock)) return;
    const Node* n = t.GetNode();
    for (auto& [other, at] : order_) {
      if (other == n || IsAncestor(other, n) || IsAncestor(n, other) || !other->ActiveInHierarchy()) continue;
      auto* img = other->GetComponent<platform::scene::Image>();
      if (!img || !img->Enabled() || img->SpritePath().empty() ||
          img->GetType() == platform::scene::Image::Type::Sliced || (img->GetColor() * img->Tint()).a < 0.05f)
        continue;
      const Rect pic = other->WorldRect();
      if (Area(pic) >= 0.5f * Area(canvas_)) continue;  // the screen's background
      Rect both = Intersect(Intersect(pic, ink), ClipOf(n, canvas_));
      if (Area(both) >= 1.0f && !Covered(other, both.Center()))
        Report(panel, n,
               "clock \"" + plain + "\" " + Fig(ink) + " lies over the picture " +
                   other->PathFromRoot().substr(std::string("Canvas/").size()));
    }
  }

  static std::string Hex(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return buf;
  }

  void CollectControls(Node* panel, Node* n, std::vector<std::pair<Node*, Rect>>& out) {
    if (!n->ActiveSelf()) return;
    if (Tappable(n)) {
      Rect r = n->WorldRect();
      Rect hit = platform::scene::HitRectOf(*n, r);
      Rect shown = Intersect(hit, ClipOf(n, canvas_));
      // A control drawn over by something that takes the tap (a locked item's overlay) is out
      // of the player's reach, not beside the one on top.
      Rect seen = Intersect(r, ClipOf(n, canvas_));
      Node* top = Area(seen) > 0.0f ? g_.h->Scene().HitTest(seen.Center()) : nullptr;
      bool reached = false;
      for (Node* h = top; h; h = h->Parent())
        if (h == n) reached = true;
      if (reached) {
        if (hit.width + 0.01f < platform::scene::kMinHitSize || hit.height + 0.01f < platform::scene::kMinHitSize)
          Report(panel, n, "control hit area " + Fig(hit) + ", needs 120 x 120");
        auto* b = n->GetComponent<platform::scene::Button>();
        auto* img = n->GetComponent<platform::scene::Image>();
        if (b && b->Interactable() && img && disabledLooks_.count(img->SpritePath()))
          Report(panel, n, "live button shows the disabled picture " + img->SpritePath());
        out.emplace_back(n, shown);
        owner_[n] = panel;
      }
    }
    for (Node* c : n->Children()) CollectControls(panel, c, out);
  }

  // A button that shows one label and nothing else draws it in its middle: the ink of its lines
  // centred on the button's face (its rect less its rim) within a few units, as the labels of
  // buttons laid out for a second line that the button is not given are not.
  void CheckLoneLabelsCentred(const std::vector<std::pair<Node*, Rect>>& controls,
                              platform::render::SoftwareRenderer& sw) {
    for (const auto& [c, hit] : controls) {
      if (!c->GetComponent<platform::scene::Button>()) continue;
      // A button cut by the edge of its list may show only part of what it holds.
      if (Area(Intersect(c->WorldRect(), ClipOf(c, canvas_))) + 1.0f < Area(c->WorldRect())) continue;
      const Node* label = nullptr;
      bool alone = true;
      Rect ink{};
      for (const Ink& line : inks_) {
        if (!IsAncestor(c, line.text) || Area(line.line) <= 0.0f) continue;
        if (label && label != line.text) alone = false;
        if (!label) ink = line.line;
        label = line.text;
        const float y0 = std::min(ink.y, line.line.y), y1 = std::max(ink.yMax(), line.line.yMax());
        ink = Rect{ink.x, y0, ink.width, y1 - y0};
      }
      if (!label || !alone) continue;
      // An icon beside the label may set it off the middle on purpose.
      for (platform::scene::Graphic* g : c->GetComponentsInChildren<platform::scene::Graphic>(false))
        if (g->GetNode() != c && !dynamic_cast<Text*>(g) && g->Enabled() && g->GetNode()->ActiveInHierarchy() &&
            (g->GetColor() * g->Tint()).a >= 0.05f)
          alone = false;
      if (!alone) continue;
      const Rect f = c->WorldRect();
      const Rim rim = RimOf(*c, sw);
      const float middle = f.y + rim.bottom + (f.height - rim.bottom - rim.top) * 0.5f;
      const float off = ink.Center().y - middle;
      if (std::abs(off) <= kMaxLabelOffCentre) continue;
      std::ostringstream fig;
      fig << "label " << Fig(ink) << " sits " << std::abs(off) << (off > 0 ? " above" : " below")
          << " the middle of its button " << Fig(f) << ", may be " << kMaxLabelOffCentre;
      Report(owner_[c], label, fig.str());
    }
  }

  // A text beside a button does not run into it: its drawn lines stay a few units off every
  // control of its panel that is not the one it is written on.
  void CheckTextsClearOfControls(const std::vector<std::pair<Node*, Rect>>& controls) {
    for (const Ink& ink : inks_)
      for (const auto& [c, hit] : controls) {
        if (owner_[c] != ink.panel || c == ink.text || IsAncestor(c, ink.text) || IsAncestor(ink.text, c)) continue;
        const Rect seen = Intersect(c->WorldRect(), ClipOf(c, canvas_));
        // Kept a few units off the control, as off a frame.
        const Rect near{seen.x - kMinFrameMargin, seen.y - kMinFrameMargin, seen.width + 2 * kMinFrameMargin,
                        seen.height + 2 * kMinFrameMargin};
        if (Area(Intersect(ink.line, near)) < 1.0f) continue;
        // A text on a card that is itself a control's backdrop (a tappable cell) lies on it.
        if (Area(seen) >= 4.0f * Area(ink.line) && seen.Contains(ink.line.Center())) continue;
        Report(ink.panel, ink.text,
               "text \"" + ink.quoted + "\" " + Fig(ink.line) + " runs into " +
                   c->PathFromRoot().substr(std::string("Canvas/").size()) + " " + Fig(seen));
      }
  }

  void CheckControls(const std::vector<std::pair<Node*, Rect>>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        auto [a, ra] = controls[i];
        auto [b, rb] = controls[j];
        if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
        Rect both = Intersect(ra, rb);
        if (Area(both) < 1.0f) continue;
        // A control laid on a much bigger one (a backdrop that closes the panel, a card) is on top
        // of it, not beside it.
        float small = std::min(Area(ra), Area(rb)), big = std::max(Area(ra), Area(rb));
        if (Area(both) >= small - 1.0f && big >= 4.0f * small) continue;
        std::string bp = b->PathFromRoot().substr(std::string("Canvas/").size());
        Report(owner_[a], a, "control " + Fig(ra) + " overlaps " + bp + " " + Fig(rb));
      }
  }

  uitest::Game& g_;
  std::string stop_;
  std::vector<std::string> problems_;
  std::map<const Node*, Node*> owner_;
  std::map<const Node*, int> order_;  // drawing order
  std::set<std::string> disabledLooks_;
  struct Ink {
    Node* panel;
    const Node* text;
    Rect line;
    std::string quoted;
  };
  std::vector<Ink> inks_;  // every drawn line of the front panels' texts
  Rect canvas_;
  float scale_ = 1.0f;
  int screenH_ = 1920;
};

uitest::Visit Checker() {
  return [](uitest::Game& g, const std::string& stop) {
    g.h->Frames(1);  // the frame the screenshot tool draws, too
    for (const std::string& p : LayoutChecker(g).Check(stop)) ADD_FAILURE() << p;
  };
}

TEST(LayoutCheck, StartScreens) { uitest::TourStartScreens(Checker()); }
TEST(LayoutCheck, MainScreenAndBoxes) { uitest::TourMainScreen(Checker()); }
TEST(LayoutCheck, EveryPanel) { uitest::TourPanels(Checker()); }
TEST(LayoutCheck, ItemPanelsFullOfItems) { uitest::TourItemPictures(Checker()); }
TEST(LayoutCheck, LongGame) { uitest::TourLongGame(Checker()); }

// The checker itself finds what it is meant to find: a small text, a text too wide for its
// rect, a faint text, a faint coloured run inside a text, a greyed button's cap text too wide
// and too pale, two controls on top of each other, a badge off its card, a clock over a
// picture, a price filling its button to the rim, a bill line resting on its card's edge, a
// bill's last line on its card's lip, a button's only label in its top half, a label running
// into the button beside it and a live button in a disabled one's grey.
TEST(LayoutCheck, FindsEachKindOfFault) {
  uitest::Game g(platform::sys::SystemLanguage::Other);
  g.StartSlot(0);
  Node* panel = g.h->Root()->CreateChild("Probe");
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetSizeDelta({0, 0});
  auto* bg = panel->AddComponent<platform::scene::Image>();
  bg->SetColor(Color{1, 1, 1, 1});
  auto text = [&](const char* name, float size, Color c, float w, float y) {
    Node* n = panel->CreateChild(name);
    n->SetSizeDelta({w, 80});
    n->SetAnchoredPosition({0, y});
    auto* t = n->AddComponent<Text>();
    t->SetText("火锅店的招牌菜");
    t->SetFontSize(size);
    t->SetWrap(false);
    t->SetColor(c);
  };
  text("small", 22, Color{0, 0, 0, 1}, 600, 600);
  text("narrow", 40, Color{0, 0, 0, 1}, 120, 400);
  text("faint", 40, Color{0.8f, 0.8f, 0.8f, 1}, 600, 200);
  auto button = [&](const char* name, float x) {
    Node* n = panel->CreateChild(name);
    n->SetSizeDelta({100, 100});
    n->SetAnchoredPosition({x, -400});
    n->AddComponent<platform::scene::Image>();
    n->AddComponent<platform::scene::Button>();
  };
  button("left", 0);
  button("right", 110);
  // A live button dressed in the grey of a disabled one.
  {
    Node* n = panel->CreateChild("greylive");
    n->SetSizeDelta({300, 120});
    n->SetAnchoredPosition({-300, -400});
    n->AddComponent<platform::scene::Image>()->SetSprite("ui/btn_gray");
    n->AddComponent<platform::scene::Button>();
  }
  // A list card with a badge over its edge and a clock over its picture.
  Node* card = panel->CreateChild("card");
  card->SetSizeDelta({400, 200});
  card->SetAnchoredPosition({0, -700});
  card->AddComponent<platform::scene::Image>();
  card->AddComponent<ScroViewCell>();
  Node* badge = card->CreateChild("badge");
  badge->SetSizeDelta({80, 40});
  badge->SetAnchoredPosition({200, 100});
  badge->AddComponent<platform::scene::Image>()->SetColor(Color{0.7f, 0.1f, 0.1f, 1});
  Node* pic = card->CreateChild("pic");
  pic->SetSizeDelta({120, 120});
  pic->AddComponent<platform::scene::Image>()->SetSprite("ui/table");
  Node* clock = card->CreateChild("clock");
  clock->SetSizeDelta({200, 50});
  auto* ct = clock->AddComponent<Text>();
  ct->SetText("00:12:32");
  ct->SetFontSize(36);
  ct->SetColor(Color{0, 0, 0, 1});
  ct->SetAlignment(platform::scene::TextAnchor::MiddleCenter);
  // A coloured run too faint on the white ground, inside a text that otherwise reads well.
  {
    Node* n = panel->CreateChild("tagged");
    n->SetSizeDelta({600, 80});
    n->SetAnchoredPosition({0, 0});
    auto* t = n->AddComponent<Text>();
    t->SetText("火锅<color=#FF8080>招牌菜</color>");
    t->SetFontSize(40);
    t->SetWrap(false);
    t->SetColor(Color{0, 0, 0, 1});
  }
  // An upgrade button greyed at the rank cap, drawn by the lists' own code: the cap text is
  // wider than the button and pale on its grey.
  {
    Node* cell = panel->CreateChild("capcell");
    cell->SetSizeDelta({600, 120});
    cell->SetAnchoredPosition({0, -200});
    Node* b = cell->CreateChild("uplvl");
    b->SetSizeDelta({250, 96});
    b->AddComponent<platform::scene::Image>()->SetColor(Color::FromRgba32(0x767676FF));
    b->AddComponent<platform::scene::Button>();
    Node* num = b->CreateChild("num");
    num->SetSizeDelta({244, 44});
    auto* t = num->AddComponent<Text>();
    t->SetFontSize(36);
    t->SetWrap(false);
    t->SetColor(Color::FromRgba32(0xFFF4C0FF));
    t->SetAlignment(platform::scene::TextAnchor::MiddleCenter);
    panels::DrawUpLvlButton(cell, "uplvl", UpLvlState::lvl_limit, 1000, CommonData::GetMaxStarRank() - 1);
  }
  // A price as wide as its button, and one with room to spare; a text resting on its card's bottom
  // edge, and one a few units above it.
  auto framed = [&](const char* name, float x, float y, float w, float h, const char* label, float textY) {
    Node* b = panel->CreateChild(name);
    b->SetAnchors({0, 0}, {0, 0});
    b->SetSizeDelta({w, h});
    b->SetAnchoredPosition({x, y});
    auto* img = b->AddComponent<platform::scene::Image>();
    img->SetSprite("ui/btn_orange");
    img->SetType(platform::scene::Image::Type::Sliced);
    Node* n = b->CreateChild("num");
    n->SetAnchors({0.5f, 0}, {0.5f, 0});
    n->SetPivot({0.5f, 0});
    n->SetSizeDelta({w, 44});
    n->SetAnchoredPosition({0, textY});
    auto* t = n->AddComponent<Text>();
    t->SetText(label);
    t->SetFontSize(36);
    t->SetWrap(false);
    t->SetColor(Color{1, 1, 1, 1});
    t->SetAlignment(platform::scene::TextAnchor::MiddleCenter);
  };
  framed("tightprice", 300, 1500, 360, 96, "花费: ¥219.199十万亿", 4);
  framed("roomyprice", 300, 1380, 420, 96, "花费: ¥219.199十万亿", 8);
  framed("onedge", 800, 1500, 200, 96, "结账", -5);
  framed("aboveedge", 800, 1380, 200, 96, "结账", 6);
  // The bill line of a table card at its width wraps at a "+", not inside an amount.
  {
    Node* n = panel->CreateChild("bill");
    n->SetAnchors({0, 0}, {0, 0});
    n->SetSizeDelta({322, 90});
    n->SetAnchoredPosition({300, 1200});
    auto* t = n->AddComponent<Text>();
    t->SetText("¥17,147+¥113,170+¥5,186,796\n(自动结算中...0s)");
    t->SetFontSize(30);
    t->SetLineSpacing(0.83f);
    t->SetColor(Color{0, 0, 0, 1});
    t->SetAlignment(platform::scene::TextAnchor::MiddleCenter);
  }
  // A table card's bill of three lines whose last one, a few units off the card's rect, lies on
  // the card's lip; and the same bill raised clear of it.
  auto billCard = [&](const char* name, float x, float textY) {
    Node* tableCard = panel->CreateChild(name);
    tableCard->SetAnchors({0, 0}, {0, 0});
    tableCard->SetPivot({0, 0});
    tableCard->SetSizeDelta({330, 300});
    tableCard->SetAnchoredPosition({x, 1612});
    auto* img = tableCard->AddComponent<platform::scene::Image>();
    img->SetSprite("ui/cell");
    img->SetType(platform::scene::Image::Type::Sliced);
    Node* n = tableCard->CreateChild("statetext");
    n->SetAnchors({0.5f, 0}, {0.5f, 0});
    n->SetPivot({0.5f, 0});
    n->SetSizeDelta({322, 90});
    n->SetAnchoredPosition({0, textY});
    auto* t = n->AddComponent<Text>();
    t->SetText("¥27,494+¥181,460+¥8,320,234\n(自动结算中...0s)");
    t->SetFontSize(30);
    t->SetLineSpacing(0.83f);
    t->SetColor(Color{0.72f, 0.2f, 0.1f, 1});
    t->SetAlignment(platform::scene::TextAnchor::MiddleCenter);
  };
  billCard("billonrim", 20, 8);
  billCard("billclear", 370, 17);
  // A choice button laid out for a label over a second line that shows the label alone, and
  // one that shows it in its middle.
  auto choice = [&](const char* name, float y, bool top) {
    Node* b = panel->CreateChild(name);
    b->SetAnchors({0, 0}, {0, 0});
    b->SetPivot({0, 0});
    b->SetSizeDelta({380, 150});
    b->SetAnchoredPosition({700, y});
    auto* img = b->AddComponent<platform::scene::Image>();
    img->SetSprite("ui/btn_blue");
    img->SetType(platform::scene::Image::Type::Sliced);
    b->AddComponent<platform::scene::Button>();
    Node* n = b->CreateChild("Text");
    n->SetAnchors({0.5f, top ? 1.0f : 0.5f}, {0.5f, top ? 1.0f : 0.5f});
    n->SetPivot({0.5f, top ? 1.0f : 0.5f});
    n->SetSizeDelta({360, 60});
    n->SetAnchoredPosition({0, top ? -14.0f : 0.0f});
    auto* t = n->AddComponent<Text>();
    t->SetText("集市发布传单");
    t->SetFontSize(44);
    t->SetWrap(false);
    t->SetColor(Color{1, 1, 1, 1});
    t->SetAlignment(platform::scene::TextAnchor::MiddleCenter);
  };
  choice("labelontop", 1000, true);
  choice("labelinmiddle", 820, false);
  // A label that runs into the button beside it, and one that keeps clear of its button.
  auto besides = [&](const char* name, float labelX, float buttonX, float y) {
    Node* label = panel->CreateChild(name);
    label->SetAnchors({0, 0}, {0, 0});
    label->SetPivot({0, 0});
    label->SetSizeDelta({100, 60});
    label->SetAnchoredPosition({labelX, y});
    auto* t = label->AddComponent<Text>();
    t->SetText("招牌");
    t->SetFontSize(40);
    t->SetWrap(false);
    t->SetColor(Color{0, 0, 0, 1});
    Node* b = panel->CreateChild(std::string(name) + "btn");
    b->SetAnchors({0, 0}, {0, 0});
    b->SetPivot({0, 0});
    b->SetSizeDelta({150, 120});
    b->SetAnchoredPosition({buttonX, y - 30});
    b->AddComponent<platform::scene::Image>()->SetSprite("ui/btn_orange");
    b->AddComponent<platform::scene::Button>();
  };
  besides("crowded", 760, 838, 100);
  besides("clear", 760, 900, 300);
  std::vector<std::string> found = LayoutChecker(g).Check("probe");
  auto has = [&](const std::string& node, const std::string& what) {
    for (const std::string& p : found)
      if (p.find("Probe/" + node + ":") != std::string::npos && p.find(what) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("small", "is 22 high, needs 30"));
  EXPECT_TRUE(has("narrow", "rect 120 x 80"));
  EXPECT_TRUE(has("faint", "contrast"));
  EXPECT_FALSE(has("small", "contrast"));
  EXPECT_TRUE(has("left", "overlaps Probe/right"));
  EXPECT_FALSE(has("left", "hit area"));  // grown to 120 x 120 by the widget layer
  EXPECT_TRUE(has("card/badge", "sticks out of its card"));
  EXPECT_FALSE(has("card/pic", "sticks out"));
  EXPECT_TRUE(has("card/clock", "lies over the picture Probe/card/pic"));
  EXPECT_TRUE(has("tagged", "run \"招牌菜\" contrast"));
  EXPECT_FALSE(has("tagged", "text \"火锅招牌菜\" contrast"));  // the rest of the text, in the widget's black, reads
  EXPECT_TRUE(has("capcell/uplvl/num", "\"升级限制:宗师20星\" needs"));
  EXPECT_TRUE(has("capcell/uplvl/num", "rect 244 x 44"));
  EXPECT_TRUE(has("capcell/uplvl/num", "contrast"));  // greyed, yet it tells what the upgrade waits for
  EXPECT_TRUE(has("greylive", "live button shows the disabled picture ui/btn_gray"));
  EXPECT_FALSE(has("left", "disabled picture"));
  EXPECT_TRUE(has("tightprice/num", "from the edge of Probe/tightprice"));
  EXPECT_FALSE(has("roomyprice/num", "from the edge"));
  EXPECT_TRUE(has("onedge/num", "from the edge of Probe/onedge"));
  EXPECT_FALSE(has("aboveedge/num", "from the edge"));
  EXPECT_FALSE(has("bill", "breaks a number"));
  EXPECT_TRUE(has("billonrim/statetext", "from the rim of Probe/billonrim"));
  EXPECT_FALSE(has("billonrim/statetext", "from the edge"));  // the rect alone leaves it room
  EXPECT_FALSE(has("billclear/statetext", "from the"));
  EXPECT_TRUE(has("labelontop/Text", "above the middle of its button"));
  EXPECT_FALSE(has("labelinmiddle/Text", "the middle of its button"));
  EXPECT_TRUE(has("crowded", "runs into Probe/crowdedbtn"));
  EXPECT_FALSE(has("clear", "runs into"));
  for (const std::string& p : found) EXPECT_NE(p.find("panel Probe"), std::string::npos) << p;
}

// A break that cuts a number, as a layout could make it, and breaks that do not: at a "+"
// between amounts, before a currency sign, at a "\n", between words.
TEST(LayoutCheck, FindsANumberBrokenAcrossLines) {
  const struct {
    const char* plain;
    std::vector<std::string> lines;
    int cut;  // the line whose break cuts a number, or -1
  } cases[] = {
      {"¥17,147+¥113,170+¥5,186,796", {"¥17,147+¥113,170+¥5,1", "86,796"}, 0},
      {"¥17,147+¥113,170+¥5,186,796", {"¥17,147+¥113,170+¥5,", "186,796"}, 0},
      {"¥17,147+¥113,170+¥5,186,796", {"¥17,147+¥113,170+¥", "5,186,796"}, 0},
      {"花费: ¥1,163.442十万亿", {"花费: ¥1,163.442", "十万亿"}, 0},
      {"花费: ¥1,163.442十万亿", {"花费: ¥1,163.442十", "万亿"}, 0},
      {"花费: ¥1,163.442十万亿", {"花费: ¥1,163", ".442十万亿"}, 0},
      {"修建限制：声望38888+", {"修建限制：声望388", "88+"}, 0},
      {"收入 12 / 34", {"收入 12 / 3", "4"}, 0},
      {"¥17,147+¥113,170+¥5,186,796", {"¥17,147+¥113,170+", "¥5,186,796"}, -1},
      {"花费: ¥1,163.442十万亿", {"花费: ", "¥1,163.442十万亿"}, -1},
      {"修建限制：声望38888+", {"修建限制：声望", "38888+"}, -1},
      {"¥5,1\n86,796", {"¥5,1", "86,796"}, -1},
      {"一百万个人", {"一百", "万个人"}, -1},
      {"第一行\n¥1\n¥2,345,678", {"第一行", "¥1", "¥2,345,", "678"}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(BrokenNumberAt(c.plain, c.lines), c.cut) << c.plain << " at " << c.lines[0];
}

}  // namespace
