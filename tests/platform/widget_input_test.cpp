// Pointer input through the scene as a player would use it: taps, modality, drags in lists,
// toggles, sliders, typing; and dispatch that survives handlers changing the tree.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/InputField.h"
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "support/LookupFailures.h"
#include "support/SceneDriver.h"

using namespace platform::scene;

namespace {

Node* Box(Node* parent, const std::string& name, Rect r) {
  Node* n = parent->CreateChild(name);
  n->SetAnchors({0, 0}, {0, 0});
  n->SetPivot({0, 0});
  n->SetAnchoredPosition({r.x, r.y});
  n->SetSizeDelta({r.width, r.height});
  return n;
}

Node* MakeButton(Node* parent, const std::string& name, Rect r, const std::string& handler, int arg) {
  Node* n = Box(parent, name, r);
  n->AddComponent<Image>();
  n->AddComponent<Button>()->AddClickBinding(handler, arg);
  return n;
}

class WidgetInput : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = Box(ui.Root(), "Panel", {0, 0, 1080, 1920});
    panel->SetHandler("ClickEvent", [this](int arg) { clicks.push_back(arg); });
    MakeButton(panel, "up", {100, 100, 200, 100}, "ClickEvent", 1);
    MakeButton(panel, "down", {100, 300, 200, 100}, "ClickEvent", 2);
  }
  kvtest::SceneDriver ui;
  Node* panel = nullptr;
  std::vector<int> clicks;
};

TEST_F(WidgetInput, TapCallsTheBoundHandlerWithItsArgument) {
  EXPECT_TRUE(ui.Tap("Panel/up"));
  EXPECT_TRUE(ui.Tap("Panel/down"));
  EXPECT_TRUE(ui.Tap("Panel/up"));
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 1}));
}

TEST_F(WidgetInput, FullScreenBlockerMakesAPanelModal) {
  Node* box = Box(ui.Root(), "Box", {0, 0, 1080, 1920});
  box->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});  // the raycast blocker
  box->SetHandler("BtnClickEvent", [this](int arg) { clicks.push_back(100 + arg); });
  MakeButton(box, "ok", {500, 800, 200, 100}, "BtnClickEvent", 0);
  // The button below lies under the blocker: a tap at its place reaches nothing.
  ui.TapAtCanvas(panel->Find("up")->WorldRect().Center());
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(ui.Tap("Box/ok"));
  EXPECT_EQ(clicks, (std::vector<int>{100}));
  // A blocker that is not a raycast target lets taps through.
  box->GetComponent<Image>()->SetRaycastTarget(false);
  ui.TapAtCanvas(panel->Find("up")->WorldRect().Center());
  EXPECT_EQ(clicks, (std::vector<int>{100, 1}));
  // A later sibling is drawn and hit on top: moving the panel last puts it above the box.
  box->GetComponent<Image>()->SetRaycastTarget(true);
  panel->SetAsLastSibling();
  EXPECT_TRUE(ui.Tap("Panel/down"));
  EXPECT_EQ(clicks.back(), 2);
}

TEST_F(WidgetInput, DisabledHiddenOrMovedAwayButtonsDoNotClick) {
  Node* up = panel->Find("up");
  up->GetComponent<Button>()->SetInteractable(false);
  ui.TapAtCanvas(up->WorldRect().Center());
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(up->GetComponent<Image>()->Tint(), up->GetComponent<Button>()->disabledTint);
  up->GetComponent<Button>()->SetInteractable(true);
  EXPECT_EQ(up->GetComponent<Image>()->Tint(), Color::White());

  // Released elsewhere: no click.
  Vec2 c = ui.Scene().CanvasToScreen(up->WorldRect().Center());
  ui.Input().PointerDown(c.x, c.y);
  ui.Input().PointerUp(c.x + 300, c.y);
  EXPECT_TRUE(clicks.empty());

  // Hidden between press and release: no click.
  ui.Input().PointerDown(c.x, c.y);
  panel->SetActive(false);
  ui.Input().PointerUp(c.x, c.y);
  EXPECT_TRUE(clicks.empty());
}

