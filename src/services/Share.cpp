/*
 * Holds the fields of a share and the checks on what may enter them. A title or a target alone
 * does not count as content.
 */
#include "services/Share.h"

#include <filesystem>
#include <system_error>

Share& ShareFields::SetSubject(Text subject) {
  if (subject) m_sSubject = std::move(*subject);
  return *this;
}

Share& ShareFields::SetText(Text text) {
  if (text) m_sText = std::move(*text);
  return *this;
}

Share& ShareFields::SetTitle(Text title) {
  if (title) m_sTitle = std::move(*title);
  return *this;
}

Share& ShareFields::SetTarget(Text package, Text cls) {
  // Without a package the class is dropped too, so an old target stays whole.
  if (!package || package->empty()) return *this;
  m_sTargetPackage = std::move(*package);
  if (cls) m_sTargetClass = std::move(*cls);
  return *this;
}

Share& ShareFields::AddFile(Text path, Text mime) {
  std::error_code ec;
  // The error_code overload makes a failed lookup count as a missing file instead of throwing.
  if (path && !path->empty() && std::filesystem::exists(*path, ec)) {
    m_ListFiles.push_back(*path);
    // A missing type is stored as "" to keep both lists the same length.
    m_ListMimes.push_back(mime.value_or(""));
  } else {
    MissingFile(path.value_or(""));
  }
  return *this;
}

bool ShareFields::HasContent() const {
  return !m_ListFiles.empty() || !m_sSubject.empty() || !m_sText.empty();
}
