/*
 * Runs vibration requests through one backend shared by the whole program. The first request sets
 * the backend up, using the desktop one if none was supplied. Set-up and requests both pass
 * through Guarded, which turns an exception into a log entry and switches vibration off until
 * SetBackend is called again.
 */
#include "services/Vibrate.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Browser.h"
#include "engine/Log.h"
#include "services/AndroidVibrator.h"

std::unique_ptr<IVibrator> Vibrate::m_VibratorObject;
bool Vibrate::initialised_ = false;
bool Vibrate::unavailable_ = false;

// The length is clamped to 0 to 60000 before the cast, so it fits an int: 90000 becomes 60000 and
// -5 becomes 0. The log line shows the number as requested.
void DesktopVibrator::VibrateFor(std::int64_t milliseconds) {
  // A phone's browser vibrates; a desktop has nothing to.
  if (engine::Browser::VibrateDevice(
          static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, 60000))))
    return;
  engine::Log::Debug("vibrate " + std::to_string(milliseconds) + " ms (no vibrator here)");
}

void AndroidVibrator::Init() {
  // The activity handle goes at the end of the scope, also when a call throws.
  std::unique_ptr<IAndroidBridge::Object> activity = bridge_->CurrentActivity();
  if (!activity) throw std::runtime_error("no current activity");
  m_VibratorObject = bridge_->CallObjectMethod(*activity, "getSystemService", "vibrator");
  if (!m_VibratorObject) throw std::runtime_error("getSystemService(\"vibrator\") gave nothing");
}

void AndroidVibrator::VibrateFor(std::int64_t milliseconds) {
  // Looks the service up if that has not happened yet. An exception from here passes on to the
  // caller.
  if (!m_VibratorObject) Init();
  bridge_->CallVoidMethod(*m_VibratorObject, "vibrate", milliseconds);
}

void Vibrate::SetBackend(std::unique_ptr<IVibrator> backend) {
  m_VibratorObject = std::move(backend);
  // Both flags are reset, so the new backend gets its own set-up and an earlier failure no longer
  // counts.
  initialised_ = false;
  unavailable_ = false;
}

template <typename Fn>
void Vibrate::Guarded(const char* what, Fn&& fn) {
  if (unavailable_) return;
  // Read before the call so that both handlers can name the backend.
  std::string name = m_VibratorObject ? m_VibratorObject->Name() : "none";
  try {
    fn();
    return;
  } catch (const std::exception& e) {
    engine::Log::Error("vibration (" + name + ") " + what + " failed: " + e.what() +
                       "; no vibration for the rest of this run");
  } catch (...) {
    engine::Log::Error("vibration (" + name + ") " + what +
                       " failed; no vibration for the rest of this run");
  }
  unavailable_ = true;
}

void Vibrate::Init() {
  if (!m_VibratorObject) m_VibratorObject = std::make_unique<DesktopVibrator>();
  Guarded("set-up", [] {
    m_VibratorObject->Init();
    // Reached only if Init did not throw, so a failed set-up leaves the flag false.
    initialised_ = true;
  });
}

void Vibrate::VibrateFunction(long time) {
  if (unavailable_) return;
  if (!initialised_) Init();
  // Still false here means the set-up just failed, and Guarded has already logged it.
  if (!initialised_) return;
  Guarded("request", [time] { m_VibratorObject->VibrateFor(static_cast<std::int64_t>(time)); });
}

bool Vibrate::Available() {
  // Also true before the first request: it says that nothing has failed so far, not that the
  // device can vibrate.
  return !unavailable_;
}