// A control smaller than a finger takes taps in a 120 x 120 square around its centre; a big one
// only inside itself; a picture or a drag target never grows.
TEST_F(WidgetInput, SmallControlsTakeTapsAroundThemButNotFurther) {
  Node* dot = MakeButton(panel, "dot", {600, 1000, 40, 40}, "ClickEvent", 3);  // centre 620, 1020
  Node* pic = Box(panel, "pic", {600, 1400, 40, 40});
  pic->AddComponent<Image>();
  struct Case {
    const char* name;
    Vec2 at;
    std::vector<int> clicks;
  };
  const Case cases[] = {
      {"on the dot", {620, 1020}, {3}},
      {"59 right of its centre", {679, 1020}, {3}},
      {"61 right of its centre", {681, 1020}, {}},
      {"59 below its centre", {620, 961}, {3}},
      {"just outside the big button", {100 + 200 + 5, 150}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    ui.TapAtCanvas(c.at);
    EXPECT_EQ(clicks, c.clicks);
  }
  EXPECT_EQ(HitRectOf(*dot, dot->WorldRect()).width, kMinHitSize);
  EXPECT_EQ(HitRectOf(*pic, pic->WorldRect()), pic->WorldRect());
  EXPECT_EQ(ui.Scene().HitTest({650, 1420}), nullptr);
}

// A disabled button with a grey sprite shows it at full strength, and its own sprite again once
// enabled; a sprite the game set meanwhile is kept.
TEST_F(WidgetInput, DisabledButtonShowsItsGreySpriteAndGetsItsOwnBack) {
  Node* up = panel->Find("up");
  auto* b = up->GetComponent<Button>();
  auto* img = up->GetComponent<Image>();
  img->SetSprite("ui/btn_orange");
  b->disabledSprite = "ui/btn_gray";
  b->SetInteractable(false);
  EXPECT_EQ(img->SpritePath(), "ui/btn_gray");
  EXPECT_EQ(img->Tint(), b->normalTint);
  b->SetInteractable(true);
  EXPECT_EQ(img->SpritePath(), "ui/btn_orange");
  b->SetInteractable(false);
  img->SetSprite("ui/btn_green");  // the game recolours it while disabled
  b->SetInteractable(true);
  EXPECT_EQ(img->SpritePath(), "ui/btn_green");
}

TEST_F(WidgetInput, HandlersMayChangeTheTreeWhileTheyRun) {
  // The handler hides its own panel, opens another one that covers the button and rebinds.
  Node* other = Box(ui.Root(), "Other", {0, 0, 1080, 1920});
  other->SetActive(false);
  other->AddComponent<Image>();
  int hits = 0;
  panel->SetHandler("ClickEvent", [&](int) {
    ++hits;
    panel->SetActive(false);
    other->SetActive(true);
    other->SetAsLastSibling();
    panel->SetHandler("ClickEvent", [&](int) { hits += 100; });
    panel->Find("up")->GetComponent<Button>()->AddClickBinding("ClickEvent", 9);
  });
  panel->Find("up")->GetComponent<Button>()->AddClickBinding("ClickEvent", 5);
  EXPECT_TRUE(ui.Tap("Panel/up"));
  // The second binding still ran, and found the replacement handler; the binding added during
  // the click waits for the next click.
  EXPECT_EQ(hits, 1 + 100);
  EXPECT_FALSE(ui.IsActive("Panel/up"));
  // The other panel covers the button now.
  ui.failOnLookup = true;
  EXPECT_EQ(ui.Scene().HitTest(panel->Find("up")->WorldRect().Center()), other);
  panel->SetActive(true);
  panel->SetAsLastSibling();
  EXPECT_TRUE(ui.Tap("Panel/up"));
  EXPECT_EQ(hits, 101 + 100 * 3);  // three bindings now, all calling the replacement
}

TEST_F(WidgetInput, UnknownHandlerNameIsReportedLoudly) {
  MakeButton(panel, "bad", {500, 500, 100, 100}, "NoSuchHandler", 0);
  ui.failOnLookup = false;
  std::vector<std::string> failures;
  {
    kvtest::LookupFailures caught(failures);
    EXPECT_TRUE(ui.Tap("Panel/bad"));
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("NoSuchHandler"), std::string::npos);
  EXPECT_NE(failures[0].find("Panel/bad"), std::string::npos);
}

// The second tap of a double tap goes only to the receiver the first tap hit: a button that
// replaces the tapped one in the same spot (a finished build's "finish now" giving way to
// "upgrade") does not take it.
TEST_F(WidgetInput, ADoubleTapDoesNotReachAButtonThatReplacedTheFirstOne) {
  struct Case {
    const char* what;
    double gap;        // from the first tap's release to the second press
    float dx;          // how far from the first tap the second lands
    bool destroy;      // the first button is destroyed before the second tap (a list rebuilt)
    bool upgradeGets;  // the second tap reaches "upgrade"
  };
  const Case cases[] = {
      {"double tap on one spot", 0.15, 0, false, false},
      {"the first button destroyed", 0.15, 0, true, false},
      {"a second tap after the double-tap time", 0.5, 0, false, true},
      {"a second tap far from the first", 0.15, 150, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks.clear();
    Node* finish = MakeButton(panel, "finish", {400, 800, 300, 110}, "ClickEvent", 10);
    Node* upgrade = MakeButton(panel, "upgrade", {400, 780, 360, 96}, "ClickEvent", 20);
    upgrade->SetActive(false);
    panel->SetHandler("ClickEvent", [&, finish, upgrade](int arg) {
      clicks.push_back(arg);
      if (arg != 10) return;
      upgrade->SetActive(true);
      finish->SetActive(false);
    });
    Vec2 at = finish->WorldRect().Center();
    ASSERT_TRUE(ui.Tap("Panel/finish"));
    if (c.destroy) finish->Detach();
    ui.Advance(c.gap, 1.0f / 60.0f);
    ui.TapAtCanvas({at.x + c.dx, at.y}, /*newTouch=*/false);
    EXPECT_EQ(clicks, c.upgradeGets ? (std::vector<int>{10, 20}) : (std::vector<int>{10}));
    // A third quick tap belongs to the same double tap; a later one is a tap of its own.
    ui.Advance(0.1, 1.0f / 60.0f);
    ui.TapAtCanvas({at.x + c.dx, at.y}, /*newTouch=*/false);
    EXPECT_EQ(clicks.size(), c.upgradeGets ? 3u : 1u);
    EXPECT_TRUE(ui.Tap("Panel/upgrade"));
    EXPECT_EQ(clicks.back(), 20);
    if (!c.destroy) finish->Detach();
    upgrade->Detach();
  }
}

TEST_F(WidgetInput, QuickTapsOnOneButtonAllClick) {
  Vec2 at = panel->Find("up")->WorldRect().Center();
  ASSERT_TRUE(ui.DoubleTap("Panel/up", 0.1));
  for (int i = 0; i < 3; ++i) {  // five times a second
    ui.Advance(0.2, 1.0f / 60.0f);
    ui.TapAtCanvas(at, /*newTouch=*/false);
  }
  EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1, 1, 1}));
}

