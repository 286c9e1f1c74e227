#pragma once

#include <optional>
#include <string>
#include <vector>

// What one press of a share command sends: texts, an optional target app and files. Setters
// return the share for chaining; a missing value (nullopt) leaves the old one.
class Share {
 public:
  using Text = std::optional<std::string>;
  virtual ~Share() = default;
  virtual Share& SetSubject(Text subject) = 0;
  virtual Share& SetText(Text text) = 0;
  virtual Share& SetTitle(Text title) = 0;
  virtual Share& SetTarget(Text package, Text cls) = 0;
  virtual Share& AddFile(Text path, Text mime) = 0;
  // Fires the share.
  virtual void GetShare() = 0;
  virtual std::string GetText() const = 0;
};

// The fields and setters every platform's share has in common.
class ShareFields : public Share {
 public:
  Share& SetSubject(Text subject) override;
  Share& SetText(Text text) override;
  Share& SetTitle(Text title) override;
  // Only a non-empty package is taken; the class with it unless missing.
  Share& SetTarget(Text package, Text cls) override;
  // Only an existing file; otherwise MissingFile decides.
  Share& AddFile(Text path, Text mime) override;
  std::string GetText() const override { return m_sText; }

  // Something to share: a file, a subject or a text.
  bool HasContent() const;

  std::string m_sSubject, m_sText, m_sTitle, m_sTargetPackage, m_sTargetClass;
  std::vector<std::string> m_ListFiles, m_ListMimes;  // paired by position

 protected:
  virtual void MissingFile(const std::string&) {}
};
