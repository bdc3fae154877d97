#pragma once
// The retained widget tree: nodes with names, sibling order, an active flag, a rect transform
// and components (widgets and behaviours).
//
// Rect transform conventions (Y grows upwards):
//  - anchorMin / anchorMax are fractions of the parent's rect;
//  - pivot is a fraction of the node's own rect;
//  - anchoredPosition is the pivot's offset from the anchor reference point
//    (the anchors' corners interpolated by the pivot);
//  - size = (anchorMax - anchorMin) * parent size + sizeDelta;
//  - localScale scales the node and its children about the pivot.
//
// Event handlers are looked up by name when an event fires: from the widget's node upwards, the
// first node that registered a handler of that name answers. A cell template's buttons therefore
// reach the cell (or clone) that holds them, and a panel's buttons reach the panel's root.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Types.h"

namespace platform::scene {

class Node;
class Scene;

// A box in output pixels (x0, y0 top-left; x1, y1 bottom-right, exclusive); empty when x1 <= x0
// or y1 <= y0. The scene keeps, for every drawn node, the box of what it drew last.
struct PixelBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return !(x1 > x0) || !(y1 > y0); }
  bool Intersects(const PixelBox& o) const {
    return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  bool Contains(const PixelBox& o) const { return !Empty() && x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
  PixelBox Union(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {x0 < o.x0 ? x0 : o.x0, y0 < o.y0 ? y0 : o.y0, x1 > o.x1 ? x1 : o.x1, y1 > o.y1 ? y1 : o.y1};
  }
  PixelBox Intersect(const PixelBox& o) const {
    PixelBox r{x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
    return r.Empty() ? PixelBox{} : r;
  }
  float Area() const { return Empty() ? 0.0f : (x1 - x0) * (y1 - y0); }
  constexpr bool operator==(const PixelBox&) const = default;
};

// What a handler receives: the integer argument of the binding and the widget's value.
struct UiEvent {
  UiEvent() = default;
  UiEvent(int a, Node* s) : arg(a), sender(s) {}
  int arg = 0;             // the binding's integer argument (0 when none was given)
  Node* sender = nullptr;  // the widget's node
  bool on = false;         // Toggle: the new isOn
  float value = 0.0f;      // Slider: the new value
  std::string text;        // InputField: the text at the end of editing
};
using Handler = std::function<void(const UiEvent&)>;

// A handler name with an optional integer argument, as written in a layout file
// (onclick="ClickEvent" arg="1").
struct EventBinding {
  std::string handler;
  int arg = 0;
};

// Listeners added by code. Invocation works on a copy of the listener list, so a listener may
// add or remove listeners (or change the tree) while it runs.
template <class... Args>
class Signal {
 public:
  int Add(std::function<void(Args...)> fn) {
    listeners_.push_back({++nextId_, std::make_shared<std::function<void(Args...)>>(std::move(fn))});
    return nextId_;
  }
  void Remove(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return;
      }
  }
  std::size_t Count() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& l : copy) (*l.second)(args...);
  }
  // A copied widget (Clone) does not inherit listeners added by code.
  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

 private:
  std::vector<std::pair<int, std::shared_ptr<std::function<void(Args...)>>>> listeners_;
  int nextId_ = 0;
};

class CloneMap;
std::unique_ptr<Node> CloneTree(const Node& src, CloneMap* map);

// Maps template nodes to their copies while a subtree is cloned.
class CloneMap {
 public:
  void Add(const Node* from, Node* to) { pairs_.emplace_back(from, to); }
  // The copy of `n` when it lies inside the cloned subtree, otherwise `n` itself.
  Node* Map(Node* n) const;
  // The matching component of the copy (same kind, same index on its node), else `c` itself.
  template <class T>
  T* Map(T* c) const;

 private:
  std::vector<std::pair<const Node*, Node*>> pairs_;
};