// A list: a scroll view with a content of cell buttons.
class WidgetScrollInput : public ::testing::Test {
 protected:
  void SetUp() override {
    Node* view = Box(ui.Root(), "list", {0, 420, 1080, 500});
    view->AddComponent<Image>()->SetColor(Color::Clear());
    view->AddComponent<RectMask>();
    sr = view->AddComponent<ScrollRect>();
    content = view->CreateChild("Content");
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1235});
    sr->SetContent(content);
    view->SetHandler("ClickEvent", [this](int arg) { clicks.push_back(arg); });
    for (int i = 0; i < 10; ++i) {
      Node* cell = content->CreateChild(std::to_string(i));
      cell->SetAnchors({0.5f, 1}, {0.5f, 1});
      cell->SetPivot({0.5f, 1});
      cell->SetSizeDelta({800, 100});
      cell->SetAnchoredPosition({0, -15.0f - 120.0f * i});
      cell->AddComponent<Image>();
      cell->AddComponent<Button>()->AddClickBinding("ClickEvent", i);
    }
    sr->OnValueChanged().Add([this](Vec2 v) { moves.push_back(v.y); });
    ui.Frames(1);
    moves.clear();
  }
  kvtest::SceneDriver ui;
  ScrollRect* sr = nullptr;
  Node* content = nullptr;
  std::vector<int> clicks;
  std::vector<float> moves;
};

