#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A way to make the device vibrate. A back end reports a failure by throwing; Vibrate
// catches it.
class IVibrator {
 public:
  virtual ~IVibrator() = default;
  // Looks the device's vibrator up (called once, before the first vibration).
  virtual void Init() = 0;
  virtual void VibrateFor(std::int64_t milliseconds) = 0;
  virtual std::string Name() const = 0;
};

// Desktops have no vibrator: the request is logged at debug level.
class DesktopVibrator : public IVibrator {
 public:
  void Init() override {}
  void VibrateFor(std::int64_t milliseconds) override;
  std::string Name() const override { return "desktop"; }
};

// Makes the device vibrate for a number of milliseconds. The back end is set up on the first
// vibration and kept for the run. A back end that fails is logged once and not used again in
// this run, so a caller in the frame loop (the disc calls it every frame) is never thrown at.
class Vibrate {
 public:
  // Replaces the back end (the Android build sets its own); the next call sets it up.
  static void SetBackend(std::unique_ptr<IVibrator> backend);
  static void Init();
  static void VibrateFunction(long time);
  static bool Available();

 private:
  // Runs fn against the back end, turning a failure into one log line.
  template <typename Fn>
  static void Guarded(const char* what, Fn&& fn);

  static std::unique_ptr<IVibrator> m_VibratorObject;
  static bool initialised_;
  static bool unavailable_;
};
