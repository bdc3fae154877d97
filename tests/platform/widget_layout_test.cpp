// Layout files: building trees from XML (repeats, templates, bindings, components), loud errors,
// handler validation, every layout under assets/ui, and the demo layout tapped as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/layout/Layout.h"
#include "platform/scene/Button.h"
#include "platform/scene/GridLayout.h"
#include "platform/scene/Image.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "platform/scene/VerticalLayout.h"
#include "support/LookupFailures.h"
#include "support/SceneDriver.h"

using namespace platform::scene;
using namespace platform::layout;

namespace {

// One nested panel runs through the whole path from XML text to node tree. The checks then read
// the tree by child paths that start below the root, so the root's own name is left out of them.
TEST(LayoutLoader, BuildsNodesRectsWidgetsAndBindings) {
  LoadResult r = LoadLayoutText(R"(
    <node name="PopBoxUI" stretch="true">
      <bind field="titletext" path="plane/title"/>
      <image name="plane" anchor="0.5,0.5" size="1000,800" sprite="ui/panel" type="sliced" color="#FFFFFF80">
        <text name="title" anchor="0.5,1" pivot="0.5,1" pos="0,-20" size="900,80" fontSize="48" align="uppercenter" text="提  示"/>
        <node name="btnlist" active="false">
          <repeat var="i" from="0" count="8">
            <button name="{i}" onclick="BtnClickEvent" arg="{i}" label="按钮{i}"/>
          </repeat>
        </node>
      </image>
    </node>)");
  // The message is built only when the check fails, and it tests for an empty list first because
  // reading errors[0] of an empty vector would be undefined.
  ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
  Node* root = r.root.get();
  EXPECT_EQ(root->Name(), "PopBoxUI");
  EXPECT_EQ(root->AnchorMax(), (Vec2{1, 1}));
  Node* title = root->Find("plane/title");
  ASSERT_NE(title, nullptr);
  // The bind element stores a node under a field name. Comparing pointers shows that Bound returns
  // the very node the path leads to, not an equal one.
  EXPECT_EQ(root->Bound("titletext"), title);
  EXPECT_EQ(title->GetComponent<Text>()->GetText(), "提  示");
  EXPECT_EQ(title->GetComponent<Text>()->Alignment(), TextAnchor::UpperCenter);
  EXPECT_EQ(title->AnchoredPosition(), (Vec2{0, -20}));
  auto* img = root->Find("plane")->GetComponent<Image>();
  EXPECT_EQ(img->GetType(), Image::Type::Sliced);
  // The last two hex digits are alpha: 80 is 128 in decimal, so the expected value is 128 / 255,
  // about 0.502.
  EXPECT_FLOAT_EQ(img->GetColor().a, 128.0f / 255.0f);
  EXPECT_FALSE(root->Find("plane/btnlist")->ActiveSelf());
  // With from="0" and count="8" the variable runs from 0 to 7, and {i} is filled in inside the
  // name, the argument and the label alike. The buttons are found although their parent is
  // inactive, so Find does not skip inactive nodes.
  for (int i = 0; i < 8; ++i) {
    Node* b = root->Find("plane/btnlist/" + std::to_string(i));
    ASSERT_NE(b, nullptr) << i;
    ASSERT_EQ(b->GetComponent<Button>()->ClickBindings().size(), 1u);
    EXPECT_EQ(b->GetComponent<Button>()->ClickBindings()[0].handler, "BtnClickEvent");
    EXPECT_EQ(b->GetComponent<Button>()->ClickBindings()[0].arg, i);
    // The label attribute of a button ends up in a child node named Text, which carries the Text
    // component.
    EXPECT_EQ(b->Find("Text")->GetComponent<Text>()->GetText(), "按钮" + std::to_string(i));
  }
}

TEST(LayoutLoader, TemplatesRepeatStepsAndComponentElements) {
  LoadResult r = LoadLayoutText(R"(
    <layout>
      <template id="lvl"><image name="x" size="50,50" color="#FF0000FF"/></template>
      <node name="ZhuanShiUI">
        <repeat var="n" from="1" count="66" step="0,-60">
          <use template="lvl" name="lvl{n}" pos="10,0"/>
        </repeat>
        <node name="col">
          <GridLayout cell="490,120" spacing="20,10" constraint="columns" count="2" corner="upperright"/>
          <VerticalLayout enabled="false" spacing="4"/>
        </node>
      </node>
    </layout>)");
  ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
  Node* root = r.root.get();
  // 66 repeated uses plus the node "col" make 67. The repeat, use and template elements leave no
  // nodes of their own under the root.
  EXPECT_EQ(root->ChildCount(), 67u);
  ASSERT_NE(root->Find("lvl1"), nullptr);
  ASSERT_NE(root->Find("lvl66"), nullptr);
  // The step is multiplied by the number of passes already made, not by the variable, and added to
  // the position given on the use. For n = 66 that is pass 65: y = 0 + 65 * -60 = -3900, while x
  // stays 10.
  EXPECT_EQ(root->Find("lvl66")->AnchoredPosition(), (Vec2{10, -60 * 65}));
  // The use element sets no size, so the one written in the template holds.
  EXPECT_EQ(root->Find("lvl66")->SizeDelta(), (Vec2{50, 50}));
  auto* g = root->Find("col")->GetComponent<GridLayout>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->CellSize(), (Vec2{490, 120}));
  EXPECT_EQ(g->startCorner, GridLayout::Corner::UpperRight);
  EXPECT_EQ(g->constraint, GridLayout::Constraint::FixedColumnCount);
  // A component switched off in the XML is still created and attached; only its enabled flag
  // differs.
  EXPECT_FALSE(root->Find("col")->GetComponent<VerticalLayout>()->Enabled());
}

