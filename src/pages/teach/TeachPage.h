#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ViewBehavior.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class ResourcePack;

namespace Teach {

// The tutorial's pages, each a small loop of pictures.
class TeachPage : public engine::Component {
 public:
  struct PageData {
    int ItemCount = 0;
    std::string Path;  // picture name prefix after "Teach/"
  };

  // Set by the page's template.
  engine::Image* pagePicture = nullptr;
  std::vector<PageData> pageDatas;
  float intervalTime = 0.8f;

  int currentPageIndex = 0;

  // Starts at page 0 with pictures from the pack; no pages close the tutorial at once.
  void Init(ResourcePack* pictures);
  void NextPage();
  void LastPage();
  void ChangePage();
  void CloseTeach();
  bool Closed() const { return closed_; }

  static int GetNextItemIndex(int current, int count) {
    return current + 1 == count ? 0 : current + 1;
  }
  static std::string PicturePath(const std::string& path, int index);
  void UpdatePagePicture(const std::string& path);

 private:
  void PlayPageAnimation();
  ResourcePack* pictures_ = nullptr;
  engine::RoutineHandle loop_;
  bool closed_ = false;
};

// The tutorial page: reads the swipe and drives the pages.
class GestureListener : public View::ViewBehavior {
 public:
  TeachPage* teachPage = nullptr;  // set by the page's template
  engine::Vec2 touchPosition{0, 0};
  static constexpr float slideStander = 200.0f;

  void Restart() override {}
  void UpdateGame() override;
  void ExecuteSlideEvent(engine::Vec2 release);

 protected:
  void WakeUp() override;
  void Finish() override {}
  void OnDestroyObj() override {}

 private:
  void DetectFingerTouch(engine::Vec2 down);
  void DetectFingerLeave(engine::Vec2 release);
  bool CheckHaveReachSlideStander(engine::Vec2 release) const;
  void JudgeSlideDirection(engine::Vec2 release);
};

}  // namespace Teach
