// Clone of templates (bindings into the copy, handlers found from the copy), child paths,
// sibling order and scroll position semantics of a list's content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "support/LookupFailures.h"
#include "support/SceneDriver.h"

using namespace platform::scene;

namespace {

// A cell behaviour the way game code writes one: it registers its handler on its own node in
// OnAttached, so every clone answers its own buttons.
class Cell : public ComponentOf<Cell> {
 public:
  std::vector<std::pair<const Cell*, int>>* log = nullptr;
  int index = -1;
  void OnAttached() override {
    GetNode()->SetHandler("ClickEvent", [this](int type) {
      if (log) log->emplace_back(this, type);
    });
  }
};

TEST(WidgetClone, CopyIsDeepAndReferencesPointIntoIt) {
  kvtest::SceneDriver ui;
  Node* content = ui.Root()->CreateChild("content");
  content->SetSizeDelta({1080, 1920});
  Node* tmpl = content->CreateChild("cell");
  tmpl->SetSizeDelta({400, 100});
  tmpl->SetLocalScale(0.5f);
  tmpl->SetActive(false);
  auto* cell = tmpl->AddComponent<Cell>();
  Node* name = tmpl->CreateChild("name");
  name->AddComponent<Text>()->SetText("模板");
  Node* del = tmpl->CreateChild("del");
  del->SetSizeDelta({50, 50});
  del->AddComponent<Image>();
  auto* btn = del->AddComponent<Button>();
  btn->AddClickBinding("ClickEvent", -1);
  btn->SetTargetGraphic(del->GetComponent<Image>());
  tmpl->Bind("nametext", name);
  Node* outside = ui.Root()->CreateChild("outside");
  tmpl->Bind("shared", outside);
  int codeListener = 0;
  btn->OnClickSignal().Add([&] { ++codeListener; });

  std::vector<std::pair<const Cell*, int>> log;
  cell->log = &log;
  Node* a = Clone(*tmpl, content);
  Node* b = Clone(*tmpl, content);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name(), "cell");
  EXPECT_FALSE(a->ActiveSelf());  // keeps the template's flag
  EXPECT_EQ(a->LocalScale(), (Vec2{1, 1}));
  EXPECT_EQ(a->Parent(), content);
  EXPECT_EQ(a->SiblingIndex(), 1);
  EXPECT_EQ(b->SiblingIndex(), 2);
  // Field bindings inside the subtree point into the copy, outside ones stay.
  EXPECT_EQ(a->Bound("nametext"), a->Find("name"));
  EXPECT_EQ(a->Bound("shared"), outside);
  EXPECT_EQ(a->Find("del")->GetComponent<Button>()->TargetGraphic(), a->Find("del")->GetComponent<Image>());
  // Changing a copy leaves the template alone.
  a->Find("name")->GetComponent<Text>()->SetText("甲");
  EXPECT_EQ(tmpl->Find("name")->GetComponent<Text>()->GetText(), "模板");

  a->SetActive(true);
  b->SetActive(true);
  a->SetAnchoredPosition({0, 300});
  auto* ca = a->GetComponent<Cell>();
  auto* cb = b->GetComponent<Cell>();
  ASSERT_NE(ca, cell);
  ca->index = 0;
  cb->index = 1;
  log.clear();
  ui.TapAtCanvas(a->Find("del")->WorldRect().Center());
  ui.TapAtCanvas(b->Find("del")->WorldRect().Center());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].first, ca);
  EXPECT_EQ(log[0].second, -1);
  EXPECT_EQ(log[1].first, cb);
  // Listeners added by code are not copied.
  EXPECT_EQ(codeListener, 0);
  // Three cells now: the template and two copies; the template is hidden.
  EXPECT_EQ(content->GetComponentsInChildren<Cell>().size(), 3u);
  EXPECT_EQ(content->GetComponentsInChildren<Cell>(false).size(), 2u);
}

