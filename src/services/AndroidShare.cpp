/*
 * Forwards the collected share fields to the Android plug-in and asks it whether a target exists
 * or matches a pattern. Without a plug-in, sharing logs an error and the lookups answer false.
 */
#include "services/AndroidShare.h"

#include "engine/Log.h"

std::shared_ptr<IAndroidSharePlugin>& AndroidShare::Plugin() {
  static std::shared_ptr<IAndroidSharePlugin> plugin;
  return plugin;
}

void AndroidShare::GetShare() {
  // A target or title alone is not enough to share.
  if (m_ListFiles.empty() && m_sSubject.empty() && m_sText.empty()) return;
  if (!Plugin()) {
    engine::Log::Error("no Android share plug-in; nothing shared");
    return;
  }
  Plugin()->Share(m_sTargetPackage, m_sTargetClass, m_ListFiles, m_ListMimes, m_sSubject, m_sText,
                  m_sTitle);
}

bool AndroidShare::TargetExists(const Text& package, const Text& cls) {
  if (!package || package->empty() || !Plugin()) return false;
  return Plugin()->TargetExists(*package, cls.value_or(""));
}

// Both outputs are emptied first, so a failure leaves no older target behind: "a>b" gives a and b,
// while ">b" and "a>" fail.
bool AndroidShare::SplitTarget(const std::string& answer, Text& package, Text& cls) {
  package.reset();
  cls.reset();
  size_t at = answer.find('>');
  if (answer.empty() || at == std::string::npos || at == 0 || at + 1 >= answer.size()) return false;
  package = answer.substr(0, at);
  cls = answer.substr(at + 1);
  return true;
}

bool AndroidShare::FindTarget(Text& package, Text& cls, const Text& packagePattern,
                              const Text& classPattern) {
  package.reset();
  cls.reset();
  if (!packagePattern || packagePattern->empty() || !Plugin()) return false;
  // An empty answer, meaning no match, fails in SplitTarget.
  return SplitTarget(Plugin()->FindMatchingTarget(*packagePattern, classPattern.value_or("")),
                     package, cls);
}
