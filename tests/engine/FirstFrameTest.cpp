#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Fonts.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

constexpr int kLabelSize = 41;  // sizes nothing else in the run lays text out at
constexpr int kPanelLabelSize = 43;

struct Page {
  std::shared_ptr<Sprite> shown, later;
  Text* label = nullptr;
  Node* panel = nullptr;
};

// A page with a picture on show, a panel (with its own picture) shown only later, and a label.
void BuildPage(World& w, const std::string& folder, Page& page) {
  Node* canvas = Node::Create(w, "canvas");
  canvas->AddComponent<Canvas>();
  Node* shown = Node::Create(w, "shown", canvas);
  shown->Transform().SetSizeDelta({200, 100});
  shown->AddComponent<Image>()->SetSprite(page.shown = Sprite::Load("shown", folder + "/a.png"));
  page.panel = Node::Create(w, "panel", canvas);
  page.panel->Transform().SetSizeDelta({200, 100});
  page.panel->AddComponent<Image>()->SetSprite(page.later =
                                                   Sprite::Load("later", folder + "/b.png"));
  Node* caption = Node::Create(w, "caption", page.panel);
  caption->Transform().SetSizeDelta({300, 60});
  caption->Transform().SetAnchoredPosition({0, 300});  // clear of the picture's middle
  Text* text = caption->AddComponent<Text>();
  text->SetFontSize(kPanelLabelSize);
  text->SetText("稍後才出現");
  page.panel->SetActive(false);
  Node* label = Node::Create(w, "label", canvas);
  label->Transform().SetSizeDelta({400, 80});
  page.label = label->AddComponent<Text>();
  page.label->SetFontSize(kLabelSize);
  page.label->SetText("預備好了");
}

EngineOptions Options(const std::string& data, bool draw) {
  EngineOptions options;
  options.headless = true;
  options.drawHeadless = draw;
  options.fixedDt = 1.0f / 30;
  options.mute = true;
  options.assetsDir = DILLY_TEST_ASSETS;
  options.dataDir = data;
  options.logLevel = LogLevel::Error;
  return options;
}

void WritePictures(const testing_support::TempDir& dir) {
  for (const char* name : {"a.png", "b.png"}) {
    auto pic = Sprite::CreateBlank(name, 64, 32);
    pic->Fill(Color(0.9f, 0.3f, 0.1f, 1));
    ASSERT_TRUE(pic->SavePng(dir.File(name)));
  }
}

// The frame that builds a page makes it ready after that frame is shown: every picture of
// the page is in a texture and its labels' glyphs are made (the parts shown later too), so
// the page's first frame only draws.
TEST(FirstFrame, APageBuiltAtTheEndOfAFrameIsReadyBeforeItsFirstFrame) {
  testing_support::TempDir dir;
  WritePictures(dir);
  Engine engine(Options(dir.File("data"), true));
  std::string error;
  ASSERT_TRUE(engine.Init(error)) << error;
  World& world = engine.GetWorld();
  Page page;
  world.RegisterScene("Page", [&](World& w) { BuildPage(w, dir.Path(), page); });
  world.LoadScene("Page");
  engine.RunFrame();  // builds the page at its end
  ASSERT_TRUE(page.shown && page.later && page.label);
  EXPECT_TRUE(page.shown->Uploaded());
  EXPECT_TRUE(page.later->Uploaded());
  Font* font = world.GetFonts()->Default().get();
  EXPECT_NE(font->Page(kLabelSize, 0), nullptr) << "the label's glyphs were not made";
  EXPECT_NE(font->Page(kPanelLabelSize, 0), nullptr) << "the hidden label's glyphs were not made";

  // The first frame draws what was made ready; the panel shows without a new upload.
  engine.RunFrame();
  page.panel->SetActive(true);
  engine.RunFrame();
  auto shot = engine.GetRenderer()->Capture();
  ASSERT_TRUE(shot);
  const Color mid = shot->GetPixel(360, 640);
  EXPECT_NEAR(mid.r, 0.9f, 0.02f);
  EXPECT_NEAR(mid.g, 0.3f, 0.02f);
}

// A headless run that draws nothing (fairness runs of thousands of plays) makes nothing
// ready either: no texture is held for a page never drawn.
TEST(FirstFrame, ARunThatDrawsNothingPreparesNothing) {
  testing_support::TempDir dir;
  WritePictures(dir);
  Engine engine(Options(dir.File("data"), false));
  std::string error;
  ASSERT_TRUE(engine.Init(error)) << error;
  World& world = engine.GetWorld();
  Page page;
  world.RegisterScene("Page", [&](World& w) { BuildPage(w, dir.Path(), page); });
  world.LoadScene("Page");
  engine.RunFrame();
  engine.RunFrame();
  ASSERT_TRUE(page.shown && page.later);
  EXPECT_FALSE(page.shown->Uploaded());
  EXPECT_FALSE(page.later->Uploaded());
}

}  // namespace