TEST(WidgetClone, ToggleGroupMembershipFollowsTheCopy) {
  Node root("r");
  Node* tmpl = root.CreateChild("row");
  auto* group = tmpl->AddComponent<ToggleGroup>();
  for (int i = 0; i < 2; ++i) {
    Node* t = tmpl->CreateChild(std::to_string(i));
    t->AddComponent<Image>();
    t->AddComponent<Toggle>()->SetGroup(group);
  }
  Node* copy = Clone(*tmpl, &root);
  auto* t0 = copy->Find("0")->GetComponent<Toggle>();
  auto* t1 = copy->Find("1")->GetComponent<Toggle>();
  EXPECT_EQ(t0->Group(), copy->GetComponent<ToggleGroup>());
  t0->SetIsOn(true);
  t1->SetIsOn(true);
  EXPECT_FALSE(t0->IsOn());
  // The template's toggles are untouched.
  EXPECT_FALSE(tmpl->Find("0")->GetComponent<Toggle>()->IsOn());
  EXPECT_EQ(group->ActiveToggles().size(), 0u);
}

TEST(WidgetTree, FindByPathDeepSearchAndSiblingOrder) {
  Node root("FuncUI");
  Node* plane = root.CreateChild("plane");
  Node* list = plane->CreateChild("btnlist");
  for (int i = 0; i < 8; ++i) list->CreateChild(std::to_string(i));
  list->Child(3)->CreateChild("Text");
  root.CreateChild("notnullinfo")->CreateChild("1")->CreateChild("des")->CreateChild("ing");
  struct Case {
    const char* path;
    const char* expect;  // PathFromRoot of the result, or "" for none
  };
  const Case cases[] = {
      {"plane/btnlist/3", "FuncUI/plane/btnlist/3"},
      {"plane/btnlist/3/Text", "FuncUI/plane/btnlist/3/Text"},
      {"notnullinfo/1/des/ing", "FuncUI/notnullinfo/1/des/ing"},
      {"", "FuncUI"},
      {"plane/btnlist/8", ""},
      {"btnlist/3", ""},  // not a direct child
      {"//btnlist/3", "FuncUI/plane/btnlist/3"},
      {"plane//Text", "FuncUI/plane/btnlist/3/Text"},
      {"//ing", "FuncUI/notnullinfo/1/des/ing"},
      {"//nothere", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Node* n = root.Find(c.path);
    EXPECT_EQ(n ? n->PathFromRoot() : std::string(), c.expect);
  }
  list->Child(2)->SetAsLastSibling();
  EXPECT_EQ(list->Child(7)->Name(), "2");
  EXPECT_EQ(list->Child(2)->Name(), "3");
  list->Child(7)->SetSiblingIndex(0);
  EXPECT_EQ(list->Child(0)->Name(), "2");
  // Rename is seen by paths.
  list->Child(0)->SetName("two");
  EXPECT_NE(root.Find("plane/btnlist/two"), nullptr);
  // Active in hierarchy needs every ancestor.
  plane->SetActive(false);
  EXPECT_TRUE(list->ActiveSelf());
  EXPECT_FALSE(list->ActiveInHierarchy());
}

TEST(WidgetTree, RequireAndBoundReportMissingPieces) {
  Node root("Panel");
  std::vector<std::string> failures;
  {
    kvtest::LookupFailures caught(failures);
    EXPECT_EQ(root.Require("plane/btnlist"), nullptr);
    EXPECT_EQ(root.Bound("titletext"), nullptr);
    EXPECT_EQ(root.Find("quiet"), nullptr);  // Find stays quiet
  }
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("plane/btnlist"), std::string::npos);
  EXPECT_NE(failures[1].find("titletext"), std::string::npos);
}

// The content of a list: anchored and pivoted at the top of the view, as wide as the view.
class WidgetScrollPosition : public ::testing::Test {
 protected:
  void SetUp() override {
    view = ui.Root()->CreateChild("list");
    view->SetSizeDelta({900, 500});
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    sr = view->AddComponent<ScrollRect>();
    content = view->CreateChild("Content");
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1235});
    sr->SetContent(content);
    sr->OnValueChanged().Add([this](Vec2 v) { fired.push_back(v.y); });
    ui.Frames(1);
    fired.clear();
  }
  kvtest::SceneDriver ui;
  Node* view = nullptr;
  Node* content = nullptr;
  ScrollRect* sr = nullptr;
  std::vector<float> fired;
};

