#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"

// Downloads sheets through the sheet-to-JSON endpoint, all at once, each in a waiting routine
// on its node. Uses the world's engine::Http service.
class DownLoadSheetToJson : public engine::Component {
 public:
  using DGetJsonResult = std::function<void(const std::string& sheetName, const std::string& json)>;

  static DownLoadSheetToJson* AddComponent_DownLoadSheetToJson(engine::Node& node);

  void SetScriptUrl(std::string url) { m_sScriptUrl = std::move(url); }
  void SetSheetUrl(std::string url) { m_sSheetUrl = std::move(url); }
  void SetMaxBytes(size_t bytes) { maxBytes_ = bytes; }
  const std::string& ScriptUrl() const { return m_sScriptUrl; }
  const std::string& SheetUrl() const { return m_sSheetUrl; }

  // Requests every sheet; the callback gets each answer that is an "Items" file of its sheet.
  // A network error, an HTTP error status or any other answer is logged as
  // "<address after its last '/'>: Error: <why>" and the callback is not called. With
  // _bDestroy the downloader switches itself off once all of them have finished.
  void DownLoadSheetFile(const std::vector<std::string>& _ListSheetNames,
                         DGetJsonResult _DGetJsonResult, bool _bDestroy);

  // endpoint + "?sheetUrl=" + spreadsheet + "&sheetName=" + name, each value escaped.
  std::string GetSheetAddress(const std::string& sheetName) const;
  // Why the answer is not a file of the sheet's row type; empty when it is. An empty answer or
  // one with any row that is not a whole row of that type is refused.
  static std::string CheckAnswer(const std::string& sheetName, const std::string& body);

  int DownLoadCount() const { return m_iDownLoadCount; }
  bool Finished() const { return finished_; }

 private:
  void StartOne(const std::string& sheetName, const DGetJsonResult& callback, int finishCount);
  void OneFinished(int finishCount);

  std::string m_sScriptUrl;
  std::string m_sSheetUrl;
  size_t maxBytes_ = 0;  // 0: the HTTP service's default cap
  int m_iDownLoadCount = 0;
  bool finished_ = false;
};
