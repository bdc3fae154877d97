/*
 * Builds a tree of scene nodes from layout XML and checks a built tree for unknown handlers and
 * missing paths. A panel's file is read as text, parsed, and handed to a Builder that collects the
 * templates, then creates nodes and components recursively. Paths to other nodes are put off as
 * fixups and looked up once the whole tree stands. Each attribute is marked when it is read, so
 * those left over are reported as unknown. Errors are collected as text and building goes on;
 * without readable XML, a root node or an acceptable node count there is no tree.
 */
#include "platform/layout/Layout.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/res/Resources.h"
#include "platform/scene/Button.h"
#include "platform/scene/GridLayout.h"
#include "platform/scene/Image.h"
#include "platform/scene/InputField.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "platform/scene/VerticalLayout.h"
#include "platform/sys/Log.h"

namespace platform::layout {

using namespace platform::scene;

// ---------------------------------------------------------------- Attributes

Attributes::Attributes(std::vector<std::pair<std::string, std::string>> values, std::vector<std::string>* errors,
                       std::string where)
    : values_(std::move(values)), read_(values_.size(), false), errors_(errors), where_(std::move(where)) {}

// Finding an attribute also marks it as read, which keeps Unread from listing it. Code that
// accepts an attribute must therefore ask for it even when it has no use for the value.
std::optional<std::string> Attributes::Get(std::string_view name) const {
  for (std::size_t i = 0; i < values_.size(); ++i)
    if (values_[i].first == name) {
      read_[i] = true;
      return values_[i].second;
    }
  return std::nullopt;
}

// An attribute that is present but empty gives the empty text, not the fallback.
std::string Attributes::String(std::string_view name, std::string_view fallback) const {
  auto v = Get(name);
  return v ? *v : std::string(fallback);
}

// With a null error list the message is dropped.
void Attributes::Error(const std::string& message) const {
  if (errors_) errors_->push_back(where_ + ": " + message);
}

namespace {
// The casts matter: isspace on a negative char, as UTF-8 bytes can be, is undefined.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The whole trimmed text has to be one finite number, so "12px", "inf" and the empty text fail.
// `out` is written only on success.
bool ParseFloat(std::string_view s, float& out) {
  s = Trim(s);
  if (s.empty()) return false;
  // Plain decimals (nearly every value) without a copy; anything else (a '+', hex, a number out
  // of range) as strtof reads it.
  float fast = 0;
  if (auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), fast);
      ec == std::errc() && p == s.data() + s.size()) {
    if (!std::isfinite(fast)) return false;
    out = fast;
    return true;
  }
  // strtof needs zero-terminated text, and the view may be the middle of a longer one such as
  // "1,+2,3". A number too large comes back infinite and is refused; one too small for a float
  // comes back as zero or nearly so and is taken.
  std::string tmp(s);
  char* end = nullptr;
  float v = std::strtof(tmp.c_str(), &end);
  if (end != tmp.c_str() + tmp.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Gives at least one part and keeps empty ones: "" gives one empty part, "1,,2" gives three. The
// parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> SplitComma(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t pos = 0;
  while (true) {
    std::size_t c = s.find(',', pos);
    parts.push_back(s.substr(pos, c == std::string_view::npos ? std::string_view::npos : c - pos));
    if (c == std::string_view::npos) break;
    pos = c + 1;
  }
  return parts;
}

std::string Lower(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

// Reads attribute `name` through `parse` (text -> optional value). A missing attribute gives
// `fallback`; one that does not parse is reported as "name="text" is not <what>" and gives
// `fallback` too.
template <class T, class Parse>
T ReadAs(const Attributes& a, std::string_view name, T fallback, std::string_view what, Parse parse) {
  auto v = a.Get(name);
  if (!v) return fallback;
  // The parser sees a view of `v`, so what it returns must not keep pointing into that text.
  std::optional<T> parsed = parse(std::string_view(*v));
  if (!parsed) {
    a.Error(std::string(name) + "=\"" + *v + "\" is not " + std::string(what));
    return fallback;
  }
  return *parsed;
}
}  // namespace

float Attributes::Float(std::string_view name, float fallback) const {
  return ReadAs(*this, name, fallback, "a number", [](std::string_view v) -> std::optional<float> {
    float f;
    if (!ParseFloat(v, f)) return std::nullopt;
    return f;
  });
}

// Stricter than Float: from_chars takes no leading '+', and the digits must reach the end, so "+3"
// and "1.5" are errors. So is a number outside the range of int.
int Attributes::Int(std::string_view name, int fallback) const {
  return ReadAs(*this, name, fallback, "an integer", [](std::string_view v) -> std::optional<int> {
    std::string_view t = Trim(v);
    int out = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return out;
  });
}

bool Attributes::Bool(std::string_view name, bool fallback) const {
  return ReadAs(*this, name, fallback, "true or false", [](std::string_view v) -> std::optional<bool> {
    std::string l = Lower(Trim(v));
    if (l == "true" || l == "1" || l == "yes") return true;
    if (l == "false" || l == "0" || l == "no") return false;
    return std::nullopt;
  });
}

// A single number serves for both axes: "0.5" gives {0.5, 0.5}. "3," has two parts, the second
// empty, and is an error. Inside the class the method's name hides the type, hence scene::Vec2.
Vec2 Attributes::Vec2(std::string_view name, scene::Vec2 fallback) const {
  return ReadAs(*this, name, fallback, "\"x,y\"", [](std::string_view v) -> std::optional<scene::Vec2> {
    auto parts = SplitComma(v);
    float x, y;
    if (parts.size() == 1 && ParseFloat(parts[0], x)) return scene::Vec2{x, x};
    if (parts.size() != 2 || !ParseFloat(parts[0], x) || !ParseFloat(parts[1], y)) return std::nullopt;
    return scene::Vec2{x, y};
  });
}

Color Attributes::Color(std::string_view name, scene::Color fallback) const {
  return ReadAs(*this, name, fallback, "a colour",
                [](std::string_view v) -> std::optional<scene::Color> { return ParseColor(Trim(v)); });
}

// Means something only once everything that reads the element's attributes has run.
std::vector<std::string> Attributes::Unread() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < values_.size(); ++i)
    if (!read_[i]) out.push_back(values_[i].first);
  return out;
}