// A game component registered by name, configured from its element's attributes.
class Chart : public ComponentOf<Chart, Mesh> {
 public:
  // Differs from the 80 in the XML, so a factory that ignored the attribute would be noticed. The
  // same goes for the black line colour against the white one asked for.
  int radius = 100;
  Color line = Color::Black();
};

TEST(LayoutLoader, RegisteredComponentsGetTheirAttributes) {
  ComponentRegistry reg;
  // The key is the XML element's name and need not match the C++ class. The factory gets the
  // element's attributes and hands back an owned component; the second argument of each getter is
  // the value used when the attribute is absent.
  reg.Register("RadarMap", [](const Attributes& a) -> std::unique_ptr<Component> {
    auto c = std::make_unique<Chart>();
    c->radius = a.Int("radius", 100);
    c->line = a.Color("bglineColor", c->line);
    return c;
  });
  LoadOptions opt;
  // The options hold only a pointer, so the registry must outlive the load; here both are locals
  // of the same test.
  opt.registry = &reg;
  LoadResult r = LoadLayoutText(
      R"(<node name="card"><node name="radar"><RadarMap radius="80" bglineColor="#FFFFFFFF"/></node></node>)", opt);
  ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
  // The lookup goes by C++ type, so finding it proves that the factory's own object was attached.
  auto* chart = r.root->Find("radar")->GetComponent<Chart>();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->radius, 80);
  EXPECT_EQ(chart->line, Color::White());
  // Without the registration it is an error, unless unknown components are allowed.
  EXPECT_FALSE(LoadLayoutText(R"(<node><node><RadarMap radius="80"/></node></node>)").ok());
  LoadOptions lenient;
  lenient.allowUnknownComponents = true;
  EXPECT_TRUE(LoadLayoutText(R"(<node><node><RadarMap radius="80"/></node></node>)", lenient).ok());
}

