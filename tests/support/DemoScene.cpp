// The widget demo as a scene for the harness and the script runner: the demo layout, handlers
// that write what happened into its "status" text, and a small chart mesh.
#include <cmath>
#include <string>

#include "platform/layout/Layout.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Text.h"
#include "support/Harness.h"

namespace kvtest {

namespace {
// Holds nothing of its own, because the demo's nodes hang from the harness root.
class DemoScene : public BuiltScene {};
}  // namespace

SceneBuilder DemoSceneBuilder() {
  return [](Harness& h) -> std::unique_ptr<BuiltScene> {
    using namespace platform::scene;
    Node* demo = platform::layout::LoadPanel("demo/WidgetDemo", h.Root());
    // A layout that cannot be loaded gives an empty scene, not a null one.
    if (!demo) return std::make_unique<DemoScene>();
    Node* statusNode = demo->Find("frame/panel/status");
    // Each handler keeps its own copy of this helper and of the node pointer. If the node or its
    // Text is absent, the message is dropped.
    auto status = [statusNode](const std::string& s) {
      if (statusNode)
        if (auto* t = statusNode->GetComponent<Text>()) t->SetText(s);
    };
    demo->SetHandler("ClickEvent", [status](int a) {
      status(a == 1 ? "确定" : a == 2 ? "取消" : "按钮 " + std::to_string(a));
    });
    demo->SetHandler("GridClick", [status](int a) { status("格" + std::to_string(a)); });
    demo->SetHandler("CellClick", [status](int a) { status("菜品 " + std::to_string(a)); });
    // Toggle, slider and edit handlers take the whole event, since they need its on, value or text
    // field and not just the number.
    demo->SetHandler("ToggleChange", Handler([status](const UiEvent& e) { status(e.on ? "音乐开" : "音乐关"); }));
    demo->SetHandler("SliderChange", Handler([status](const UiEvent& e) {
                       // The cast drops the fraction, so 3.9 shows as 3.
                       status("数量 " + std::to_string(static_cast<int>(e.value)));
                     }));
    demo->SetHandler("EndEdit", Handler([status](const UiEvent& e) { status("名字: " + e.text); }));
    demo->SetHandler("ListScroll", [](int) {});
    if (Node* chart = demo->Find("frame/panel/chart"))
      if (auto* mesh = chart->GetComponent<Mesh>())
        mesh->SetBuilder([](MeshBuilder& mb) {
          // A five-spoke radar polygon fanned from the centre.
          const float values[5] = {0.9f, 0.6f, 0.8f, 0.4f, 0.7f};
          // Angles start at the positive y axis in steps of a fifth of a turn: point 4 lies at a
          // full turn, (0, r), and point 0 at 72 degrees.
          auto point = [&](int i, float r) {
            float a = 6.2831855f * static_cast<float>(i + 1) / 5.0f;
            return Vec2{r * std::sin(a), r * std::cos(a)};
          };
          platform::render::Rgba8 fill = ToMeshColor({0.2f, 0.5f, 0.9f, 0.8f});
          platform::render::Rgba8 centre = ToMeshColor({0.2f, 0.5f, 0.9f, 0.4f});
          // The remainder closes the polygon: for k = 4 the neighbour is (4 + 1) % 5 = 0.
          for (int k = 0; k < 5; ++k)
            mb.AddTriangle({{0, 0}, centre}, {point((k + 1) % 5, 100 * values[(k + 1) % 5]), fill},
                           {point(k, 100 * values[k]), fill});
        });
    return std::make_unique<DemoScene>();
  };
}

// An unknown name gives an empty builder, so callers must test the result before calling it.
SceneBuilder SceneBuilderByName(const std::string& name) {
  if (name == "game") return GameSceneBuilder();
  if (name == "demo") return DemoSceneBuilder();
  return {};
}

}  // namespace kvtest
