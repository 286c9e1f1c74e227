#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Node.h"

// The confirm / cancel dialog; it holds at most one pending confirm action.
class BouncingWindow : public engine::Component {
 public:
  using OnDetermineEnd = std::function<void()>;

  engine::Button* determine = nullptr;
  engine::Button* cancel = nullptr;
  OnDetermineEnd onEvent;

  void init();
  void Show(OnDetermineEnd ok);
  void OnDetermine();
  void OnCancel();
  void SetView(bool show) { GetNode().SetActive(show); }
  bool Shown() const { return GetNode().ActiveSelf(); }

 protected:
  void OnDestroy() override { onEvent = nullptr; }

 private:
  bool bound_ = false;
};
