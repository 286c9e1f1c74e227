/*
 * Turns requests for sheets and files under one root folder into Answer values; a missing file, a
 * bad name or a broken sheet becomes a status and a short text. Sheet tries ready-made JSON first,
 * then sends CSV text through ParseCsv and CsvToItemsJson, which hand problems back in an error
 * string. StaticFile has the request path checked segment by segment before it opens anything.
 * Files are read again on each call, so edits in the folder show at once.
 */
#include "SheetSource.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace sheets {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A missing file, a folder and an unreadable file all give nullopt, which is what lets Sheet move
// on from .json to .csv. An empty file still counts as found.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  // With the error code passed in, a failed lookup counts as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

Answer Text(int status, std::string message) {
  return Answer{status, std::move(message) + "\n", "text/plain; charset=utf-8"};
}

std::string ContentTypeFor(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) {
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined
    // behaviour.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".gif") return "image/gif";
  if (ext == ".webp") return "image/webp";
  if (ext == ".svg") return "image/svg+xml";
  if (ext == ".json") return "application/json";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace

CsvTable ParseCsv(std::string_view text) {
  CsvTable table;
  if (text.starts_with(kBom)) {
    text.remove_prefix(kBom.size());
  }

  CsvRow row;
  std::string field;
  bool lineEmpty = true;   // nothing read on this line yet: a blank line is no row
  bool fieldStart = true;  // only a quote here opens a quoted field
  int line = 1;
  size_t i = 0;
  const size_t n = text.size();

  // Pushes the field that no comma has ended, so "a,b," makes three fields, the last one empty. It
  // also runs after the main loop, so the last line needs no line break.
  auto endRow = [&] {
    if (!lineEmpty) {
      row.push_back(std::move(field));
      table.rows.push_back(std::move(row));
    }
    row.clear();
    field.clear();
    lineEmpty = true;
    fieldStart = true;
  };
  // Drops the rows read so far, so a caller gets the whole table or an error, not a part of it.
  auto fail = [&](int atLine, const std::string& what) {
    table.rows.clear();
    table.error = "line " + std::to_string(atLine) + ": " + what;
    return table;
  };

  while (i < n) {
    const char c = text[i];
    if (c == '"' && fieldStart) {
      // The line count moves on inside the quotes, so the opening line is kept to report an
      // unclosed field where it began.
      const int openedOn = line;
      lineEmpty = false;
      fieldStart = false;
      bool closed = false;
      for (++i; i < n; ++i) {
        if (text[i] == '"') {
          // A doubled quote stands for one: "a""b" reads as a"b. Without the extra step the second
          // quote would close the field.
          if (i + 1 < n && text[i + 1] == '"') {
            field.push_back('"');
            ++i;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        if (text[i] == '\n') {
          ++line;
        }
        field.push_back(text[i]);
      }
      if (!closed) {
        return fail(openedOn, "quoted field is not closed");
      }
      if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
        return fail(line, "text after a closing quote");
      }
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
      lineEmpty = false;
      fieldStart = true;
      ++i;
    } else if (c == '\r' || c == '\n') {
      endRow();
      // CRLF is one line end. Taken as two it would add no row, but error messages would count
      // each line twice.
      i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
      ++line;
    } else {
      // A quote inside an unquoted field is kept as it is, as spreadsheets read it.
      field.push_back(c);
      lineEmpty = false;
      fieldStart = false;
      ++i;
    }
  }
  endRow();
  return table;
}

Conversion CsvToItemsJson(std::string_view csv) {
  Conversion out;
  CsvTable table = ParseCsv(csv);
  if (!table.ok()) {
    out.error = table.error;
    return out;
  }
  if (table.rows.empty()) {
    out.error = "empty sheet: no header row";
    return out;
  }
  const CsvRow& header = table.rows.front();
  // Compared whole, so order, letter case and spaces must match: "key,data" is refused.
  if (header != CsvRow{"Key", "Data"} && header != CsvRow{"Key", "ImageUrl", "Url"}) {
    out.error = "header must be Key,Data or Key,ImageUrl,Url";
    return out;
  }

  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (size_t r = 1; r < table.rows.size(); ++r) {
    const CsvRow& row = table.rows[r];
    if (row.size() != header.size()) {
      // The header is row 1 and blank lines are not counted, so this can differ from the line
      // number in an editor.
      out.error = "row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                  " fields, the header has " + std::to_string(header.size());
      return out;
    }
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    for (size_t c = 0; c < header.size(); ++c) {
      item[header[c]] = row[c];
    }
    items.push_back(std::move(item));
  }
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["Items"] = std::move(items);
  // ParseCsv passes bytes on unchecked; dump is where invalid UTF-8 shows, as an exception.
  try {
    out.json = document.dump();
  } catch (const nlohmann::json::exception&) {
    out.error = "sheet is not valid UTF-8";
  }
  return out;
}

// Two dots are refused anywhere in the name, so "a..b" fails while "v1.2" passes.
bool IsSafeSheetName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> SafeRelativePath(std::string_view path) {
  if (path.empty() || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::filesystem::path result;
  size_t start = 0;
  // The <= gives a trailing slash one more round: for "a/" start becomes 2, the segment is empty
  // and the path is refused.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view segment = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (segment.empty() || segment == "." || segment == "..") {
      return std::nullopt;
    }
    // No segment holds a slash by now. That matters because appending an absolute path would
    // replace the result instead of extending it.
    result /= std::string(segment);
    if (slash == std::string_view::npos) {
      break;
    }
    start = slash + 1;
  }
  return result;
}

Answer SheetSource::Sheet(const std::optional<std::string>& sheetName) const {
  if (!sheetName || sheetName->empty()) {
    return Text(400, "missing sheetName");
  }
  if (!IsSafeSheetName(*sheetName)) {
    return Text(400, "bad sheetName");
  }
  // When both files exist the JSON wins, and its content is not parsed. main.cpp looks for exactly
  // this content type before it adds the character set and gzip.
  if (auto json = ReadFile(root_ / (*sheetName + ".json"))) {
    return Answer{200, std::move(*json), "application/json"};
  }
  if (auto csv = ReadFile(root_ / (*sheetName + ".csv"))) {
    Conversion converted = CsvToItemsJson(*csv);
    if (!converted.ok()) {
      return Text(500, *sheetName + ".csv: " + converted.error);
    }
    return Answer{200, std::move(converted.json), "application/json"};
  }
  return Text(404, "no sheet named " + *sheetName);
}

Answer SheetSource::StaticFile(std::string_view path) const {
  std::optional<std::filesystem::path> relative = SafeRelativePath(path);
  if (!relative) {
    return Text(400, "bad file path");
  }
  const std::filesystem::path full = root_ / "files" / *relative;
  if (auto content = ReadFile(full)) {
    return Answer{200, std::move(*content), ContentTypeFor(full)};
  }
  return Text(404, "no such file");
}

}  // namespace sheets
