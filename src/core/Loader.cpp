#include "core/Loader.h"

#include <algorithm>

#include "core/ConstClass.h"
#include "core/IUpdate.h"
#include "core/IViewManager.h"
#include "core/SingletonManager.h"
#include "engine/World.h"
#include "game/framework/IToolbar.h"

void Loader::Start() {
  SingletonManager& reg = SingletonManager::Instance();
  reg.SetLoader(m_Canvas ? m_Canvas : GetComponent<engine::Canvas>());
  reg.IViewManager()->SetInformation<EPage>(EPage::LOADING);
  reg.IUpdate()->AddCountDownTimeFunction(DUpdateFunction::Bind(this, &Loader::GoNext), LOAD_TIME);
}

void Loader::GoNext() {
  SingletonManager::Instance().IViewManager()->GoNextPage(true);
}

void Loader::SetToolbar() {
  if (IToolbar* toolbar = SingletonManager::Instance().IViewManager()->GetToolbar())
    toolbar->SetToolButton(::SetToolbar{});
}

void Loader::InitBG() {
  SingletonManager::Instance().IViewManager()->ChangeBackGround(nullptr);
}

void Loading::Update() {
  if (!word) return;
  float d = GetWorld().GetTime().deltaTime;
  if (word->FillAmount() >= 1) {
    word->SetFillAmount(0);
    return;
  }
  word->SetFillAmount(word->FillAmount() + a + (b - a) * std::min(std::max(t * d, 0.0f), 1.0f));
}

void Main::Awake() {
  Set();
  Go();
}

void Main::Set() {
  engine::AppSettings& s = GetWorld().Settings();
  s.targetFrameRate = Setting::RATE;
  s.vSync = false;
  s.multiTouch = false;
}

void Main::Go() {
  SingletonManager& reg = SingletonManager::Instance();
  reg.IViewManager()->SetInformation<EPage>(EPage::MAIN);
  reg.IViewManager()->GoNextPage(true);
}

void Main::SetFrameRate(int rate) {
  GetWorld().Settings().targetFrameRate = rate;
  GetWorld().Settings().vSync = false;
}