// ---------------------------------------------------------------- registry

void ComponentRegistry::Register(std::string typeName, ComponentFactory factory) {
  // Registering a name again replaces the earlier factory, so the last one wins.
  for (auto& f : factories_)
    if (f.first == typeName) {
      f.second = std::move(factory);
      return;
    }
  factories_.emplace_back(std::move(typeName), std::move(factory));
}

// The pointer leads into the factory list, so a later Register can leave it dangling; use it at
// once.
const ComponentFactory* ComponentRegistry::Find(std::string_view typeName) const {
  for (auto& f : factories_)
    if (f.first == typeName) return &f.second;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Default() {
  // Made at first use, so code that registers during static initialisation finds it ready whatever
  // the order of the source files.
  static ComponentRegistry r;
  return r;
}

// ---------------------------------------------------------------- builder

namespace {

// The kinds BuildNode understands; a new kind has to be added in both places. "node" has no branch
// there, since it gets a rectangle and no component.
bool IsNodeKind(std::string_view n) {
  return n == "node" || n == "image" || n == "text" || n == "button" || n == "toggle" || n == "slider" ||
         n == "input" || n == "scroll" || n == "mesh";
}

// The result is the name's index, row times three plus column: "lowercenter" is 2 * 3 + 1 = 7, and
// "center" is short for 4. ConfigureText casts this number to TextAnchor, so the order of the
// names must match that enum.
int ParseAlignment(const Attributes& a, std::string_view name, int fallback) {
  return ReadAs(a, name, fallback, "an alignment", [](std::string_view v) -> std::optional<int> {
    static const char* kNames[] = {"upperleft",   "uppercenter", "upperright",  "middleleft", "middlecenter",
                                   "middleright", "lowerleft",   "lowercenter", "lowerright"};
    std::string l = Lower(Trim(v));
    if (l == "center") return 4;
    for (int i = 0; i < 9; ++i)
      if (l == kNames[i]) return i;
    return std::nullopt;
  });
}

Padding ParsePadding(const Attributes& a) {
  Padding p;
  auto v = a.Get("padding");
  if (!v) return p;
  auto parts = SplitComma(*v);
  float f[4];
  // Starting from false for any other number of parts also keeps the loop from running past the
  // four entries of `f`. With "10,20,5,5" the values go to left, right, top and bottom.
  bool ok = parts.size() == 1 || parts.size() == 4;
  for (std::size_t i = 0; ok && i < parts.size(); ++i) ok = ParseFloat(parts[i], f[i]);
  if (!ok) {
    a.Error("padding=\"" + *v + "\" is not \"all\" or \"left,right,top,bottom\"");
    return p;
  }
  if (parts.size() == 1) return {f[0], f[0], f[0], f[0]};
  return {f[0], f[1], f[2], f[3]};
}

// The fallbacks are the graphic's present values, so a missing attribute keeps what was set
// before. The scroll view relies on this for its clear colour.
void ConfigureGraphic(Graphic& g, const Attributes& a) {
  g.SetColor(a.Color("color", g.GetColor()));
  g.SetRaycastTarget(a.Bool("raycast", g.RaycastTarget()));
}

// The order of the steps decides which attribute wins: "type" first, then "fill", which forces the
// filled type, then "origin".
void ConfigureImage(Image& img, const Attributes& a) {
  ConfigureGraphic(img, a);
  img.SetSprite(a.String("sprite", img.SpritePath()));
  if (auto t = a.Get("type")) {
    std::string l = Lower(*t);
    if (l == "simple")
      img.SetType(Image::Type::Simple);
    else if (l == "sliced")
      img.SetType(Image::Type::Sliced);
    else if (l == "filled")
      img.SetType(Image::Type::Filled);
    else
      a.Error("type=\"" + *t + "\" is not simple, sliced or filled");
  }
  if (auto f = a.Get("fill")) {
    std::string l = Lower(*f);
    // Set before the method is checked, so an image with a misspelt "fill" is still of the filled
    // type and keeps its earlier method.
    img.SetType(Image::Type::Filled);
    if (l == "horizontal")
      img.SetFillMethod(Image::FillMethod::Horizontal);
    else if (l == "vertical")
      img.SetFillMethod(Image::FillMethod::Vertical);
    else if (l == "radial360")
      img.SetFillMethod(Image::FillMethod::Radial360);
    else
      a.Error("fill=\"" + *f + "\" is not horizontal, vertical or radial360");
    // Vertical and radial fills start from the bottom unless "origin" says otherwise. For
    // fill="vertical" origin="top" the origin is set to Bottom here and to Top just below.
    if (img.GetFillMethod() == Image::FillMethod::Vertical) img.SetFillOrigin(Image::FillOrigin::Bottom);
    if (img.GetFillMethod() == Image::FillMethod::Radial360) img.SetFillOrigin(Image::FillOrigin::Bottom);
  }
  if (auto o = a.Get("origin")) {
    std::string l = Lower(*o);
    if (l == "left")
      img.SetFillOrigin(Image::FillOrigin::Left);
    else if (l == "right")
      img.SetFillOrigin(Image::FillOrigin::Right);
    else if (l == "bottom")
      img.SetFillOrigin(Image::FillOrigin::Bottom);
    else if (l == "top")
      img.SetFillOrigin(Image::FillOrigin::Top);
    else
      a.Error("origin=\"" + *o + "\" is not left, right, bottom or top");
  }
  img.SetFillClockwise(a.Bool("clockwise", img.FillClockwise()));
  img.SetFillAmount(a.Float("amount", img.FillAmount()));
  // Comes last, when the sprite has been chosen. It runs after ReadRect has applied the element's
  // own "size".
  if (a.Bool("nativeSize", false)) img.SetNativeSize();
}

void ConfigureText(scene::Text& t, const Attributes& a) {
  ConfigureGraphic(t, a);
  t.SetText(a.String("text", t.GetText()));
  t.SetFontSize(a.Float("fontSize", t.FontSize()));
  // The alignment travels as an int so that ParseAlignment can serve the layout components as
  // well.
  t.SetAlignment(static_cast<TextAnchor>(ParseAlignment(a, "align", static_cast<int>(t.Alignment()))));
  t.SetRichText(a.Bool("rich", t.RichText()));
  t.SetWrap(a.Bool("wrap", t.Wrap()));
  t.SetTruncateVertical(a.Bool("truncate", t.TruncateVertical()));
  t.SetEllipsis(a.Bool("ellipsis", t.Ellipsis()));
  t.SetLineSpacing(a.Float("lineSpacing", t.LineSpacing()));
}

// The handler named by `attr` with the element's "arg", or nothing when `attr` is missing or
// blank. "arg" is read either way, so that it never counts as an unknown attribute.
std::optional<EventBinding> ReadBinding(const Attributes& a, const char* attr) {
  auto h = a.Get(attr);
  const int arg = a.Int("arg", 0);
  if (!h || Trim(*h).empty()) return std::nullopt;
  return EventBinding{std::string(Trim(*h)), arg};
}

// Work put off until the tree is complete, because a path may name a node that is built later,
// such as a child of the element itself.
struct Fixup {
  Node* node;
  std::function<void()> fn;
};

// Builds one tree and holds what the recursion shares: templates, fixups, counters and errors.
// CollectTemplates has to run before BuildRoot, or each <use> fails as unknown. The options are
// kept by reference and the templates and fixups hold XML handles, so options and document must
// both outlive the building.
class Builder {
 public:
  Builder(const LoadOptions& o, std::string source) : opt_(o), source_(std::move(source)) {
    registry_ = o.registry ? o.registry : &ComponentRegistry::Default();
  }

  std::vector<std::string> errors;

  // Every <template> below `top` outside another template, in document order. A walk over the
  // tree's own links rather than a recursion: the file may nest far deeper than the build allows.
  void CollectTemplates(pugi::xml_node top) {
    pugi::xml_node c = top.first_child();
    while (c) {
      if (c.type() == pugi::node_element) {
        if (std::string_view(c.name()) == "template") {
          // A template is recorded but not entered, so one nested inside another cannot be used by
          // its id.
          std::string id = c.attribute("id").value();
          if (id.empty())
            Err(c, "template without id");
          else
            templates_.emplace_back(id, c);
        } else if (c.first_child()) {
          c = c.first_child();
          continue;
        }
      }
      while (c != top && !c.next_sibling()) c = c.parent();
      // The climb ends at the nearest ancestor with a next sibling, or at `top` when all is
      // visited. Siblings of `top` itself are not looked at.
      if (c == top) break;
      c = c.next_sibling();
    }
  }

  std::unique_ptr<Node> BuildRoot(pugi::xml_node el) {
    auto node = std::make_unique<Node>();
    // The root does not pass through BuildChildInto, which is why the node counter starts at 1.
    BuildNode(el, *node, {}, {});
    RunFixups();
    return node;
  }

  // Each node made from an element, other than the root, comes through here, so this is where the
  // limits on depth and number are kept. The offset is the shift a repeat gives to one of its
  // copies.
  void BuildChildInto(Node& parent, pugi::xml_node el, const std::vector<std::pair<std::string, std::string>>& vars,
                      const std::vector<std::pair<std::string, std::string>>& overrides, scene::Vec2 offset) {
    if (tooMany) return;
    // `nest_` is 0 while the root's children are made, so 200 levels below the root are allowed
    // and the next one is refused.
    if (nest_ >= kMaxNesting) {
      Err(el, "nodes nest more than " + std::to_string(kMaxNesting) + " deep");
      return;
    }
    // The root counts as one: 99999 further nodes bring the counter to 100000 and pass, and one
    // more sets `tooMany`. From then on the test at the top returns at once, so the error is given
    // once.
    if (++nodes_ > kMaxNodes) {
      // Templates and repeats multiply: a few lines can ask for billions of nodes.
      tooMany = true;
      errors.push_back(source_ + ": more than " + std::to_string(kMaxNodes) + " nodes; the layout is refused");
      return;
    }
    Node* child = parent.CreateChild("");
    ++nest_;
    BuildNode(el, *child, vars, overrides);
    --nest_;
    // Added after building, because BuildNode sets the position from "pos" and would overwrite it.
    // A node at pos="10,0" in a copy shifted by (0, -50) ends up at (10, -50).
    if (offset.x != 0 || offset.y != 0) child->SetAnchoredPosition(child->AnchoredPosition() + offset);
  }

 private:
  // Built for every element (its attributes carry it for their messages): plain appends, no
  // stream.
  std::string Where(pugi::xml_node n) const {
    std::string s = source_;
    s += " <";
    s += n.name();
    if (auto nm = n.attribute("name")) {
      s += " name=\"";
      s += nm.value();
      s += '"';
    }
    s += "> at offset ";
    s += std::to_string(n.offset_debug());
    return s;
  }
  void Err(pugi::xml_node n, const std::string& m) { errors.push_back(Where(n) + ": " + m); }

  // Replaces each "{name}" by its value: with i = 3, "Row{i}" becomes "Row3". Names without a
  // variable stay as they are. Variables are applied in list order, outer repeats first, so nested
  // repeats need different names.
  static std::string Subst(std::string v, const std::vector<std::pair<std::string, std::string>>& vars) {
    for (auto& [k, val] : vars) {
      std::string key = "{" + k + "}";
      std::size_t p = 0;
      while ((p = v.find(key, p)) != std::string::npos) {
        v.replace(p, key.size(), val);
        // Goes on behind the inserted value. Searching it again would never end if a value held
        // its own placeholder.
        p += val.size();
      }
    }
    return v;
  }

  // The attributes an element is built with: its own after substitution, with the overrides of a
  // <use> replacing those of the same name and adding the rest. Override values were already
  // substituted by Use and are taken as they are.
  std::vector<std::pair<std::string, std::string>> AttrsOf(
      pugi::xml_node el, const std::vector<std::pair<std::string, std::string>>& vars,
      const std::vector<std::pair<std::string, std::string>>& overrides) {
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute a : el.attributes()) out.emplace_back(a.name(), Subst(a.value(), vars));
    for (auto& [k, v] : overrides) {
      bool replaced = false;
      for (auto& o : out)
        if (o.first == k) {
          o.second = v;
          replaced = true;
        }
      if (!replaced) out.emplace_back(k, v);
    }
    return out;
  }

  // Call it after the last read of the element, or attributes that are merely read later would be
  // reported.
  void ReportUnread(const Attributes& a) {
    for (auto& u : a.Unread()) a.Error("unknown attribute '" + u + "'");
  }

  // An empty path means `from` itself. A failed lookup is recorded here and gives null, so callers
  // only have to handle the null.
  Node* ResolvePath(Node& from, const std::string& path, pugi::xml_node el, const char* what) {
    Node* n = path.empty() ? &from : from.Find(path);
    if (!n) Err(el, std::string(what) + " path '" + path + "' not found");
    return n;
  }

  // The broad attributes come first and the narrower ones refine them. With stretch="true"
  // size="-20,0" the anchors span the parent and the size delta is then set to (-20, 0), leaving
  // the node 20 narrower than its parent.
  void ReadRect(Node& n, const Attributes& a) {
    if (auto nm = a.Get("name")) n.SetName(*nm);
    n.SetActive(a.Bool("active", true));
    if (a.Bool("stretch", false)) {
      n.SetAnchors({0, 0}, {1, 1});
      n.SetSizeDelta({0, 0});
    }
    // The fallback of -1 stands for a missing anchor, so an anchor with a negative x is passed
    // over in the same way.
    scene::Vec2 anchor = a.Vec2("anchor", {-1, -1});
    if (anchor.x >= 0) n.SetAnchors(anchor, anchor);
    n.SetAnchorMin(a.Vec2("anchorMin", n.AnchorMin()));
    n.SetAnchorMax(a.Vec2("anchorMax", n.AnchorMax()));
    n.SetPivot(a.Vec2("pivot", n.Pivot()));
    n.SetAnchoredPosition(a.Vec2("pos", n.AnchoredPosition()));
    n.SetSizeDelta(a.Vec2("size", n.SizeDelta()));
    n.SetLocalScale(a.Vec2("scale", n.LocalScale()));
  }

  // Sets up one node in a fixed order: rectangle, components of its kind, report of unread
  // attributes, then children. The variables are handed on to the children; the overrides are not,
  // so a <use> changes just the top node of its template.
  void BuildNode(pugi::xml_node el, Node& n, const std::vector<std::pair<std::string, std::string>>& vars,
                 const std::vector<std::pair<std::string, std::string>>& overrides) {
    std::string kind = el.name();
    Attributes a(AttrsOf(el, vars, overrides), &errors, Where(el));
    ReadRect(n, a);
    if (kind == "image") {
      ConfigureImage(*n.AddComponent<Image>(), a);
    } else if (kind == "text") {
      auto* t = n.AddComponent<scene::Text>();
      ConfigureText(*t, a);
      // "fitHeight" is asked for on text alone, so on another kind it is reported as unknown.
      if (a.Bool("fitHeight", false)) n.AddComponent<ContentSizeFitter>();
    } else if (kind == "mesh") {
      ConfigureGraphic(*n.AddComponent<Mesh>(), a);
    } else if (kind == "button") {
      ConfigureImage(*n.AddComponent<Image>(), a);
      auto* b = n.AddComponent<Button>();
      ConfigureButton(*b, a, n, el);
    } else if (kind == "toggle") {
      ConfigureImage(*n.AddComponent<Image>(), a);
      ConfigureToggle(*n.AddComponent<Toggle>(), a, n, el);
    } else if (kind == "slider") {
      ConfigureImage(*n.AddComponent<Image>(), a);
      ConfigureSlider(*n.AddComponent<Slider>(), a, n, el);
    } else if (kind == "input") {
      ConfigureImage(*n.AddComponent<Image>(), a);
      ConfigureInput(*n.AddComponent<InputField>(), a, n, el);
    } else if (kind == "scroll") {
      auto* img = n.AddComponent<Image>();
      // Set before ConfigureImage, which falls back to the present colour: a scroll view is
      // invisible unless its element gives a "color".
      img->SetColor(Color::Clear());
      ConfigureImage(*img, a);
      ConfigureScroll(*n.AddComponent<ScrollRect>(), a, n, el);
    }
    ReportUnread(a);
    BuildChildren(el, n, vars);
  }

  // Sorts the child elements by name: node kinds become child nodes, capitalised names become
  // components on `n` itself, and the remaining lower-case words are building instructions or
  // errors.
  void BuildChildren(pugi::xml_node el, Node& n, const std::vector<std::pair<std::string, std::string>>& vars) {
    for (pugi::xml_node c : el.children()) {
      if (c.type() != pugi::node_element) continue;
      std::string name = c.name();
      if (IsNodeKind(name)) {
        BuildChildInto(n, c, vars, {}, {});
      } else if (name == "repeat") {
        Repeat(c, n, vars);
      } else if (name == "use") {
        Use(c, n, vars, {});
      } else if (name == "bind") {
        Attributes a(AttrsOf(c, vars, {}), &errors, Where(c));
        std::string field = a.String("field");
        std::string path = a.String("path");
        ReportUnread(a);
        if (field.empty()) {
          Err(c, "bind without field");
          continue;
        }
        Node* self = &n;
        // The bound node may stand further down in the file, so its path is looked up at the end.
        // Field and path are copied because the attributes are gone by then.
        fixups_.push_back({self, [this, self, field, path, c] {
                             if (Node* t = ResolvePath(*self, path, c, "bind")) self->Bind(field, t);
                           }});
      } else if (name == "template") {
        // Already recorded by CollectTemplates; it is built where a <use> asks for it.
        continue;
      } else if (!name.empty() && std::isupper(static_cast<unsigned char>(name[0]))) {
        AddComponentElement(c, n, vars);
      } else {
        Err(c, "unknown element");
      }
    }
  }

  // Builds its child elements `count` times with `var` set to a running number. With from="1"
  // count="3" step="0,-50" the copies see 1, 2 and 3 and are shifted by 0, -50 and -100: the shift
  // follows the pass, not the number. All are added to `n` directly, with no node around them.
  void Repeat(pugi::xml_node c, Node& n, const std::vector<std::pair<std::string, std::string>>& vars) {
    Attributes a(AttrsOf(c, vars, {}), &errors, Where(c));
    std::string var = a.String("var", "i");
    int from = a.Int("from", 0);
    int count = a.Int("count", 0);
    scene::Vec2 step = a.Vec2("step", {0, 0});
    ReportUnread(a);
    // Zero is allowed and builds nothing.
    if (count < 0 || count > 10000) {
      Err(c, "repeat count out of range");
      return;
    }
    for (int k = 0; k < count && !tooMany; ++k) {
      // A fresh copy for each pass, so the number of one pass does not stay in the list for the
      // next.
      auto v = vars;
      v.emplace_back(var, std::to_string(from + k));
      for (pugi::xml_node ch : c.children()) {
        if (ch.type() != pugi::node_element) continue;
        std::string nm = ch.name();
        scene::Vec2 off = step * static_cast<float>(k);
        if (IsNodeKind(nm))
          BuildChildInto(n, ch, v, {}, off);
        else if (nm == "use")
          Use(ch, n, v, off);
        else if (nm == "repeat")
          Repeat(ch, n, v);
        else
          Err(ch, "only nodes can be repeated");
      }
    }
  }

  // Builds the one node of a template as a child of `n`. The template's text sees the variables in
  // force at the <use>, so it can use the number of a repeat around it. The other attributes of
  // the <use> override those of the template's node; they are not variables.
  void Use(pugi::xml_node c, Node& n, const std::vector<std::pair<std::string, std::string>>& vars, scene::Vec2 off) {
    std::string id = Subst(c.attribute("template").value(), vars);
    pugi::xml_node tmpl;
    for (auto& t : templates_)
      if (t.first == id) tmpl = t.second;
    if (!tmpl) {
      Err(c, "unknown template '" + id + "'");
      return;
    }
    // Counts the <use> elements being expanded inside one another. A template that uses itself
    // would recurse without end; the 33rd level is refused instead. Each way out after this has to
    // count back down.
    if (++depth_ > 32) {
      Err(c, "templates nest too deeply");
      --depth_;
      return;
    }
    std::vector<std::pair<std::string, std::string>> overrides;
    for (pugi::xml_attribute at : c.attributes())
      if (std::string_view(at.name()) != "template") overrides.emplace_back(at.name(), Subst(at.value(), vars));
    int roots = 0;
    for (pugi::xml_node ch : tmpl.children()) {
      if (ch.type() != pugi::node_element) continue;
      if (!IsNodeKind(ch.name())) {
        Err(ch, "a template holds one node");
        continue;
      }
      // Only the first node is built. Further ones are counted, so that the check below reports
      // them, as it does an empty template.
      if (roots++ == 0) BuildChildInto(n, ch, vars, overrides, off);
    }
    if (roots != 1) Err(tmpl, "a template holds exactly one node");
    --depth_;
  }

  // Adds a component to the existing node `n` instead of making a child. The built-in names are
  // tried before the registry, so a registered factory cannot replace one of them.
  void AddComponentElement(pugi::xml_node c, Node& n, const std::vector<std::pair<std::string, std::string>>& vars) {
    std::string type = c.name();
    Attributes a(AttrsOf(c, vars, {}), &errors, Where(c));
    if (type == "Image")
      ConfigureImage(*n.AddComponent<Image>(), a);
    else if (type == "Text")
      ConfigureText(*n.AddComponent<scene::Text>(), a);
    else if (type == "Mesh")
      ConfigureGraphic(*n.AddComponent<Mesh>(), a);
    else if (type == "Button")
      ConfigureButton(*n.AddComponent<Button>(), a, n, c);
    else if (type == "Toggle")
      ConfigureToggle(*n.AddComponent<Toggle>(), a, n, c);
    else if (type == "Slider")
      ConfigureSlider(*n.AddComponent<Slider>(), a, n, c);
    else if (type == "InputField")
      ConfigureInput(*n.AddComponent<InputField>(), a, n, c);
    else if (type == "ScrollRect")
      ConfigureScroll(*n.AddComponent<ScrollRect>(), a, n, c);
    else if (type == "ToggleGroup")
      n.AddComponent<ToggleGroup>()->allowSwitchOff = a.Bool("allowSwitchOff", false);
    else if (type == "RectMask")
      n.AddComponent<RectMask>();
    else if (type == "SafeArea")
      n.AddComponent<SafeArea>();
    else if (type == "ContentSizeFitter") {
      auto* f = n.AddComponent<ContentSizeFitter>();
      f->fitHeight = a.Bool("height", true);
      f->fitWidth = a.Bool("width", false);
    } else if (type == "LayoutElement") {
      auto* le = n.AddComponent<LayoutElement>();
      le->ignoreLayout = a.Bool("ignore", false);
      le->preferredHeight = a.Float("preferredHeight", -1);
      le->preferredWidth = a.Float("preferredWidth", -1);
      le->minHeight = a.Float("minHeight", -1);
    } else if (type == "VerticalLayout") {
      auto* v = n.AddComponent<VerticalLayout>();
      v->padding = ParsePadding(a);
      v->spacing = a.Float("spacing", 0);
      v->childAlignment = ParseAlignment(a, "align", 0);
      v->controlChildWidth = a.Bool("controlWidth", true);
      v->controlChildHeight = a.Bool("controlHeight", false);
      v->SetEnabled(a.Bool("enabled", true));
    } else if (type == "GridLayout") {
      auto* g = n.AddComponent<GridLayout>();
      g->padding = ParsePadding(a);
      g->SetCellSize(a.Vec2("cell", g->CellSize()));
      g->spacing = a.Vec2("spacing", {0, 0});
      g->childAlignment = ParseAlignment(a, "align", 0);
      std::string corner = Lower(a.String("corner", "upperleft"));
      if (corner == "upperleft")
        g->startCorner = GridLayout::Corner::UpperLeft;
      else if (corner == "upperright")
        g->startCorner = GridLayout::Corner::UpperRight;
      else if (corner == "lowerleft")
        g->startCorner = GridLayout::Corner::LowerLeft;
      else if (corner == "lowerright")
        g->startCorner = GridLayout::Corner::LowerRight;
      else
        a.Error("corner=\"" + corner + "\" is not a corner");
      std::string cons = Lower(a.String("constraint", "flexible"));
      if (cons == "flexible")
        g->constraint = GridLayout::Constraint::Flexible;
      else if (cons == "columns")
        g->constraint = GridLayout::Constraint::FixedColumnCount;
      else if (cons == "rows")
        g->constraint = GridLayout::Constraint::FixedRowCount;
      else
        a.Error("constraint=\"" + cons + "\" is not flexible, columns or rows");
      // Read for a flexible grid too, so that "count" is not reported as unknown there.
      g->constraintCount = a.Int("count", 2);
      g->SetEnabled(a.Bool("enabled", true));
    } else if (const ComponentFactory* f = registry_->Find(type)) {
      // The factory reads its settings from the same attributes, so those it does not ask for are
      // reported below as unknown.
      auto comp = (*f)(a);
      if (comp)
        n.AttachComponent(std::move(comp));
      else
        Err(c, "factory of '" + type + "' made nothing");
    } else {
      if (!opt_.allowUnknownComponents) Err(c, "unknown component '" + type + "'");
      for (auto& at : a.All()) a.Get(at.first);  // not reported one by one
    }
    ReportUnread(a);
    // Child elements are reported and not built, so nodes meant to sit inside must be placed
    // beside the component element.
    for (pugi::xml_node ch : c.children())
      if (ch.type() == pugi::node_element) Err(ch, "a component element has no children");
  }

  void ConfigureButton(Button& b, const Attributes& a, Node& n, pugi::xml_node el) {
    b.disabledSprite = a.String("disabledSprite", "");
    b.SetInteractable(a.Bool("interactable", true));
    if (auto eb = ReadBinding(a, "onclick")) b.AddClickBinding(eb->handler, eb->arg);
    // A label becomes a child named "Text" that fills the button, made before the element's own
    // children. "labelSize" and "labelColor" are asked for only here, so without a label they
    // count as unknown.
    if (auto label = a.Get("label")) {
      Node* t = n.CreateChild("Text");
      t->SetAnchors({0, 0}, {1, 1});
      t->SetSizeDelta({0, 0});
      auto* txt = t->AddComponent<scene::Text>();
      txt->SetText(*label);
      txt->SetAlignment(TextAnchor::MiddleCenter);
      txt->SetFontSize(a.Float("labelSize", 36));
      txt->SetColor(a.Color("labelColor", Color::Black()));
    }
    (void)el;
  }

  void ConfigureToggle(Toggle& t, const Attributes& a, Node& n, pugi::xml_node el) {
    // Set without notifying, so loading a layout does not run the change handlers.
    t.SetIsOnWithoutNotify(a.Bool("isOn", false));
    t.SetInteractable(a.Bool("interactable", true));
    if (auto eb = ReadBinding(a, "onchange")) t.AddChangeBinding(eb->handler, eb->arg);
    auto check = a.Get("checkmark");
    auto group = a.Get("group");
    Node* self = &n;
    // The lambda holds copies of the texts and a reference to the component, since the attributes
    // are gone when it runs and the node still owns the toggle.
    fixups_.push_back({self, [this, self, &t, check, group, el] {
                         std::string path = check ? *check : "Checkmark";
                         // A checkmark that was named has to exist. Without the attribute, a child
                         // "Checkmark" is used if there is one and its absence is no error.
                         if (Node* c = check ? ResolvePath(*self, path, el, "checkmark") : self->Find(path)) {
                           if (auto* g = c->GetComponent<Graphic>())
                             t.SetCheckmark(g);
                           else
                             Err(el, "checkmark has no graphic");
                         }
                         if (group) {
                           // The group path starts at the parent, so a toggle can name a sibling;
                           // an empty path means the parent itself. The root has no parent and
                           // starts from itself.
                           Node* base = self->Parent() ? self->Parent() : self;
                           if (Node* g = ResolvePath(*base, *group, el, "group")) {
                             if (auto* tg = g->GetComponent<ToggleGroup>())
                               t.SetGroup(tg);
                             else
                               Err(el, "group node has no ToggleGroup");
                           }
                         }
                       }});
  }

  void ConfigureSlider(Slider& s, const Attributes& a, Node& n, pugi::xml_node el) {
    s.SetMinValue(a.Float("min", 0));
    s.SetMaxValue(a.Float("max", 1));
    s.SetWholeNumbers(a.Bool("whole", false));
    // Comes after range and whole numbers, and falls back to the minimum just set: with min="5"
    // and no "value" the slider starts at 5.
    s.SetValueWithoutNotify(a.Float("value", s.MinValue()));
    s.SetInteractable(a.Bool("interactable", true));
    if (auto eb = ReadBinding(a, "onchange")) s.AddChangeBinding(eb->handler, eb->arg);
    auto fill = a.Get("fillRect");
    auto handle = a.Get("handleRect");
    Node* self = &n;
    fixups_.push_back({self, [this, self, &s, fill, handle, el] {
                         // A path that is not found is reported and passes null on to the slider.
                         if (fill) s.SetFillRect(ResolvePath(*self, *fill, el, "fillRect"));
                         if (handle) s.SetHandleRect(ResolvePath(*self, *handle, el, "handleRect"));
                       }});
  }

  void ConfigureInput(InputField& f, const Attributes& a, Node& n, pugi::xml_node el) {
    std::string ct = Lower(a.String("contentType", "standard"));
    if (ct == "integer")
      f.SetContentType(InputField::ContentType::IntegerNumber);
    else if (ct != "standard")
      a.Error("contentType=\"" + ct + "\" is not standard or integer");
    f.SetCharacterLimit(a.Int("limit", 0));
    f.SetInteractable(a.Bool("interactable", true));
    if (auto eb = ReadBinding(a, "onendedit")) f.AddEndEditBinding(eb->handler, eb->arg);
    // All attributes are read here and not in the fixup, so that ReportUnread, which runs before
    // the fixups, sees them as read.
    std::string initial = a.String("text");
    auto textPath = a.Get("textComponent");
    auto phPath = a.Get("placeholder");
    auto phText = a.Get("placeholderText");
    float fontSize = a.Float("fontSize", 36);
    Color color = a.Color("textColor", Color::Black());
    Node* self = &n;
    fixups_.push_back({self, [this, self, &f, textPath, phPath, phText, fontSize, color, initial, el] {
                         // Makes a one-line text child across the whole field, 20 units narrower
                         // than it.
                         auto make = [&](const char* name, const std::string& text, Color c) {
                           Node* t = self->CreateChild(name);
                           t->SetAnchors({0, 0}, {1, 1});
                           t->SetSizeDelta({-20, 0});
                           auto* tx = t->AddComponent<scene::Text>();
                           tx->SetFontSize(fontSize);
                           tx->SetAlignment(TextAnchor::MiddleLeft);
                           tx->SetWrap(false);
                           tx->SetColor(c);
                           tx->SetText(text);
                           return t;
                         };
                         // The text is the node named by "textComponent", else a child "Text",
                         // else one made here. A named path that fails is an error and nothing is
                         // made in its place.
                         Node* tn = textPath ? ResolvePath(*self, *textPath, el, "textComponent") : self->Find("Text");
                         if (!tn && !textPath) tn = make("Text", "", color);
                         Node* pn = phPath ? ResolvePath(*self, *phPath, el, "placeholder") : self->Find("Placeholder");
                         // A placeholder is optional: one is made only when "placeholderText" is
                         // given and no node was found.
                         if (!pn && phText) pn = make("Placeholder", *phText, Color{0.5f, 0.5f, 0.5f, 1});
                         if (tn) f.SetTextComponent(tn->GetComponent<scene::Text>());
                         if (pn) f.SetPlaceholder(pn->GetComponent<scene::Text>());
                         if (tn && !f.TextComponent()) Err(el, "textComponent has no Text");
                         // Set last, when the text component and placeholder are connected and
                         // content type and limit are in force.
                         f.SetText(initial);
                       }});
  }

  void ConfigureScroll(ScrollRect& s, const Attributes& a, Node& n, pugi::xml_node el) {
    std::string mv = Lower(a.String("movement", "elastic"));
    if (mv == "elastic")
      s.movement = ScrollRect::Movement::Elastic;
    else if (mv == "clamped")
      s.movement = ScrollRect::Movement::Clamped;
    else if (mv == "unrestricted")
      s.movement = ScrollRect::Movement::Unrestricted;
    else
      a.Error("movement=\"" + mv + "\" is not elastic, clamped or unrestricted");
    s.elasticity = a.Float("elasticity", s.elasticity);
    s.inertia = a.Bool("inertia", s.inertia);
    s.decelerationRate = a.Float("deceleration", s.decelerationRate);
    s.scrollSensitivity = a.Float("sensitivity", s.scrollSensitivity);
    s.indicatorColor = a.Color("barColor", s.indicatorColor);
    if (auto eb = ReadBinding(a, "onchange")) s.AddChangeBinding(eb->handler, eb->arg);
    auto vp = a.Get("viewport");
    auto ct = a.Get("content");
    Node* self = &n;
    fixups_.push_back({self, [this, self, &s, vp, ct, el] {
                         Node* view = vp ? ResolvePath(*self, *vp, el, "viewport") : self->Find("Viewport");
                         // Without a viewport node, the scroll view serves as its own viewport.
                         // The same happens after a named path has failed and been reported.
                         if (!view) view = self;
                         s.SetViewport(view);
                         // The viewport needs a mask to cut off content outside it; one the layout
                         // already gave is kept.
                         if (!view->GetComponent<RectMask>()) view->AddComponent<RectMask>();
                         // A named content path starts at the scroll node, but the default child
                         // "Content" is sought under the viewport.
                         Node* content = ct ? ResolvePath(*self, *ct, el, "content") : view->Find("Content");
                         if (!content) Err(el, "scroll view without content (a child \"Content\" of the viewport)");
                         s.SetContent(content);
                       }});
  }

  // Called once, after the last node is built. An element's own fixup comes before those of its
  // children, since it was added first.
  void RunFixups() {
    // Run in order; fixups may add nodes (input field texts), never more fixups.
    for (std::size_t i = 0; i < fixups_.size(); ++i) fixups_[i].fn();
    fixups_.clear();
  }

  // A reference, not a copy: the options have to live until the build is done.
  const LoadOptions& opt_;
  ComponentRegistry* registry_;
  std::string source_;
  std::vector<std::pair<std::string, pugi::xml_node>> templates_;
  std::vector<Fixup> fixups_;
  int depth_ = 0;
  size_t nodes_ = 1;  // the root
  // Levels currently open below the root; `depth_` counts open templates instead, as the two are
  // limited separately.
  int nest_ = 0;
  // Building recurses once per level; the deepest panel nests about a dozen.
  static constexpr int kMaxNesting = 200;

 public:
  // The most nodes one layout builds (the largest panel has a few hundred).
  static constexpr size_t kMaxNodes = 100000;
  bool tooMany = false;
};
}  // namespace

