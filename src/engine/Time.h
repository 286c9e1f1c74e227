#pragma once

namespace engine {

// Frame timing. deltaTime is scaled and capped so a slow frame (a scene build) does not
// end tweens or fire countdowns all at once.
struct Time {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float time = 0;
  float unscaledTime = 0;
  double realtimeSinceStartup = 0;
  long frameCount = 0;
  float timeScale = 1;
  float maximumDeltaTime = 0.1f;
};

}  // namespace engine