TEST_F(WidgetScrollInput, ADragThatStartsOnACellScrollsAndCancelsItsClick) {
  EXPECT_TRUE(ui.Drag("list/Content/1", 0, 300, 10, 60));
  EXPECT_TRUE(clicks.empty());
  ui.Frames(30);
  EXPECT_GT(sr->ContentY(), 250);
  EXPECT_FALSE(moves.empty());
  // A plain tap on a cell still clicks.
  EXPECT_TRUE(ui.Tap("list/Content/3"));
  EXPECT_EQ(clicks, (std::vector<int>{3}));
}

TEST_F(WidgetScrollInput, CellsOutsideTheViewportCannotBeTapped) {
  // Cell 6 lies below the view's bottom edge: clipped, so the tap reaches nothing.
  ui.failOnLookup = false;
  Vec2 c = content->Find("6")->WorldRect().Center();
  ASSERT_LT(c.y, 420);
  ui.TapAtCanvas(c);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetScrollInput, ScrollToLandsOnThePositionAndTheWheelMovesIt) {
  EXPECT_TRUE(ui.ScrollTo("list", 400));
  EXPECT_NEAR(sr->ContentY(), 400, 0.5);
  EXPECT_NEAR(content->AnchoredPosition().y, 400, 0.5);
  EXPECT_NEAR(sr->VerticalNormalizedPosition(), 1.0f - 400.0f / 735.0f, 1e-3);
  EXPECT_TRUE(ui.Wheel("list", 1));  // one notch towards the top
  EXPECT_NEAR(sr->ContentY(), 400 - sr->scrollSensitivity, 0.5);
  EXPECT_TRUE(ui.Wheel("list", 100));
  EXPECT_FLOAT_EQ(sr->ContentY(), 0);
}

TEST_F(WidgetScrollInput, AFlingCoastsAndOvershootSpringsBack) {
  // A quick drag with no hold: inertia carries the content on after release.
  ui.Drag("list", 0, 200, 4, 0);
  float atRelease = sr->ContentY();
  ui.Frames(10);
  EXPECT_GT(sr->ContentY(), atRelease + 1);
  // Dragged past the top, it is pulled back to 0 (elastic), firing change events.
  ui.ScrollTo("list", 0);
  ui.Drag("list", 0, -400, 4, 30);
  EXPECT_LT(sr->ContentY(), -10);
  EXPECT_GT(sr->ContentY(), -400);  // rubber band: less than the finger moved
  moves.clear();
  ui.Frames(120);
  EXPECT_NEAR(sr->ContentY(), 0, 0.01);
  EXPECT_GT(moves.size(), 3u);
}

TEST_F(WidgetScrollInput, ATouchOnAGlidingListStopsItAndIsNoTap) {
  ui.Drag("list", 0, 300, 4, 0);  // a fling: the list glides on after release
  ui.Frames(3);
  ASSERT_GT(std::abs(sr->Velocity()), 100.0f);
  float y = sr->ContentY();
  EXPECT_TRUE(ui.Tap("list/Content/4"));  // a cell has glided under the finger
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(sr->Velocity(), 0.0f);
  ui.Frames(30);
  EXPECT_NEAR(sr->ContentY(), y, 0.01);
  // The list stands still now: the next tap is a tap.
  EXPECT_TRUE(ui.Tap("list/Content/4"));
  EXPECT_EQ(clicks, (std::vector<int>{4}));
}