// The result can hold both a tree and errors, so callers must test `root` to know whether there is
// something to show. The top element is either the root node itself or a <layout> that holds one
// root node beside its templates.
LoadResult LoadLayoutText(std::string_view xml, const LoadOptions& options, std::string_view sourceName) {
  LoadResult r;
  pugi::xml_document doc;
  pugi::xml_parse_result pr = doc.load_buffer(xml.data(), xml.size());
  if (!pr) {
    r.errors.push_back(std::string(sourceName) + ": XML error at offset " + std::to_string(pr.offset) + ": " +
                       pr.description());
    return r;
  }
  pugi::xml_node top = doc.document_element();
  Builder b(options, std::string(sourceName));
  pugi::xml_node rootEl;
  if (std::string_view(top.name()) == "layout") {
    for (pugi::xml_node c : top.children()) {
      if (c.type() != pugi::node_element || std::string_view(c.name()) == "template") continue;
      if (!IsNodeKind(c.name())) {
        b.errors.push_back(std::string(sourceName) + ": <" + c.name() + "> is not a node");
        continue;
      }
      // The first node is kept as the root; later ones are reported and ignored.
      if (rootEl)
        b.errors.push_back(std::string(sourceName) + ": a layout holds one root node");
      else
        rootEl = c;
    }
  } else if (IsNodeKind(top.name())) {
    rootEl = top;
  }
  if (!rootEl) {
    r.errors.push_back(std::string(sourceName) + ": no root node");
    return r;
  }
  // Templates are gathered before building, so a <use> may stand above the template it names.
  b.CollectTemplates(top);
  r.root = b.BuildRoot(rootEl);
  // The tree is incomplete once the limit was hit, so none of it is handed out.
  if (b.tooMany) r.root.reset();
  r.errors = std::move(b.errors);
  return r;
}

