#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/Vibrate.h"

// The bridge to Android system objects that an Android build supplies. A handle releases its
// object when it goes; a failed call throws.
class IAndroidBridge {
 public:
  struct Object {
    virtual ~Object() = default;
  };
  virtual ~IAndroidBridge() = default;
  // The app's current activity, through the engine's player class.
  virtual std::unique_ptr<Object> CurrentActivity() = 0;
  virtual std::unique_ptr<Object> CallObjectMethod(Object& target, const std::string& method,
                                                   const std::string& argument) = 0;
  virtual void CallVoidMethod(Object& target, const std::string& method, std::int64_t argument) = 0;
};

// The phone's vibrator service: looked up once through the activity's "getSystemService"
// with "vibrator", then asked to "vibrate" for a 64-bit number of milliseconds.
class AndroidVibrator : public IVibrator {
 public:
  explicit AndroidVibrator(std::unique_ptr<IAndroidBridge> bridge) : bridge_(std::move(bridge)) {}
  void Init() override;
  void VibrateFor(std::int64_t milliseconds) override;
  std::string Name() const override { return "android"; }

 private:
  std::unique_ptr<IAndroidBridge> bridge_;
  std::unique_ptr<IAndroidBridge::Object> m_VibratorObject;
};