TEST(WidgetControls, ToggleSliderAndInputAsAPlayerUsesThem) {
  kvtest::SceneDriver ui;
  Node* p = Box(ui.Root(), "P", {0, 0, 1080, 1920});
  std::vector<std::string> log;
  p->SetHandler("OnToggle",
                Handler([&](const UiEvent& e) { log.push_back("t" + std::to_string(e.arg) + (e.on ? "on" : "off")); }));
  p->SetHandler("OnSlider",
                Handler([&](const UiEvent& e) { log.push_back("s" + std::to_string(static_cast<int>(e.value))); }));
  p->SetHandler("EndInputNumEvent", Handler([&](const UiEvent& e) { log.push_back("i" + e.text); }));

  Node* tn = Box(p, "toggle", {100, 100, 80, 80});
  tn->AddComponent<Image>();
  auto* toggle = tn->AddComponent<Toggle>();
  toggle->AddChangeBinding("OnToggle", 7);
  Node* check = Box(tn, "Checkmark", {0, 0, 80, 80});
  toggle->SetCheckmark(check->AddComponent<Image>());
  EXPECT_FALSE(check->GetComponent<Image>()->Enabled());
  EXPECT_TRUE(ui.SetToggle("P/toggle", true));
  EXPECT_TRUE(check->GetComponent<Image>()->Enabled());
  toggle->SetIsOnWithoutNotify(false);           // no handler call
  EXPECT_TRUE(ui.SetToggle("P/toggle", false));  // already off: no tap
  EXPECT_EQ(log, (std::vector<std::string>{"t7on"}));

  Node* sn = Box(p, "slider", {100, 300, 800, 40});
  sn->AddComponent<Image>();
  auto* slider = sn->AddComponent<Slider>();
  slider->SetMinValue(0);
  slider->SetMaxValue(100);
  slider->SetWholeNumbers(true);
  slider->AddChangeBinding("OnSlider");
  Node* fill = Box(sn, "Fill", {0, 0, 0, 40});
  fill->SetAnchors({0, 0}, {0, 1});
  slider->SetFillRect(fill);
  EXPECT_TRUE(ui.SetSlider("P/slider", 37));
  EXPECT_FLOAT_EQ(slider->Value(), 37);
  EXPECT_NEAR(fill->AnchorMax().x, 0.37f, 1e-6);
  slider->SetValueWithoutNotify(500);  // clamped, not notified
  EXPECT_FLOAT_EQ(slider->Value(), 100);
  slider->SetValue(12.6f);  // whole numbers
  EXPECT_FLOAT_EQ(slider->Value(), 13);

  Node* in = Box(p, "input", {100, 500, 600, 80});
  in->AddComponent<Image>();
  auto* field = in->AddComponent<InputField>();
  Node* label = Box(in, "Text", {0, 0, 600, 80});
  auto* text = label->AddComponent<Text>();
  field->SetTextComponent(text);
  field->SetContentType(InputField::ContentType::IntegerNumber);
  field->SetCharacterLimit(4);
  field->AddEndEditBinding("EndInputNumEvent");
  field->SetText("88");
  EXPECT_TRUE(ui.Type("P/input", "12a345"));  // replaces the old text; letters dropped; limit 4
  EXPECT_EQ(field->GetText(), "1234");
  EXPECT_EQ(ui.TextOf("P/input"), "1234");
  EXPECT_FALSE(field->IsFocused());
  // Typed tags stay literal on screen.
  EXPECT_FALSE(text->RichText());
  // Focus loss (a tap elsewhere) also ends editing.
  field->SetContentType(InputField::ContentType::Standard);
  field->SetCharacterLimit(0);
  EXPECT_TRUE(ui.Type("P/input", "火锅", false));
  ui.Input().TextEditing("dian");  // IME composition shows but is not text yet
  EXPECT_EQ(text->GetText(), "火锅dian");
  EXPECT_EQ(field->GetText(), "火锅");
  ui.Input().TextInput("店");
  ui.Input().KeyDown(platform::input::Key::Left);
  ui.Input().KeyDown(platform::input::Key::Backspace);  // removes "锅", one code point
  EXPECT_EQ(field->GetText(), "火店");
  ui.Tap("P/slider");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_NE(std::find(log.begin(), log.end(), "i火店"), log.end());

  // A text wider than the field keeps its end (where one types) in view; shorter again, it
  // returns to the field's own alignment.
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->SetFontSize(48);
  EXPECT_TRUE(ui.Type("P/input", "蜀香阁麻辣火锅老字号连锁总店旗舰店", false));
  EXPECT_EQ(text->Alignment(), TextAnchor::MiddleRight);
  for (int i = 0; i < 12; ++i) ui.Input().KeyDown(platform::input::Key::Backspace);
  EXPECT_EQ(field->GetText(), "蜀香阁麻辣");
  EXPECT_EQ(text->Alignment(), TextAnchor::MiddleLeft);
}