LoadResult LoadLayoutFile(const std::string& path, const LoadOptions& options) {
  // Opened as binary, so the offsets in error messages match the bytes of the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LoadResult r;
    r.errors.push_back(path + ": cannot be read");
    return r;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return LoadLayoutText(ss.str(), options, path);
}

const std::string& LayoutFolder() {
  static std::string fromAssets;
  // Worked out at each call, so a change of the asset root takes effect. The reference leads to
  // one shared string that the next call writes again.
  fromAssets = res::AssetRoot() + "/ui";
  return fromAssets;
}

// Loads "<folder>/<panelClass>.xml" and reports its errors; a panel with errors is still returned
// if it has a root, and null means there was none. With a parent, the parent takes ownership.
// Without one, the caller owns the returned node and has to delete it.
Node* LoadPanel(std::string_view panelClass, Node* parent, const LoadOptions& options) {
  std::string path = LayoutFolder() + "/" + std::string(panelClass) + ".xml";
  LoadResult r = LoadLayoutFile(path, options);
  for (auto& e : r.errors) ReportLookupFailure("layout: " + e);
  if (!r.root) return nullptr;
  // The panel's root is named after its class unless the layout names it.
  if (r.root->Name().empty()) {
    std::string_view cls = panelClass;
    // A class given with folders keeps the last part: "shop/ItemRow" names the node "ItemRow".
    if (auto slash = cls.rfind('/'); slash != std::string_view::npos) cls = cls.substr(slash + 1);
    r.root->SetName(std::string(cls));
  }
  if (!parent) return r.root.release();
  return parent->AddChild(std::move(r.root));
}

