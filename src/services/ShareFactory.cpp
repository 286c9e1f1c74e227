/*
 * Picks the share class at compile time. Each call makes a new share owned by the caller; only the
 * desktop one receives the clipboard and toast.
 */
#include "services/ShareFactory.h"

#include "services/AndroidShare.h"
#include "services/EditorShare.h"
#include "services/IosShare.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

std::unique_ptr<Share> ShareFactory::ShareType() const {
#if defined(__ANDROID__)
  return std::make_unique<AndroidShare>();
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return std::make_unique<IosShare>();
#else
  return std::make_unique<EditorShare>(clipboard_, toast_);
#endif
}
