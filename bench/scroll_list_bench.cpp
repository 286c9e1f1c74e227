// One frame of update and drawing, headless, while a finger drags a recycling list of 10,
// 10,000 or 1,000,000 rows up and down: the list keeps v + 2 row objects whatever its length,
// so the three frame costs should match.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Kit.h"
#include "engine/EventSystem.h"
#include "engine/Fonts.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "ui/DynamicScrollVerticalManager.h"

namespace {

// The 1,000 px view shows 1000 / 96, about 10.4 rows at a time.
constexpr float kRowHeight = 96;
constexpr engine::Vec2 kViewSize{600, 1000};

// A row: a pale bar with a label.
class BenchRow : public engine::Component, public IDynamicScrollChild {
 public:
  engine::Text* label = nullptr;
  void SetChildData(const std::string& text, int) override { label->SetText(text); }
};

// Builds the whole list outside the timed loop: a masked viewport, its content node, a row
// template and the data. The fonts are declared before the world because members are destroyed in
// reverse order, and the world is given their address.
struct ListScene {
  engine::Fonts fonts;
  engine::World world;
  DynamicScrollViewVertical* view = nullptr;
  View::DynamicScrollVerticalManager* list = nullptr;

  explicit ListScene(int items) {
    world.SetFonts(&fonts);
    engine::Node* canvas = content::MakeCanvas(world, "canvas", 0);
    content::MakeImage(*canvas, "Background", content::Place::Stretch(), nullptr,
                       engine::Color::Hex("#FFF6E5"));
    engine::Node* viewport =
        content::MakeNode(*canvas, "Viewport", content::Place::Center({0, 0}, kViewSize));
    engine::Node* content =
        content::MakeNode(*viewport, "Content",
                          {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kViewSize.x, kViewSize.y}});
    content->AddComponent<engine::VerticalLayoutGroup>()->SetFitHeightToChildren(true);
    viewport->AddComponent<engine::RectMask>();
    view = viewport->AddComponent<DynamicScrollViewVertical>();
    view->SetContent(content);
    list = viewport->AddComponent<View::DynamicScrollVerticalManager>();
    // The list gets its scroll view and content before Initial and UpdateData, which work on them.
    list->SetScrollView(view);
    list->SetContent(content);
    // The recipe for one row object. It gives BenchRow its label as the row is built, because
    // SetChildData writes through that pointer without a check.
    auto row = std::make_shared<engine::Template>("Row", [](engine::Node& parent) {
      auto* bar = content::MakeImage(parent, "Row", content::Place::Center({0, 0}, {600, 90}),
                                     nullptr, engine::Color::Hex("#FFD9A8"));
      engine::Node* n = &bar->GetNode();
      // Replaces the 600 by 90 size given above, so each row takes the full 96 px.
      n->Transform().SetSize({kViewSize.x, kRowHeight});
      n->AddComponent<BenchRow>()->label =
          content::MakeText(*n, "Label", content::Place::Stretch(), "", 36);
      return n;
    });
    list->Initial(row);
    // One string per item, so this memory does grow with the length of the list. It is filled
    // during set-up and stays out of the frame times.
    std::vector<std::string> data;
    data.reserve(static_cast<size_t>(items));
    for (int i = 0; i < items; ++i) data.push_back("選項 " + std::to_string(i));
    // Moved, so a million strings are not copied once more.
    list->UpdateData(std::move(data));
    list->SetCurrentFirstIndexHighest();
    // Steps the world once here, so the first measured frame does not carry the work of the very
    // first step.
    world.Step();
  }
};

// Plays a single drag: press, begin, then one OnDrag per iteration. The finger is never lifted, so
// each timed frame is a dragging frame.
void BM_DragListFrame(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  auto renderer = engine::Renderer::CreateHeadless();
  engine::PointerEventData e;
  e.pressPosition = e.position = {360, 640};
  scene.view->OnInitializePotentialDrag(e);
  e.dragging = true;
  scene.view->OnBeginDrag(e);
  long frame = 0;
  for (auto _ : state) {
    // Up and down by 1,500 px over 120 frames: 37.5 px a frame, a row every few frames.
    float phase = static_cast<float>(frame++ % 120) / 60.0f;
    // A triangle wave that starts and ends at 0: frame 30 has phase 0.5 and offset 750, frame 60
    // has phase 1 and offset 1500, frame 90 has phase 1.5 and offset 750 again. Frame 120 wraps to
    // 0 without a jump.
    float offset = (phase < 1 ? phase : 2 - phase) * 1500;
    e.position = {360, 640 + offset};
    // The move is handed over before the frame, so its cost is part of the measured time along
    // with the update and drawing.
    scene.view->OnDrag(e);
    scene.world.Frame(1.0 / 30, [&]() { renderer->Render(scene.world); });
  }
  // Reported next to the time so that a reader can check that the number of row objects stays
  // level between 10,000 and 1,000,000 items.
  state.counters["rows"] = static_cast<double>(scene.list->GetListChildObject().size());
  state.counters["first"] = scene.list->FirstIndex();
}
BENCHMARK(BM_DragListFrame)->Arg(10)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