TEST(WidgetControls, ToggleGroupKeepsOneOn) {
  kvtest::SceneDriver ui;
  Node* p = Box(ui.Root(), "P", {0, 0, 1080, 1920});
  auto* group = p->AddComponent<ToggleGroup>();
  std::vector<Toggle*> t;
  for (int i = 0; i < 3; ++i) {
    Node* n = Box(p, std::to_string(i), {100.0f + 200 * i, 100, 100, 100});
    n->AddComponent<Image>();
    t.push_back(n->AddComponent<Toggle>());
    t.back()->SetGroup(group);
  }
  ui.Tap("P/0");
  ui.Tap("P/2");
  EXPECT_FALSE(t[0]->IsOn());
  EXPECT_TRUE(t[2]->IsOn());
  ui.Tap("P/2");  // may not switch the group off
  EXPECT_TRUE(t[2]->IsOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

}  // namespace

namespace {

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = 0;
  return e;
}

TEST(WidgetSdlInput, MouseTextAndKeysFromSdlReachTheWidgets) {
  kvtest::SceneDriver ui(540, 960);  // a half-size window: one pixel is two canvas units
  Node* p = ui.Root()->CreateChild("P");
  p->SetAnchors({0, 0}, {1, 1});
  p->SetSizeDelta({0, 0});
  std::vector<std::string> log;
  p->SetHandler("ClickEvent", [&](int a) { log.push_back("click" + std::to_string(a)); });
  p->SetHandler("EndEdit", Handler([&](const UiEvent& e) { log.push_back("edit " + e.text); }));
  MakeButton(p, "b", {100, 100, 200, 100}, "ClickEvent", 4);  // canvas units
  Node* in = Box(p, "in", {100, 500, 600, 80});
  in->AddComponent<Image>();
  auto* field = in->AddComponent<InputField>();
  field->SetTextComponent(Box(in, "Text", {0, 0, 600, 80})->AddComponent<Text>());
  field->AddEndEditBinding("EndEdit");

  // The button's centre (200, 150) in canvas units is pixel (100, 960 - 75) in a 540 x 960 window.
  SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 100, 885), up = Mouse(SDL_MOUSEBUTTONUP, 100, 885);
  EXPECT_TRUE(ui.Input().HandleSdlEvent(down));
  EXPECT_TRUE(ui.Input().HandleSdlEvent(up));
  EXPECT_EQ(log, (std::vector<std::string>{"click4"}));
  // On a high-DPI window the app sets the pointer scale: window points x 2 = output pixels.
  ui.Input().pointerScaleX = ui.Input().pointerScaleY = 2.0f;
  SDL_Event down2 = Mouse(SDL_MOUSEBUTTONDOWN, 50, 442), up2 = Mouse(SDL_MOUSEBUTTONUP, 50, 442);
  ui.Input().HandleSdlEvent(down2);
  ui.Input().HandleSdlEvent(up2);
  EXPECT_EQ(log.size(), 2u);
  ui.Input().pointerScaleX = ui.Input().pointerScaleY = 1.0f;

  SDL_Event fd = Mouse(SDL_MOUSEBUTTONDOWN, 200, 690), fu = Mouse(SDL_MOUSEBUTTONUP, 200, 690);
  ui.Input().HandleSdlEvent(fd);
  ui.Input().HandleSdlEvent(fu);
  ASSERT_TRUE(ui.Input().WantsTextInput());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "麻辣");
  ui.Input().HandleSdlEvent(text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  ui.Input().HandleSdlEvent(key);
  key.key.keysym.sym = SDLK_RETURN;
  ui.Input().HandleSdlEvent(key);
  EXPECT_FALSE(ui.Input().WantsTextInput());
  EXPECT_EQ(log.back(), "edit 麻");
}

}  // namespace
