/*
 * Fetches named sheets over HTTP and passes each acceptable answer to a callback.
 * DownLoadSheetFile starts one routine a name; when its request ends, the answer is checked, then
 * delivered or logged as a warning, and counted. The count decides when the component switches
 * itself off, if the caller asked for that.
 */
#include "model/DownLoadSheetToJson.h"

#include <memory>

#include "core/EnumFactory.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "model/JsonHelper.h"

DownLoadSheetToJson* DownLoadSheetToJson::AddComponent_DownLoadSheetToJson(engine::Node& node) {
  return node.AddComponent<DownLoadSheetToJson>();
}

namespace {

template <typename Row>
std::string CheckRows(const std::string& body) {
  // An empty result means the body is acceptable; otherwise it is the reason for refusing it. One
  // bad row refuses the whole sheet.
  auto parsed = Model::JsonHelper::Parse<Row>(body);
  if (!parsed.ok) return "not an \"Items\" sheet (" + parsed.error + ")";
  // Incomplete rows are counted as still being in parsed.rows, dropped ones as not. With 2
  // dropped, 1 incomplete and 9 in parsed.rows, the message says 3 of 11.
  const int bad = parsed.droppedRows + parsed.incompleteRows;
  if (bad > 0)
    return std::to_string(bad) + " of " +
           std::to_string(parsed.droppedRows + static_cast<int>(parsed.rows.size())) +
           " rows are not rows of this sheet; the stored file is kept";
  if (parsed.rows.empty()) return "no rows; the stored file is kept";
  return {};
}

}  // namespace

std::string DownLoadSheetToJson::GetSheetAddress(const std::string& sheetName) const {
  // Both values are escaped, so an & or = inside them cannot be taken for part of the query.
  // m_sScriptUrl goes in as it is and must not carry a query of its own.
  return m_sScriptUrl + "?sheetUrl=" + engine::EscapeUrlValue(m_sSheetUrl) +
         "&sheetName=" + engine::EscapeUrlValue(sheetName);
}

std::string DownLoadSheetToJson::CheckAnswer(const std::string& sheetName,
                                             const std::string& body) {
  return sheetName == ESheetNameFactory::AD ? CheckRows<ADSheetRow>(body)
                                            : CheckRows<SheetRow>(body);
}

void DownLoadSheetToJson::DownLoadSheetFile(const std::vector<std::string>& _ListSheetNames,
                                            DGetJsonResult _DGetJsonResult, bool _bDestroy) {
  m_iDownLoadCount = 0;
  finished_ = false;
  // On this and the next two early returns no routine starts, the callback is not called and the
  // component stays enabled.
  if (_ListSheetNames.empty()) return;
  if (m_sScriptUrl.empty()) {
    engine::Log::Info("Sheet download off: no sheet endpoint (\"sheetEndpoint\") is set");
    return;
  }
  if (!GetWorld().GetService<engine::Http>()) {
    engine::Log::Error("DownLoadSheetToJson: no HTTP service; no sheet is downloaded");
    return;
  }
  // The count starts at 0 and only rises, so -1 is not reached and the component stays on. With
  // _bDestroy and three names the target is 3; a repeated name is fetched and counted again.
  const int finishCount = _bDestroy ? static_cast<int>(_ListSheetNames.size()) : -1;
  for (const std::string& name : _ListSheetNames) StartOne(name, _DGetJsonResult, finishCount);
}

void DownLoadSheetToJson::StartOne(const std::string& sheetName, const DGetJsonResult& callback,
                                   int finishCount) {
  const std::string address = GetSheetAddress(sheetName);
  // A shared holder for a request that does not exist yet: the routine's first step fills it and
  // the end step reads it.
  auto request = std::make_shared<std::shared_ptr<engine::HttpRequest>>();
  std::weak_ptr<Component> weak = weak_from_this();
  // Copied so that the first step needs nothing from the component.
  const size_t maxBytes = maxBytes_;
  engine::StartRoutine(GetNode(),
                       {[request, address, maxBytes](engine::RoutineContext& context) {
                          // The routine belongs to this component's node, so the service is looked
                          // up here and the request waited on without a callback into a component
                          // that could be gone.
                          engine::Http* http = context.GetWorld().GetService<engine::Http>();
                          *request = http ? http->Get(address, {}, maxBytes) : nullptr;
                          return engine::Wait::Request(*request);
                        },
                        [weak, request, address, sheetName, callback, finishCount] {
                          auto self = std::static_pointer_cast<DownLoadSheetToJson>(weak.lock());
                          // If the component is gone, the answer is dropped without a callback or
                          // a log line.
                          if (!self) return;
                          // Keeps what follows the last slash for the log. Without a slash, rfind
                          // gives npos, and npos + 1 wraps to 0, so the whole address is kept.
                          const std::string tail = address.substr(address.rfind('/') + 1);
                          std::string why;
                          if (!*request) {
                            why = "no HTTP service";
                          } else {
                            const engine::HttpResult& result = (*request)->Result();
                            if (!result.networkOk())
                              why = result.error;
                            else if (result.status < 200 || result.status >= 300)
                              why = "HTTP status " + std::to_string(result.status);
                            else
                              why = CheckAnswer(sheetName, result.body);
                            // Only an answer that passed each check reaches the callback; a
                            // failure is just logged.
                            if (why.empty() && callback) callback(sheetName, result.body);
                          }
                          if (!why.empty()) engine::Log::Warning(tail + ": Error: " + why);
                          // Comes after the last use of result, which refers into the request.
                          request->reset();
                          // Failed sheets count too, so one failure does not keep the downloader
                          // from finishing.
                          self->OneFinished(finishCount);
                        }});
}

void DownLoadSheetToJson::OneFinished(int finishCount) {
  ++m_iDownLoadCount;
  if (m_iDownLoadCount != finishCount) return;
  // Components cannot be taken off a node here; a finished downloader just stops.
  finished_ = true;
  SetEnabled(false);
  engine::Log::Info("Destroy this Finished");
}
