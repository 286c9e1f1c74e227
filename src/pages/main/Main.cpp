/*
 * Applies the frame rate, vsync and touch settings, then asks for the main page. Go stores the
 * target page before GoNextPage, so that the request already stands when the change begins.
 */
#include "pages/main/Main.h"

#include "core/IViewManager.h"
#include "core/SingletonManager.h"
#include "engine/World.h"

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