TEST(LayoutLoader, MistakesAreReportedWithWhereTheyAre) {
  struct Case {
    const char* what;
    const char* xml;
    const char* expect;  // part of the first error
  };
  // Each row holds a fragment and a piece of the message it must give. The unknown attribute
  // "fontsize" differs from the accepted "fontSize" in one letter's case, so attribute names are
  // case-sensitive.
  const Case cases[] = {
      {"XML syntax", "<node name=\"a\"><text></node>", "XML error"},
      {"unknown element", "<node><picture name=\"p\"/></node>", "unknown element"},
      {"unknown attribute", "<node><text name=\"t\" fontsize=\"30\"/></node>", "unknown attribute 'fontsize'"},
      {"bad number", "<node><text name=\"t\" fontSize=\"big\"/></node>", "not a number"},
      {"bad vector", "<node pos=\"1,2,3\"/>", "not \"x,y\""},
      {"bad colour", "<node><image color=\"#12\"/></node>", "not a colour"},
      {"bad integer argument", "<node><button onclick=\"A\" arg=\"x\"/></node>", "not an integer"},
      {"unknown template", "<node><use template=\"nope\"/></node>", "unknown template 'nope'"},
      {"bind to a missing path", "<node><bind field=\"f\" path=\"a/b\"/></node>", "bind path 'a/b' not found"},
      {"scroll without content", "<node><scroll name=\"s\"/></node>", "without content"},
      {"no root node", "<layout><template id=\"x\"><node/></template></layout>", "no root node"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The text comes from memory, so the third argument supplies the file name that the messages
    // quote.
    LoadResult r = LoadLayoutText(c.xml, {}, "Test.xml");
    // This has to be a fatal check, since the next lines read errors[0].
    ASSERT_FALSE(r.errors.empty());
    EXPECT_NE(r.errors[0].find(c.expect), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find("Test.xml"), std::string::npos) << r.errors[0];
  }
}

// Templates and repeats multiply nodes; one layout builds at most 100,000 of them, so a few
// lines cannot ask for billions (a template that uses itself twice, nested repeats).
TEST(LayoutLoader, TotalNodeCountIsBounded) {
  struct Case {
    const char* what;
    const char* xml;
    bool refused;
  };
  // Counts behind the rows: the template uses itself without end; the nested repeats ask for 10000
  // * (1 + 10000) = 100,010,000 nodes below the root; the accepted row makes 9999 * (1 + 9) =
  // 99,990, or 99,991 with the root.
  const Case cases[] = {
      {"template doubling itself", R"(<layout>
         <template id="t"><node><use template="t"/><use template="t"/></node></template>
         <node><use template="t"/></node></layout>)",
       true},
      {"nested repeats",
       R"(<node><repeat count="10000"><node><repeat count="10000"><node/></repeat></node></repeat></node>)", true},
      {"just below the bound",
       R"(<node><repeat count="9999"><node><repeat count="9"><node/></repeat></node></repeat></node>)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadResult r = LoadLayoutText(c.xml, {}, "Big.xml");
    if (!c.refused) {
      EXPECT_TRUE(r.root != nullptr);
      // Only the refusal line is ruled out here; other errors would not fail this row.
      EXPECT_TRUE(std::none_of(r.errors.begin(), r.errors.end(), [](const std::string& e) {
        return e.find("nodes; the layout is refused") != std::string::npos;
      }));
      continue;
    }
    // A refused layout gives no tree at all, not one cut off at the bound.
    EXPECT_EQ(r.root, nullptr);
    ASSERT_FALSE(r.errors.empty());
    // The whole list is searched, so the refusal need not be the first error.
    const bool named = std::any_of(r.errors.begin(), r.errors.end(), [](const std::string& e) {
      return e.find("Big.xml: more than 100000 nodes; the layout is refused") != std::string::npos;
    });
    EXPECT_TRUE(named);
  }
}

// A file nested far deeper than any panel (an edited or broken layout) is built to the nesting
// bound with one line, and templates anywhere in it are still found, without the loader's stack
// growing with the file's depth.
TEST(LayoutLoader, ADeeplyNestedFileIsBuiltToTheBoundWithALine) {
  // 250 lies just over the bound of 200 levels. 200000 is deep enough that a loader using a stack
  // frame per level would be likely to overflow. Both must end the same way.
  for (const int levels : {250, 200000}) {
    SCOPED_TRACE(levels);
    // The use stands directly under "top", outside the deep chain, so cutting the chain must not
    // affect it.
    std::string xml = "<layout><template id=\"t\"><node name=\"fromTemplate\"/></template><node name=\"top\">";
    xml += "<use template=\"t\"/>";
    for (int i = 0; i < levels; ++i) xml += "<node>";
    // This template sits inside the innermost node, far below the level where building stops, and
    // no use refers to it.
    xml += "<template id=\"deep\"><node/></template>";
    for (int i = 0; i < levels; ++i) xml += "</node>";
    xml += "</node></layout>";
    LoadResult r = LoadLayoutText(xml, {}, "Deep.xml");
    // Unlike too many nodes, too much depth still yields a tree along with its error.
    ASSERT_NE(r.root, nullptr);
    EXPECT_NE(r.root->Find("fromTemplate"), nullptr);
    const auto nested = std::count_if(r.errors.begin(), r.errors.end(), [](const std::string& e) {
      return e.find("Deep.xml") != std::string::npos && e.find("nodes nest more than 200 deep") != std::string::npos;
    });
    // One line for the file, not one for each branch or level cut off: 50 surplus levels and
    // almost 200,000 give the same count.
    EXPECT_EQ(nested, 1);
  }
}

TEST(LayoutValidation, ReportsHandlersNoNodeAnswersAndMissingPaths) {
  LoadResult r = LoadLayoutText(R"(
    <node name="FuncUI">
      <button name="task" onclick="TaskClick"/>
      <node name="list"><toggle name="t" onchange="OnToggle" arg="2"/></node>
      <input name="in" onendedit="EndEdit"/>
    </node>)");
  ASSERT_TRUE(r.ok());
  Node* root = r.root.get();
  // Entries come in document order, each as the path including the root's name, then the event
  // attribute and the handler's name.
  EXPECT_EQ(UnresolvedHandlers(*root),
            (std::vector<std::string>{"FuncUI/task: onclick=TaskClick", "FuncUI/list/t: onchange=OnToggle",
                                      "FuncUI/in: onendedit=EndEdit"}));
  // Handlers set on the root answer for buttons further down, because a name is looked up through
  // the node's ancestors.
  root->SetHandler("TaskClick", [](int) {});
  root->Find("list")->SetHandler("OnToggle", [](int) {});  // a nearer node answers too
  root->SetHandler("EndEdit", [](int) {});
  EXPECT_TRUE(UnresolvedHandlers(*root).empty());
  // Only the paths that lead nowhere come back, written as they were passed in.
  EXPECT_EQ(MissingPaths(*root, {"task", "list/t", "plane/btnlist/0"}), (std::vector<std::string>{"plane/btnlist/0"}));
  std::vector<std::string> failures;
  {
    // The catcher writes into a vector declared outside the braces, so the list can still be read
    // after the catcher is gone.
    kvtest::LookupFailures caught(failures);
    EXPECT_FALSE(Validate(*root, {"plane/btnlist/0"}));
    EXPECT_TRUE(Validate(*root, {"task"}));
  }
  // The failed Validate reports one failure for its one missing path, and the successful call adds
  // none.
  EXPECT_EQ(failures.size(), 1u);
}

TEST(LayoutFiles, EveryLayoutUnderAssetsUiBuilds) {
  namespace fs = std::filesystem;
  const fs::path folder = LayoutFolder();
  // Stops the test here, because the directory iterator below would throw on a folder that does
  // not exist.
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  LoadOptions lenient;  // the game's components are not registered in this program
  lenient.allowUnknownComponents = true;
  int files = 0;
  for (auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.path().extension() != ".xml") continue;
    ++files;
    SCOPED_TRACE(e.path().string());
    LoadResult r = LoadLayoutFile(e.path().string(), lenient);
    EXPECT_TRUE(r.root != nullptr);
    // Each error becomes a failure of its own without ending the test, so one run lists the
    // problems of all the files.
    for (auto& err : r.errors) ADD_FAILURE() << err;
  }
  // Without this an empty folder would pass, as the loop would have checked nothing.
  EXPECT_GE(files, 1);
}

