/*
 * Holds the widget tree together: ownership and sibling order, rect arithmetic, lookup of handlers
 * and fields, cloning, and the marks for layout and redraw. Rect setters store a value and climb
 * the parent links: a layout request flags the highest node affected and marks the path above it,
 * while a redraw mark goes up to the root. Reading a size or position first runs any waiting
 * layout through EnsureLayout, so callers get current geometry. During that pass g_rebuilding
 * turns such reads and requests into early returns. Parents own their children and components;
 * parent links and bound fields are plain pointers that keep nothing alive.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Scene.h"
#include "platform/sys/Log.h"

namespace platform::scene {

namespace {
// A static inside a function is built on first use, so it also works while other globals are still
// being initialised.
LookupFailureHandler& FailureHandler() {
  static LookupFailureHandler handler;
  return handler;
}

struct DestroyListeners {
  std::vector<std::pair<int, std::function<void(const Node*)>>> list;
  int next = 0;
};
DestroyListeners& Listeners() {
  static DestroyListeners l;
  return l;
}

// One flag serves all trees: while any tree is in its pass, layout requests from the others are
// dropped too.
bool g_rebuilding = false;
}  // namespace

void ReportLookupFailure(const std::string& message) {
  sys::LogError("ui lookup failed: " + message);
  if (FailureHandler()) FailureHandler()(message);
}

LookupFailureHandler SetLookupFailureHandler(LookupFailureHandler handler) {
  // After the swap `handler` holds the previous one, which the caller can keep and put back later.
  std::swap(FailureHandler(), handler);
  return handler;
}

int AddNodeDestroyedListener(std::function<void(const Node*)> fn) {
  auto& l = Listeners();
  // Ids start at 1 and are not handed out again after a removal.
  l.list.emplace_back(++l.next, std::move(fn));
  return l.next;
}

void RemoveNodeDestroyedListener(int id) {
  auto& l = Listeners().list;
  l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

Node* CloneMap::Map(Node* n) const {
  if (!n) return n;
  for (auto& p : pairs_)
    if (p.first == n) return p.second;
  // Nodes outside the cloned subtree map to themselves, so a copy keeps pointing at shared outside
  // targets.
  return n;
}

// ---------------------------------------------------------------- Component

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Groups, fitters and elements are ignored while disabled, so switching one can move other
  // nodes.
  MarkLayoutDirty();
}

void Component::MarkChanged() const {
  // A component has no node until it is attached, so setters called in its constructor end here.
  if (node_) node_->MarkChanged();
}

void Component::MarkLayoutDirty() const {
  if (node_) node_->MarkLayoutDirty();
}

// ---------------------------------------------------------------- Node

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // Children first, so listeners see every node of the subtree while its parent still exists.
  children_.clear();
  components_.clear();
  // The copy lets a listener add or remove listeners while the loop runs. By now the node has no
  // children or components, so the pointer serves mainly to identify what is going away.
  auto copy = Listeners().list;
  for (auto& l : copy) l.second(this);
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

std::string Node::PathFromRoot() const {
  std::string path = name_;
  for (const Node* n = parent_; n; n = n->parent_) path = n->name_ + "/" + path;
  return path;
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  Node* raw = child.get();
  raw->parent_ = this;
  // The scene pointer belongs to roots, and this node stops being one.
  raw->scene_ = nullptr;
  // The count of the whole incoming subtree is added to this node and all its ancestors; Detach
  // subtracts the same number.
  for (Node* a = this; a != nullptr && raw->updaters_ > 0; a = a->parent_) a->updaters_ += raw->updaters_;
  children_.push_back(std::move(child));
  // Runs after the parent link is set, because the request has to climb through the new ancestors.
  raw->RequestLayout();
  Root()->drawDirty_ = true;
  raw->Damage();
  return raw;
}

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  Node* p = parent_;
  auto it = std::find_if(p->children_.begin(), p->children_.end(), [this](auto& c) { return c.get() == this; });
  // Ownership is taken before the slot is erased, otherwise the erase would destroy this node
  // while it is still in use.
  std::unique_ptr<Node> self = std::move(*it);
  // What it drew goes with it: the scene redraws that area.
  if (Scene* scene = p->Root()->scene_) scene->AddDamage(drawnAll_);
  // The old boxes describe pixels of the tree it leaves and must not be redrawn in the next one.
  drawnAll_ = drawnOwn_ = drawnOpaque_ = PixelBox{};
  p->children_.erase(it);
  // The node keeps its own count, so AddChild can add it to the new ancestors.
  for (Node* a = p; a != nullptr && updaters_ > 0; a = a->parent_) a->updaters_ -= updaters_;
  if (p->HasLayoutComponent()) p->RequestLayout();
  p->Root()->drawDirty_ = true;
  parent_ = nullptr;
  // It is now the root of its own tree, and a size read there has to lay it out.
  layoutDirty_ = true;
  return self;
}

void Node::SetParent(Node* newParent) {
  // Moving to the current parent just puts the node last; a null parent changes nothing.
  if (!newParent || newParent == parent_) {
    if (newParent == parent_) SetAsLastSibling();
    return;
  }
  // The search starts at newParent itself, so passing this node or any of its descendants is
  // caught before the tree is touched.
  for (Node* a = newParent; a; a = a->parent_)
    if (a == this) {
      ReportLookupFailure("SetParent would make " + PathFromRoot() + " its own descendant");
      return;
    }
  // A node without a parent is owned by someone outside the tree, so there is nothing to detach
  // and it stays put.
  if (parent_) {
    newParent->AddChild(Detach());
  }
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  int from = SiblingIndex();
  // Indexes out of range move the node to the nearest end.
  int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  if (from == to) return;
  std::unique_ptr<Node> self = std::move(sib[from]);
  sib.erase(sib.begin() + from);
  // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
  // gives B C A D, with A at index 2.
  sib.insert(sib.begin() + to, std::move(self));
  if (parent_->HasLayoutComponent()) parent_->RequestLayout();
  Root()->drawDirty_ = true;
  // What it drew may now lie under a sibling: that area is redrawn whatever covers it now.
  if (Scene* scene = Root()->scene_) scene->AddDamage(drawnAll_);
  Damage();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

namespace {
const Node* FindDeepImpl(const Node* n, std::string_view name) {
  // All direct children are compared before any is searched deeper, so a child wins over a
  // grandchild of the same name.
  for (std::size_t i = 0; i < n->ChildCount(); ++i) {
    const Node* c = n->Child(i);
    if (c->Name() == name) return c;
  }
  for (std::size_t i = 0; i < n->ChildCount(); ++i)
    if (const Node* f = FindDeepImpl(n->Child(i), name)) return f;
  return nullptr;
}
}  // namespace

Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  std::size_t pos = 0;
  bool deep = false;
  while (pos <= path.size()) {
    // A trailing slash ends here, so "a/" finds the same node as "a".
    if (pos == path.size()) break;
    std::size_t slash = path.find('/', pos);
    std::string_view step = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    // With "a//b" the steps are "a", an empty one that turns on the deep search, then "b". A
    // leading slash also yields an empty step, so "/b" searches the whole subtree.
    pos = slash == std::string_view::npos ? path.size() : slash + 1;
    if (step.empty()) {
      deep = true;  // "a//b": search the subtree for b
      continue;
    }
    const Node* next = nullptr;
    if (deep) {
      next = FindDeepImpl(cur, step);
      deep = false;
    } else {
      // Among siblings with equal names the first in order is taken.
      for (auto& c : cur->children_)
        if (c->name_ == step) {
          next = c.get();
          break;
        }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Node*>(cur);
}

Node* Node::Require(std::string_view path) const {
  Node* n = Find(path);
  if (!n) ReportLookupFailure("no child '" + std::string(path) + "' under " + PathFromRoot());
  return n;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

void Node::SetActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  // Layout skips hidden subtrees, so one that shows again is laid out; one that hides only
  // matters to a layout group that placed it.
  if (on)
    RequestLayout();
  else if (parent_ && parent_->HasLayoutComponent())
    parent_->RequestLayout();
  Node* root = Root();
  root->drawDirty_ = true;
  if (on && root->scene_) root->scene_->shownSinceUpdate_ = true;
  // Called directly because MarkChanged skips invisible nodes, and a node being hidden still has
  // to have its old pixels redrawn.
  Damage();
}

// ---------------------------------------------------------------- rect transform

void Node::SetAnchorMin(Vec2 v) {
  // Writing the same value again costs no layout or redraw; the other rect setters have the same
  // guard.
  if (anchorMin_ == v) return;
  anchorMin_ = v;
  MarkGeometryDirty();
}
void Node::SetAnchorMax(Vec2 v) {
  if (anchorMax_ == v) return;
  anchorMax_ = v;
  MarkGeometryDirty();
}
void Node::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}
void Node::SetPivot(Vec2 v) {
  if (pivot_ == v) return;
  pivot_ = v;
  // The pivot and the anchored position move a node without resizing it, so its children need no
  // new layout, unlike after anchor or sizeDelta changes.
  MarkLayoutDirty();
}
void Node::SetAnchoredPosition(Vec2 v) {
  if (anchoredPosition_ == v) return;
  anchoredPosition_ = v;
  MarkLayoutDirty();
}
void Node::SetSizeDelta(Vec2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  MarkGeometryDirty();
}
void Node::SetLocalScale(Vec2 v) {
  if (localScale_ == v) return;
  localScale_ = v;
  // Scale takes no part in Size, which layout works with, so a redraw is enough.
  MarkChanged();
}

void Node::SetRectInternal(Vec2 aMin, Vec2 aMax, Vec2 pos, Vec2 delta) {
  if (anchorMin_ == aMin && anchorMax_ == aMax && anchoredPosition_ == pos && sizeDelta_ == delta) return;
  anchorMin_ = aMin;
  anchorMax_ = aMax;
  anchoredPosition_ = pos;
  sizeDelta_ = delta;
  // Requests a redraw but no layout, since this places children on behalf of a layout group.
  MarkChanged();
}

Vec2 Node::ParentSize() const {
  if (!parent_) return {0, 0};
  return parent_->Size();
}

Vec2 Node::Size() const {
  // The layout is brought up to date once here, and SizeAsIs then climbs without checking it again
  // at each ancestor.
  EnsureLayout();
  return SizeAsIs();
}

Vec2 Node::SizeAsIs() const {
  Vec2 ps = parent_ ? parent_->SizeAsIs() : Vec2{0, 0};
  // With anchors 0 to 1, a parent 800 wide and a delta of -40, the width is 760. A root counts its
  // parent as 0 by 0, so its size is its sizeDelta.
  return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
}

void Node::SetWidth(float w) {
  Vec2 ps = ParentSize();
  // Solves the size formula for the delta: a width of 760 under a parent of 800 with anchors 0 to
  // 1 stores -40. A later change of the parent's size changes the width again.
  SetSizeDelta({w - (anchorMax_.x - anchorMin_.x) * ps.x, sizeDelta_.y});
}

void Node::SetHeight(float h) {
  Vec2 ps = ParentSize();
  SetSizeDelta({sizeDelta_.x, h - (anchorMax_.y - anchorMin_.y) * ps.y});
}

Rect Node::LocalRect() const {
  Vec2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 Node::LocalPosition() const {
  if (!parent_) return anchoredPosition_;
  Rect pr = parent_->LocalRect();
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  // For a parent 400 wide with pivot 0.5, pr.x is -200. A child with anchors 0 to 1, pivot 0.25
  // and offset 10 then lies at -200 + 0.25 * 400 + 10 = -90.
  return {pr.x + ax * pr.width + anchoredPosition_.x, pr.y + ay * pr.height + anchoredPosition_.y};
}

Vec2 Node::WorldScale() const {
  Vec2 s = localScale_;
  for (const Node* n = parent_; n; n = n->parent_) s = {s.x * n->localScale_.x, s.y * n->localScale_.y};
  return s;
}

Vec2 Node::WorldPivot() const {
  if (!parent_) return anchoredPosition_;
  Vec2 pp = parent_->WorldPivot();
  // The offset lies in the parent's space, so the parent's scale applies; the node's own scale
  // acts about its pivot and does not move it.
  Vec2 ps = parent_->WorldScale();
  Vec2 lp = LocalPosition();
  return {pp.x + lp.x * ps.x, pp.y + lp.y * ps.y};
}

Rect Node::WorldRect() const {
  Vec2 p = WorldPivot();
  Vec2 s = WorldScale();
  Rect r = LocalRect();
  float x0 = p.x + r.x * s.x, x1 = p.x + (r.x + r.width) * s.x;
  float y0 = p.y + r.y * s.y, y1 = p.y + (r.y + r.height) * s.y;
  // A negative scale swaps the edges: pivot at 100, local range -50 to 50 and scale -1 give x0 =
  // 150 and x1 = 50, returned as x = 50 with width 100.
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// ---------------------------------------------------------------- components

Component* Node::AttachComponent(std::unique_ptr<Component> c) {
  if (!c) return nullptr;
  Component* raw = c.get();
  // Set before OnAttached, which may use GetNode.
  raw->node_ = this;
  components_.push_back(std::move(c));
  // The answer is taken once, here or in CloneTree, and counted up to the root. A component whose
  // answer changed later would leave these counts wrong.
  if (raw->WantsUpdate())
    for (Node* a = this; a != nullptr; a = a->parent_) ++a->updaters_;
  raw->OnAttached();
  if (raw->AffectsLayout()) RequestLayout();
  MarkLayoutDirty();
  return raw;
}

// ---------------------------------------------------------------- handlers

void Node::SetHandler(std::string name, Handler handler) {
  // A name occurs once per node, so registering it again replaces the handler. Storing an empty
  // handler makes the lookup go on to the ancestors.
  for (auto& h : handlers_)
    if (h.first == name) {
      h.second = std::move(handler);
      return;
    }
  handlers_.emplace_back(std::move(name), std::move(handler));
}

void Node::SetHandler(std::string name, std::function<void(int)> handler) {
  SetHandler(std::move(name), Handler([fn = std::move(handler)](const UiEvent& e) { fn(e.arg); }));
}

// The pointer leads into a node's handler list and holds only until that list changes.
const Handler* Node::ResolveHandler(std::string_view name) const {
  for (const Node* n = this; n; n = n->parent_)
    for (auto& h : n->handlers_)
      if (h.first == name && h.second) return &h.second;
  return nullptr;
}

bool Node::Dispatch(const EventBinding& binding, UiEvent event) {
  const Handler* h = ResolveHandler(binding.handler);
  if (!h) {
    ReportLookupFailure("no handler '" + binding.handler + "' for " + PathFromRoot());
    return false;
  }
  Handler copy = *h;  // the handler may replace itself or change the tree
  // The binding's argument replaces whatever the event carried, while a sender that is already set
  // is kept.
  event.arg = binding.arg;
  if (!event.sender) event.sender = this;
  copy(event);
  return true;
}

void Node::DispatchAll(std::vector<EventBinding> bindings, UiEvent event) {
  event.sender = this;
  for (auto& b : bindings) Dispatch(b, event);
}

// ---------------------------------------------------------------- bindings

void Node::Bind(std::string field, Node* target) {
  for (auto& b : bindings_)
    if (b.first == field) {
      b.second = target;
      return;
    }
  bindings_.emplace_back(std::move(field), target);
}

Node* Node::Bound(std::string_view field) const {
  // A field bound to null is treated like one that was never bound.
  for (auto& b : bindings_)
    if (b.first == field && b.second) return b.second;
  ReportLookupFailure("field '" + std::string(field) + "' of " + PathFromRoot() + " is not bound");
  return nullptr;
}

// ---------------------------------------------------------------- dirty flags

bool Node::HasLayoutComponent() const {
  // Disabled components count as well, which at worst lays out more than needed.
  for (auto& c : components_)
    if (c->AffectsLayout()) return true;
  return false;
}

void Node::MarkLayoutDirty() {
  Node* root = this;
  bool visible = active_;
  while (root->parent_) {
    root = root->parent_;
    visible = visible && root->active_;
  }
  // Only layout components read other nodes' sizes; plain geometry is computed when read.
  if (!g_rebuilding) {
    // A root has no parent to request through, so a change there marks the whole tree.
    if (!parent_)
      layoutDirty_ = true;
    else if (HasLayoutComponent() || parent_->HasLayoutComponent())
      RequestLayout();
  }
  // A node hidden by itself or by an ancestor needs no redraw now; SetActive marks the area when
  // it is shown. This also runs during a layout pass, so moved nodes are still redrawn.
  if (visible) {
    root->drawDirty_ = true;
    Damage();
  }
}

void Node::MarkGeometryDirty() {
  // Children sized from this node may hold layout groups that fill their new size.
  if (!children_.empty() && parent_) RequestLayout();
  MarkLayoutDirty();
}

void Node::RequestLayout() {
  if (g_rebuilding) return;
  // A parent with a layout component may size or place itself by this node, so the request starts
  // above it. For a text in a vertical group in a plain panel, the group gets layoutSelf_ and the
  // panel and its ancestors get layoutBelow_.
  Node* n = this;
  while (n->parent_ && n->parent_->HasLayoutComponent()) n = n->parent_;
  n->layoutSelf_ = true;
  // Every ancestor of a waiting subtree is marked, so a marked ancestor ends the walk.
  for (Node* a = n->parent_; a && !a->layoutBelow_; a = a->parent_) a->layoutBelow_ = true;
}

void Node::ClearLayoutDirty() {
  layoutDirty_ = false;
  // An unmarked node has nothing waiting below it, so clean branches are not walked.
  if (!layoutSelf_ && !layoutBelow_) return;
  layoutSelf_ = false;
  layoutBelow_ = false;
  for (auto& c : children_) c->ClearLayoutDirty();
}

void Node::MarkChanged() {
  Node* root = this;
  bool visible = active_;
  while (root->parent_) {
    root = root->parent_;
    visible = visible && root->active_;
  }
  if (visible) {
    root->drawDirty_ = true;
    Damage();
  }
}

void Node::Damage() {
  damaged_ = true;
  // Every node up to the root, even past one already flagged: a flag left inside a subtree
  // that was hidden must not stop the path from reaching the root.
  Node* root = this;
  for (Node* n = parent_; n; n = n->parent_) {
    n->childDamaged_ = true;
    root = n;
  }
  // A tree that no scene holds has no counter to raise.
  if (root->scene_) ++root->scene_->marks_;
}

void Node::EnsureLayout() const {
  if (g_rebuilding) return;
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  // Checking the root is enough, because a request anywhere below leaves layoutBelow_ on it.
  if (root->layoutDirty()) RebuildLayout(const_cast<Node*>(root));
}

void ForceRebuildLayout(Node* node) {
  if (!node) return;
  // Flags the subtree even when it is clean, since RebuildLayout would otherwise pass it by.
  node->RequestLayout();
  RebuildLayout(node->Root());
}

// Used by RebuildLayout (LayoutSupport.cpp) to keep lookups inside the pass from recursing.
void SetRebuildingLayout(bool on) { g_rebuilding = on; }
bool RebuildingLayout() { return g_rebuilding; }

void ApplyDrivenRect(Node& child, float left, float top, float width, float height) {
  Vec2 pv = child.pivot_;
  // Converts from top-left with y down to a pivot offset with y up. Left 10, top 20, size 100 by
  // 40 and pivot 0.5 give x = 10 + 50 = 60 and y = -(20 + 20) = -40.
  child.SetRectInternal({0, 1}, {0, 1}, {left + pv.x * width, -(top + (1.0f - pv.y) * height)}, {width, height});
}

// ---------------------------------------------------------------- clone

std::unique_ptr<Node> CloneTree(const Node& src, CloneMap* map) {
  CloneMap local;
  CloneMap& m = map ? *map : local;
  // Remembers the pairs in tree order for the two steps that have to wait until the whole copy
  // exists.
  std::vector<std::pair<const Node*, Node*>> order;
  // Fields are written directly, without the setters or AddChild, so building the copy raises no
  // layout or redraw marks.
  std::function<std::unique_ptr<Node>(const Node&)> copy = [&](const Node& s) {
    auto n = std::make_unique<Node>(s.name_);
    n->active_ = s.active_;
    n->anchorMin_ = s.anchorMin_;
    n->anchorMax_ = s.anchorMax_;
    n->pivot_ = s.pivot_;
    n->anchoredPosition_ = s.anchoredPosition_;
    n->sizeDelta_ = s.sizeDelta_;
    n->localScale_ = s.localScale_;
    m.Add(&s, n.get());
    order.emplace_back(&s, n.get());
    for (auto& c : s.components_) {
      auto cc = c->CloneComponent();
      cc->node_ = n.get();
      if (cc->WantsUpdate()) ++n->updaters_;
      n->components_.push_back(std::move(cc));
    }
    for (auto& ch : s.children_) {
      auto cn = copy(*ch);
      cn->parent_ = n.get();
      // The child's total is complete when its recursive call returns, so each count covers its
      // whole subtree.
      n->updaters_ += cn->updaters_;
      n->children_.push_back(std::move(cn));
    }
    return n;
  };
  auto root = copy(src);
  // Done after the copying, because a field may point to a node that comes later in the tree and
  // was not in the map yet.
  for (auto& [from, to] : order) {
    for (auto& b : from->bindings_) to->bindings_.emplace_back(b.first, m.Map(b.second));
    for (auto& c : to->components_) c->RemapReferences(m);
  }
  // A separate loop, so that OnAttached finds bindings and references already remapped in all of
  // the copy. Named handlers are not copied and get registered again here.
  for (auto& [from, to] : order)
    for (auto& c : to->components_) c->OnAttached();
  // An OnAttached that read a size would have run a pass and lowered this flag.
  root->layoutDirty_ = true;
  return root;
}

Node* Clone(const Node& tmpl, Node* parent) {
  auto copy = CloneTree(tmpl);
  copy->SetLocalScale(1.0f);
  if (!parent) {
    ReportLookupFailure("Clone of " + tmpl.PathFromRoot() + " without a parent");
    // The finished copy has no owner other than the local pointer and is destroyed on return.
    return nullptr;
  }
  return parent->AddChild(std::move(copy));
}

}  // namespace platform::scene