// ---------------------------------------------------------------- validation

namespace {
// Walks the tree from the top and tries each bound handler name from the node that carries it, as
// resolving depends on where that node stands. Each failure is listed with the node's path, the
// attribute and the name.
void CollectUnresolved(const Node& n, std::vector<std::string>& out) {
  auto check = [&](const std::vector<EventBinding>& bs, const char* attr) {
    for (auto& b : bs)
      if (!n.ResolveHandler(b.handler)) out.push_back(n.PathFromRoot() + ": " + attr + "=" + b.handler);
  };
  if (auto* b = n.GetComponent<Button>()) check(b->ClickBindings(), "onclick");
  if (auto* t = n.GetComponent<Toggle>()) check(t->ChangeBindings(), "onchange");
  if (auto* s = n.GetComponent<Slider>()) check(s->ChangeBindings(), "onchange");
  if (auto* f = n.GetComponent<InputField>()) check(f->EndEditBindings(), "onendedit");
  if (auto* s = n.GetComponent<ScrollRect>()) check(s->ChangeBindings(), "onchange");
  for (std::size_t i = 0; i < n.ChildCount(); ++i) CollectUnresolved(*n.Child(i), out);
}
}  // namespace

// Loading leaves handlers as plain names, so an unknown one first shows up in a check like this.
// The same name missing on two nodes is listed twice.
std::vector<std::string> UnresolvedHandlers(const Node& root) {
  std::vector<std::string> out;
  CollectUnresolved(root, out);
  return out;
}

// The paths start at `root`; an empty result means that all were found.
std::vector<std::string> MissingPaths(const Node& root, const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (auto& p : paths)
    if (!root.Find(p)) out.push_back(p);
  return out;
}

// Reports each problem instead of stopping at the first, so one run shows them all. Run it on the
// finished tree, with its handlers in place.
bool Validate(const Node& root, const std::vector<std::string>& requiredPaths) {
  bool ok = true;
  for (auto& u : UnresolvedHandlers(root)) {
    ReportLookupFailure("unknown handler " + u);
    ok = false;
  }
  for (auto& m : MissingPaths(root, requiredPaths)) {
    ReportLookupFailure("missing path '" + m + "' under " + root.PathFromRoot());
    ok = false;
  }
  return ok;
}

}  // namespace platform::layout
