/*
 * Plays a tutorial as pages of looping pictures and turns swipes into page changes.
 * GestureListener starts the TeachPage on wake-up, then measures each press-to-release distance
 * and asks for the previous or next page. A page change stops the running picture routine before
 * starting one for the new page. Going past the last page closes the tutorial, after which page
 * turns are ignored.
 */
#include "pages/teach/TeachPage.h"

#include <cmath>
#include <cstdio>

#include "core/DataManager.h"
#include "core/IViewManager.h"
#include "core/ResourcePack.h"
#include "core/SingletonManager.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace Teach {

// Path "A" with index 3 gives "Teach/A03"; two digits is a minimum, so index 100 keeps all three.
std::string TeachPage::PicturePath(const std::string& path, int index) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", index);
  return "Teach/" + path + digits;
}

void TeachPage::Init(ResourcePack* pictures) {
  pictures_ = pictures;
  SingletonManager& reg = SingletonManager::Instance();
  reg.DataManager()->SetInfo<EPage>(EPage::TEACH);
  currentPageIndex = 0;
  // Nothing to show: the tutorial is over before it starts.
  if (pageDatas.empty()) {
    CloseTeach();
    return;
  }
  ChangePage();
}

void TeachPage::NextPage() {
  if (closed_) return;
  ++currentPageIndex;
  if (currentPageIndex >= static_cast<int>(pageDatas.size())) {
    CloseTeach();
    return;
  }
  ChangePage();
}

void TeachPage::LastPage() {
  if (closed_) return;
  // On the first page the index stays at 0, so a backward swipe just restarts that page's loop.
  currentPageIndex = std::max(currentPageIndex - 1, 0);
  ChangePage();
}

void TeachPage::ChangePage() {
  loop_.Stop();
  PlayPageAnimation();
}

void TeachPage::PlayPageAnimation() {
  if (currentPageIndex < 0 || currentPageIndex >= static_cast<int>(pageDatas.size())) return;
  const PageData& page = pageDatas[static_cast<size_t>(currentPageIndex)];
  // GetNextItemIndex wraps only on reaching count exactly, so with a count of 0 the index would
  // grow without end.
  if (page.ItemCount <= 0) return;
  // Shared so the position survives from one repeat to the next; a count of 3 shows 0, 1, 2, 0.
  auto index = std::make_shared<int>(0);
  const std::string path = page.Path;
  const int count = page.ItemCount;
  const float interval = intervalTime;
  loop_ = engine::StartRoutine(GetNode(),
                               {[this, index, path, count, interval](engine::RoutineContext& c) {
                                 UpdatePagePicture(PicturePath(path, *index));
                                 *index = GetNextItemIndex(*index, count);
                                 c.Repeat();
                                 return engine::Wait::Seconds(interval);
                               }});
}

void TeachPage::UpdatePagePicture(const std::string& path) {
  if (!pagePicture || !pictures_) return;
  pagePicture->SetSprite(pictures_->GetSprite(path));
}

void TeachPage::CloseTeach() {
  if (closed_) return;
  // Set before leaving, so a repeated call cannot ask for the next page twice.
  closed_ = true;
  loop_.Stop();
  pagePicture = nullptr;
  SingletonManager& reg = SingletonManager::Instance();
  reg.DataManager()->SetIsFirstPlay(false);
  reg.IViewManager()->GoNextPage(true);
}

void GestureListener::WakeUp() {
  if (teachPage) teachPage->Init(m_EpageResourcePack);
}

// Events in arrival order, so a press and a release in one frame pair up.
void GestureListener::UpdateGame() {
  engine::Input* input = GetWorld().GetInput();
  if (!input) return;
  for (const auto& e : input->PointerEvents()) {
    if (e.kind == engine::Input::PointerEvent::Down) DetectFingerTouch(e.position);
    if (e.kind == engine::Input::PointerEvent::Up) DetectFingerLeave(e.position);
  }
}

void GestureListener::DetectFingerTouch(engine::Vec2 down) {
  touchPosition = down;
}

void GestureListener::DetectFingerLeave(engine::Vec2 release) {
  ExecuteSlideEvent(release);
}

void GestureListener::ExecuteSlideEvent(engine::Vec2 release) {
  if (!CheckHaveReachSlideStander(release)) return;
  JudgeSlideDirection(release);
}

bool GestureListener::CheckHaveReachSlideStander(engine::Vec2 release) const {
  float dx = release.x - touchPosition.x, dy = release.y - touchPosition.y;
  // Straight-line distance: a move of (120, 160) measures exactly 200 and counts as a swipe.
  return std::sqrt(dx * dx + dy * dy) >= slideStander;
}

void GestureListener::JudgeSlideDirection(engine::Vec2 release) {
  if (!teachPage || teachPage->Closed()) return;
  // Only x decides: rightward goes back, leftward or purely vertical goes forward.
  if (release.x > touchPosition.x)
    teachPage->LastPage();
  else
    teachPage->NextPage();
}

}  // namespace Teach