TEST_F(WidgetScrollPosition, ContentYIsZeroAtTheTopAndGrowsScrollingDown) {
  EXPECT_FLOAT_EQ(sr->ContentY(), 0);
  EXPECT_FLOAT_EQ(sr->VerticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(sr->MaxContentY(), 735);
  sr->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(sr->ContentY(), 735);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 735);
  sr->SetContentY(400);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
  EXPECT_NEAR(sr->VerticalNormalizedPosition(), 1 - 400.0f / 735.0f, 1e-6);
  // The change event fires once in the next frame update for the programmatic moves.
  ui.Frames(1);
  ASSERT_EQ(fired.size(), 1u);
  ui.Frames(1);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(WidgetScrollPosition, ShrinkingTheContentWhileScrolledDownSettlesBackWithChangeEvents) {
  sr->SetContentY(700);
  ui.Frames(1);
  fired.clear();
  content->SetHeight(500);  // a list that shrank: no scroll range at all
  ui.Frames(90);
  EXPECT_NEAR(sr->ContentY(), 0, 0.01);
  EXPECT_GT(fired.size(), 2u);
  EXPECT_FLOAT_EQ(fired.back(), 1);
  // With clamped movement the settling is immediate.
  sr->movement = ScrollRect::Movement::Clamped;
  content->SetHeight(2000);
  sr->SetContentY(1400);
  content->SetHeight(600);
  ui.Frames(1);
  EXPECT_FLOAT_EQ(sr->ContentY(), 100);
}

TEST_F(WidgetScrollPosition, ContentShorterThanTheView) {
  content->SetHeight(35);
  EXPECT_FLOAT_EQ(sr->MaxContentY(), 0);
  EXPECT_FLOAT_EQ(sr->VerticalNormalizedPosition(), 1);
  sr->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(sr->ContentY(), 0);
}

}  // namespace

// The scene's update pass skips subtrees that hold nothing to update: a component that wants
// its per-frame call gets it wherever its node goes (added, moved, detached and put back,
// cloned), and no longer once its node is inactive or gone.
class Ticker : public ComponentOf<Ticker> {
 public:
  int* calls = nullptr;
  bool WantsUpdate() const override { return true; }
  void Update(float) override { ++*calls; }
};

TEST(WidgetClone, UpdatesReachEveryUpdatingComponentWhereverItsNodeGoes) {
  kvtest::SceneDriver ui;
  Scene& scene = ui.Scene();
  Node* a = ui.Root()->CreateChild("a");
  Node* b = ui.Root()->CreateChild("b");
  Node* deep = a->CreateChild("x")->CreateChild("deep");
  int calls = 0;
  deep->AddComponent<Ticker>()->calls = &calls;
  auto frame = [&] {
    const int before = calls;
    scene.Update(0.016f);
    return calls - before;
  };
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(b->UpdatingComponents(), 0);
  deep->SetParent(b);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(a->UpdatingComponents(), 0);
  EXPECT_EQ(ui.Root()->UpdatingComponents(), 1);
  std::unique_ptr<Node> held = b->Detach();
  EXPECT_EQ(frame(), 0);
  EXPECT_EQ(ui.Root()->UpdatingComponents(), 0);
  a->AddChild(std::move(held));
  EXPECT_EQ(frame(), 1);
  a->AddChild(CloneTree(*b));
  EXPECT_EQ(frame(), 2);
  a->SetActive(false);
  EXPECT_EQ(frame(), 0);
  a->SetActive(true);
  EXPECT_EQ(frame(), 2);
  a->Child(a->ChildCount() - 1)->Detach();
  EXPECT_EQ(frame(), 1);
}