// Base of every widget and behaviour attached to a node.
class Component {
 public:
  virtual ~Component() = default;
  Node* GetNode() const { return node_; }
  // A copy of this component for Clone (ComponentOf provides it).
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // After Clone: point references into the copied subtree.
  virtual void RemapReferences(const CloneMap&) {}
  // Called when the component is added to a node, and on each copy made by Clone once the
  // copied subtree is complete. Register named handlers here (they are never copied).
  virtual void OnAttached() {}
  // Called once per frame while the node is active in the hierarchy and the component enabled.
  virtual void Update(float /*dt*/) {}
  virtual bool WantsUpdate() const { return false; }
  // Asked after each Update: true while the component changes by itself and wants the next
  // frame on time (a frame hook while it steps, a scroll view gliding). Changes made by input or
  // by timed routines need no answer: those wake the loop themselves.
  virtual bool Moving() const { return false; }
  // Layout groups, fitters, layout elements and safe-area frames: changes to their node or to
  // its children need a layout pass (other geometry is computed when read).
  virtual bool AffectsLayout() const { return false; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

 protected:
  Component() = default;
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  void MarkChanged() const;      // redraw needed
  void MarkLayoutDirty() const;  // layout (and redraw) needed

 private:
  friend class Node;
  friend std::unique_ptr<Node> CloneTree(const Node& src, CloneMap* map);
  Node* node_ = nullptr;
  bool enabled_ = true;
};

// Supplies CloneComponent by copy construction: class MyCell : public ComponentOf<MyCell> {...}.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// Reports a lookup that code relies on and that failed (missing child path, unbound field,
// unknown handler name). Logs an error line; tests install a handler that fails the test.
void ReportLookupFailure(const std::string& message);
using LookupFailureHandler = std::function<void(const std::string&)>;
LookupFailureHandler SetLookupFailureHandler(LookupFailureHandler handler);

// Observers of node destruction (input and tweens drop their references).
int AddNodeDestroyedListener(std::function<void(const Node*)> fn);
void RemoveNodeDestroyedListener(int id);

class Node {
 public:
  explicit Node(std::string name = "");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // ---- name and tree ----
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Node* Parent() const { return parent_; }
  Node* Root();
  std::size_t ChildCount() const { return children_.size(); }
  Node* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // The children in sibling order (a copy, safe to iterate while the tree changes).
  std::vector<Node*> Children() const;
  // The full path from the root, for messages ("FuncUI/plane/btnlist/3").
  std::string PathFromRoot() const;

  Node* AddChild(std::unique_ptr<Node> child);
  Node* CreateChild(std::string name);
  // Moves this node under `newParent` (at the end), keeping its rect values.
  void SetParent(Node* newParent);
  // Removes this node from its parent and hands it to the caller.
  std::unique_ptr<Node> Detach();

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // A descendant by child path: "plane/btnlist/3". An empty path is this node. A "//" step
  // searches the whole subtree below for the next name ("FuncUI//moneytext", tools and tests).
  // Returns nullptr when nothing matches.
  Node* Find(std::string_view path) const;
  // Like Find, but a missing path is reported as a failure (see ReportLookupFailure).
  Node* Require(std::string_view path) const;

  // ---- active flag ----
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool on);

  // ---- rect transform ----
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 LocalScale() const { return localScale_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetLocalScale(Vec2 v);
  void SetLocalScale(float s) { SetLocalScale(Vec2{s, s}); }

  // The node's size from its anchors, the parent's size and sizeDelta.
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Sets the width or height keeping the anchors (sizeDelta changes).
  void SetWidth(float w);
  void SetHeight(float h);
  void SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
  }
  // The node's rect in its own space, relative to the pivot (x, y = lower-left corner).
  Rect LocalRect() const;
  // The pivot's position in the parent's space (relative to the parent's pivot).
  Vec2 LocalPosition() const;
  // Position and scale in canvas space (the root's lower-left corner is the origin for a scene).
  Vec2 WorldPivot() const;
  Vec2 WorldScale() const;
  Rect WorldRect() const;

