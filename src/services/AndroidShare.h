#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/Share.h"

// The Android share plug-in's static methods, reached through the Android build's bridge.
class IAndroidSharePlugin {
 public:
  virtual ~IAndroidSharePlugin() = default;
  virtual void Share(const std::string& package, const std::string& cls,
                     const std::vector<std::string>& files, const std::vector<std::string>& mimes,
                     const std::string& subject, const std::string& text,
                     const std::string& title) = 0;
  virtual bool TargetExists(const std::string& package, const std::string& cls) = 0;
  // "package>class", or empty when nothing matches.
  virtual std::string FindMatchingTarget(const std::string& packagePattern,
                                         const std::string& classPattern) = 0;
};

// Hands the share to the Android share plug-in.
class AndroidShare : public ShareFields {
 public:
  void GetShare() override;
  static bool TargetExists(const Text& package, const Text& cls);
  static bool FindTarget(Text& package, Text& cls, const Text& packagePattern,
                         const Text& classPattern);
  // Splits "package>class" at its first '>', which must stand after the first and before the
  // last character.
  static bool SplitTarget(const std::string& answer, Text& package, Text& cls);

  // The plug-in (with the current activity), set once by the Android build for the whole run.
  static std::shared_ptr<IAndroidSharePlugin>& Plugin();
};
