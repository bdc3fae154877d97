#pragma once
// Loads panel layouts (assets/ui/<PanelClass>.xml) into node trees.
//
// Elements with a lower-case name are nodes: <node>, and shorthands that make a node with its
// main widget: <image>, <text>, <button>, <toggle>, <slider>, <input>, <scroll>, <mesh>.
// Elements with an upper-case name are components added to the enclosing node: <Image>, <Text>,
// <Button>, <VerticalLayout>, <GridLayout>, <ToggleGroup>, <LayoutElement>, <ContentSizeFitter>,
// <RectMask>, <SafeArea>, <Mesh>, and any game component registered by name.
//
// Node attributes: name, active, anchorMin, anchorMax, anchor (both), pivot, pos, size, scale,
// stretch="true" (anchors 0,0..1,1 with size 0,0).
// Event bindings: onclick / onchange / onendedit = handler name, arg = integer argument.
// Field bindings: <bind field="titletext" path="plane/title"/> binds a field of the enclosing
// node to a descendant (path relative to that node).
// Templates: <template id="cell">...</template> defines a subtree that <use template="cell"
// name=".." .../> instantiates (attributes on <use> override the template root's).
// Repeats: <repeat var="i" from="1" count="66" step="0,-100"> with children whose attributes
// may hold "{i}"; the k-th copy's top-level positions are moved by k x step.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"

namespace platform::layout {

// The attributes of a component element, with typed readers that record bad values.
class Attributes {
 public:
  Attributes(std::vector<std::pair<std::string, std::string>> values, std::vector<std::string>* errors,
             std::string where);
  std::optional<std::string> Get(std::string_view name) const;
  std::string String(std::string_view name, std::string_view fallback = "") const;
  float Float(std::string_view name, float fallback) const;
  int Int(std::string_view name, int fallback) const;
  bool Bool(std::string_view name, bool fallback) const;
  scene::Vec2 Vec2(std::string_view name, scene::Vec2 fallback) const;
  scene::Color Color(std::string_view name, scene::Color fallback) const;
  void Error(const std::string& message) const;
  // Marks attributes as read; unread ones are reported as unknown.
  const std::vector<std::pair<std::string, std::string>>& All() const { return values_; }
  std::vector<std::string> Unread() const;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
  mutable std::vector<bool> read_;
  std::vector<std::string>* errors_;
  std::string where_;
};

// Makes a component from its element's attributes.
using ComponentFactory = std::function<std::unique_ptr<scene::Component>(const Attributes&)>;

class ComponentRegistry {
 public:
  void Register(std::string typeName, ComponentFactory factory);
  const ComponentFactory* Find(std::string_view typeName) const;
  // The registry the game registers its components (ScroViewList, RadarMap, ...) in.
  static ComponentRegistry& Default();

 private:
  std::vector<std::pair<std::string, ComponentFactory>> factories_;
};

struct LoadOptions {
  ComponentRegistry* registry = nullptr;  // nullptr: ComponentRegistry::Default()
  // Unknown upper-case elements become no component (instead of an error): lets tools build
  // layouts without the game's components registered.
  bool allowUnknownComponents = false;
};

struct LoadResult {
  std::unique_ptr<scene::Node> root;
  std::vector<std::string> errors;
  bool ok() const { return root && errors.empty(); }
};

// Builds a tree from layout text. The document's root element is the tree's root node.
LoadResult LoadLayoutText(std::string_view xml, const LoadOptions& options = {},
                          std::string_view sourceName = "layout");
LoadResult LoadLayoutFile(const std::string& path, const LoadOptions& options = {});

// The folder that holds the panel layouts (default: the source tree's assets/ui).
const std::string& LayoutFolder();

// Loads "<LayoutFolder>/<panelClass>.xml" and adds it as the last child of `parent`. Errors are
// logged and reported as lookup failures; returns nullptr when the file cannot be read.
scene::Node* LoadPanel(std::string_view panelClass, scene::Node* parent, const LoadOptions& options = {});

// ---- validation ----
// Every event binding in the tree (buttons, toggles, sliders, input fields, scroll views) whose
// handler name no node answers, as "path: onclick=Name".
std::vector<std::string> UnresolvedHandlers(const scene::Node& root);
// The paths (relative to root) that do not exist.
std::vector<std::string> MissingPaths(const scene::Node& root, const std::vector<std::string>& paths);
// Reports (ReportLookupFailure) each problem of both checks; returns true when there is none.
bool Validate(const scene::Node& root, const std::vector<std::string>& requiredPaths = {});

}  // namespace platform::layout