  // ---- components ----
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> c);
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const;  // this node first, then descendants in tree order
  // Every component of that kind on this node and its descendants, in tree order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
    std::vector<T*> out;
    CollectComponents<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // How many components of this node and its descendants want a call every frame.
  int UpdatingComponents() const { return updaters_; }

  // ---- named handlers ----
  void SetHandler(std::string name, Handler handler);
  // Convenience for handlers that only need the integer argument.
  void SetHandler(std::string name, std::function<void(int)> handler);
  // The handler of that name on this node or the nearest ancestor that has one.
  const Handler* ResolveHandler(std::string_view name) const;
  // Resolves and calls the handler; reports a failure when no node answers the name.
  // Returns false when nothing was called.
  bool Dispatch(const EventBinding& binding, UiEvent event);
  // Dispatches `event` (its sender set to this node) to each binding in turn, each resolved
  // by name when its turn comes. The list is taken by value: a handler may rebind or change
  // the tree while the others are still to run.
  void DispatchAll(std::vector<EventBinding> bindings, UiEvent event);

  // ---- field bindings (set in the layout) ----
  void Bind(std::string field, Node* target);
  // The node bound to `field`, or nullptr (reported as a failure) when the field is unbound.
  Node* Bound(std::string_view field) const;
  template <class T>
  T* BoundComponent(std::string_view field) const {
    Node* n = Bound(field);
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (n && !c)
      ReportLookupFailure("field '" + std::string(field) + "' of " + PathFromRoot() + " has no such component");
    return c;
  }

  // ---- layout and redraw ----
  // Something that can change the layout changed: layout is rebuilt lazily before drawing
  // and before geometry is read. Only the subtree whose geometry depends on the change is
  // laid out again (see RequestLayout).
  void MarkLayoutDirty();
  // Lays this node's subtree out again at the next layout pass, together with the layout
  // groups and fitters above it that read its size (the nearest ancestor whose parent has no
  // layout component bounds what is laid out).
  void RequestLayout();
  // Whether a component of this node takes part in layout (groups, fitters, elements).
  bool HasLayoutComponent() const;
  // Something drawn changed: the next frame is redrawn (only when this node is visible).
  void MarkChanged();
  // The layout of the whole tree this node belongs to, rebuilt now when dirty.
  void EnsureLayout() const;

  // Per-root state (used by the root of a tree): some part of the tree needs layout.
  bool layoutDirty() const { return layoutDirty_ || layoutSelf_ || layoutBelow_; }
  bool drawDirty() const { return drawDirty_; }
  void ClearDrawDirty() { drawDirty_ = false; }
  void ClearLayoutDirty();
  // What this node and its subtree drew in the last frame that reached them, and the largest
  // opaque part of its own graphics (output pixels).
  const PixelBox& DrawnAll() const { return drawnAll_; }
  const PixelBox& DrawnOpaque() const { return drawnOpaque_; }

 private:
  template <class T>
  void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !active_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectComponents<T>(out, includeInactive);
  }
  friend class Scene;
  friend struct SceneDrawPass;
  friend class Component;
  friend void RebuildLayout(Node* root);
  friend void LayOutDirtyParts(Node* node, Scene* scene);
  friend std::unique_ptr<Node> CloneTree(const Node& src, CloneMap* map);
  void SetRectInternal(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);
  friend void ApplyDrivenRect(Node& child, float left, float top, float width, float height);
  Vec2 ParentSize() const;
  // Size without bringing the layout up to date first (the caller did).
  Vec2 SizeAsIs() const;
  // A size-changing rect value changed: the subtree below lays out again when it holds
  // anything laid out, and so do the layout components that read this node's size.
  void MarkGeometryDirty();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Components of this subtree that want a call every frame (Component::WantsUpdate): the
  // scene's update pass skips subtrees without any.
  int updaters_ = 0;
  std::vector<std::pair<std::string, Handler>> handlers_;
  std::vector<std::pair<std::string, Node*>> bindings_;
  bool active_ = true;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0.0f, 0.0f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec2 localScale_{1.0f, 1.0f};
  // What the scene drew for this node in the last frame that reached it (output pixels): its
  // own graphics, the whole subtree, and the largest opaque part of its own graphics.
  PixelBox drawnOwn_;
  PixelBox drawnAll_;
  PixelBox drawnOpaque_;
  bool damaged_ = false;       // marked since it was last drawn: redraw its old and new boxes
  bool childDamaged_ = false;  // a node below it is marked
  // Marks this node for the partial redraw (and the path above it).
  void Damage();
  // Root-only state.
  Scene* scene_ = nullptr;
  bool layoutDirty_ = true;  // root: the whole tree lays out again
  bool drawDirty_ = true;
  // Partial layout: this subtree lays out again / some descendant's subtree does.
  bool layoutSelf_ = false;
  bool layoutBelow_ = false;
};

// Deep copy of a subtree: names, active flags, rects, components (their layout bindings
// included, listeners added by code excluded) and field bindings. References that point inside
// the subtree point into the copy. The copy is not attached anywhere.
std::unique_ptr<Node> CloneTree(const Node& src, CloneMap* map);
inline std::unique_ptr<Node> CloneTree(const Node& src) { return CloneTree(src, nullptr); }
// Clones `tmpl` as the last child of `parent`, with local scale 1; the copy keeps the
// template's active flag.
Node* Clone(const Node& tmpl, Node* parent);

// Lays out `node`'s subtree now (with the layout components above it that read its size),
// and whatever else in its tree waits for layout.
void ForceRebuildLayout(Node* node);
// Sets a child rect from its parent's top-left corner (used by layout groups): anchors become
// the parent's top-left corner.
void ApplyDrivenRect(Node& child, float left, float top, float width, float height);

// ---- template definitions ----
template <class T>
T* CloneMap::Map(T* c) const {
  if (!c) return c;
  Node* from = c->GetNode();
  Node* to = Map(from);
  if (!from || to == from) return c;
  std::size_t index = 0;
  for (auto& own : from->Components()) {
    if (own.get() == c) break;
    ++index;
  }
  if (index < to->Components().size())
    if (auto* t = dynamic_cast<T*>(to->Components()[index].get())) return t;
  return c;
}

template <class T>
T* Node::GetComponentInChildren() const {
  if (T* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (T* t = ch->GetComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace platform::scene