// The demo layout, with the handlers its scene registers.
class WidgetDemo : public ::testing::Test {
 protected:
  // Registers the handlers before the first frame runs. Each one appends a short word to the log,
  // so a test can compare both what fired and in which order.
  void SetUp() override {
    demo = LoadPanel("demo/WidgetDemo", ui.Root());
    ASSERT_NE(demo, nullptr);
    demo->SetHandler("ClickEvent", [this](int a) { log.push_back("click" + std::to_string(a)); });
    demo->SetHandler("GridClick", [this](int a) { log.push_back("grid" + std::to_string(a)); });
    demo->SetHandler("CellClick", [this](int a) { log.push_back("cell" + std::to_string(a)); });
    // Wrapped in Handler, the lambda takes the whole event and can read its state, value or text;
    // the plain int handlers above get just the argument from the layout.
    demo->SetHandler("ToggleChange", Handler([this](const UiEvent& e) { log.push_back(e.on ? "on" : "off"); }));
    demo->SetHandler("SliderChange", Handler([this](const UiEvent& e) {
                       log.push_back("slider" + std::to_string(static_cast<int>(e.value)));
                     }));
    demo->SetHandler("EndEdit", Handler([this](const UiEvent& e) { log.push_back("name " + e.text); }));
    // Does nothing, so that scrolling leaves no entries in the log, yet it must be registered or
    // the layout would have an unresolved handler.
    demo->SetHandler("ListScroll", [](int) {});
    ui.Frames(1);
  }
  kvtest::SceneDriver ui;
  // Points at the panel loaded under the driver's root; set in SetUp, which fails the test if
  // loading gave nothing.
  Node* demo = nullptr;
  std::vector<std::string> log;
};

TEST_F(WidgetDemo, HasEveryWidgetKindAndNoUnresolvedHandler) {
  EXPECT_TRUE(UnresolvedHandlers(*demo).empty());
  // Wrapped in std::string at each use, since two C strings cannot be joined with +.
  const char* P = "WidgetDemo/frame/panel/";
  EXPECT_NE(ui.Find(std::string(P) + "images/ring")->GetComponent<Image>(), nullptr);
  EXPECT_NE(ui.Find(std::string(P) + "controls/music")->GetComponent<Toggle>()->Checkmark(), nullptr);
  auto* slider = ui.Find(std::string(P) + "controls/num")->GetComponent<Slider>();
  // The slider's fill must be the node named Fill below it, compared by pointer.
  EXPECT_EQ(slider->FillRect(), ui.Find(std::string(P) + "controls/num/Fill"));
  EXPECT_FLOAT_EQ(slider->Value(), 40);
  auto* field = ui.Find(std::string(P) + "controls/name")->GetComponent<InputField>();
  ASSERT_NE(field->Placeholder(), nullptr);
  EXPECT_EQ(field->Placeholder()->GetText(), "请输入公司名字");
  auto* list = ui.Find(std::string(P) + "list")->GetComponent<ScrollRect>();
  EXPECT_EQ(list->Content(), ui.Find(std::string(P) + "list/Viewport/Content"));
  EXPECT_NE(ui.Find(std::string(P) + "chart")->GetComponent<Mesh>(), nullptr);
  // Repeated template uses: each cell named, numbered and titled by its index.
  EXPECT_EQ(ui.TextOf(std::string(P) + "list/Viewport/Content/2/title"), "菜品 2");
  EXPECT_EQ(ui.Find(std::string(P) + "list/Viewport/Content/8")->GetComponent<Button>()->ClickBindings()[0].arg, 8);
  // The content fits its eight cells: 8 x 100 + 7 x 10 + 20.
  EXPECT_FLOAT_EQ(list->Content()->Height(), 890);
  // The colour tags are expected back as ordinary characters, so this text is shown literally and
  // not read as markup.
  EXPECT_EQ(ui.PlainTextOf(std::string(P) + "literal"), "玩家名字: <color=red>老王</color>");
}

TEST_F(WidgetDemo, TappingAsAPlayer) {
  // The double slash stands for any levels in between, so these paths do not spell out frame/panel
  // as the test above does.
  EXPECT_TRUE(ui.Tap("WidgetDemo//ok"));
  EXPECT_TRUE(ui.Tap("WidgetDemo//cancel"));
  // Sends a bare tap at the button's centre instead of using Tap. That it did nothing shows in the
  // log below, which has no entry between click2 and grid4.
  ui.TapAtCanvas(ui.Find("WidgetDemo//off")->WorldRect().Center());  // not interactable
  EXPECT_TRUE(ui.Tap("WidgetDemo//grid/4"));
  EXPECT_TRUE(ui.SetToggle("WidgetDemo//music", false));
  EXPECT_TRUE(ui.SetSlider("WidgetDemo//num", 75));
  // Ten characters are typed but the log expects the first eight, so the field cuts the text at
  // its limit before EndEdit reports it.
  EXPECT_TRUE(ui.Type("WidgetDemo//controls/name", "麻辣香锅有限公司很长"));
  EXPECT_TRUE(ui.Tap("WidgetDemo//list/Viewport/Content/2"));
  // Compares the complete log, so a handler that fired twice, out of turn or without cause would
  // fail too.
  EXPECT_EQ(log, (std::vector<std::string>{"click1", "click2", "grid4", "off", "slider75", "name 麻辣香锅有限公司",
                                           "cell2"}));
  EXPECT_TRUE(ui.ScrollTo("WidgetDemo//list", 300));
  EXPECT_NEAR(ui.Find("WidgetDemo//list")->GetComponent<ScrollRect>()->ContentY(), 300, 0.5);
}

TEST_F(WidgetDemo, ScreenshotThroughTheSoftwareRenderer) {
  // The process id in the name keeps test programs running at the same time from sharing one file.
  const std::string out =
      (std::filesystem::temp_directory_path() / ("kv_widget_demo_" + std::to_string(::getpid()) + ".png")).string();
  // Clears a leftover from an earlier run, so the size check can only see a file written now;
  // removing a missing file is not an error.
  std::filesystem::remove(out);
  EXPECT_TRUE(ui.Screenshot(out));
  // A bound of 1000 bytes only rules out an empty or nearly empty image; the picture's content is
  // not compared.
  EXPECT_GT(std::filesystem::file_size(out), 1000u);
  std::filesystem::remove(out);
  // Drawing went back to the null renderer afterwards.
  EXPECT_TRUE(ui.Tap("WidgetDemo//ok"));
  EXPECT_EQ(log.back(), "click1");
}

}  // namespace
