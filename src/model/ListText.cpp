#include "model/ListText.h"

#include "engine/Utf8.h"

namespace Model {

namespace {

bool IsHeader(std::string_view field) {
  std::string word = TrimListText(field, 0);
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return word == "option";
}

// The first field of every CSV record; quoted fields may hold commas, quotes ("") and breaks.
std::optional<std::vector<std::string>> CsvFirstFields(std::string_view text, std::string& error) {
  std::vector<std::string> firsts;
  std::string field;
  bool first = true;    // still in the record's first field
  bool quoted = false;  // inside quotes
  bool wasQuoted = false;
  bool any = false;  // the record has a byte
  int line = 1;
  auto endRecord = [&] {
    if (any) firsts.push_back(field);
    field.clear();
    first = true;
    wasQuoted = false;
    any = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          if (first) field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        if (first) field += c;
      }
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRecord();
      continue;
    }
    any = true;
    if (c == ',') {
      first = false;
      continue;
    }
    if (c == '"' && first && field.empty() && !wasQuoted) {
      quoted = wasQuoted = true;
      continue;
    }
    if (first) {
      if (wasQuoted) {
        error = "line " + std::to_string(line) + ": text after a closing quote";
        return std::nullopt;
      }
      field += c;
    }
  }
  if (quoted) {
    error = "a quoted field is not closed";
    return std::nullopt;
  }
  endRecord();
  if (!firsts.empty() && IsHeader(firsts.front())) firsts.erase(firsts.begin());
  return firsts;
}

}  // namespace

std::string TrimListText(std::string_view text, int maxCodePoints, const engine::Fonts* fonts) {
  return GateListText(text, maxCodePoints, fonts).text;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

ParsedOptions ParseOptionsText(std::string_view text, bool csv, const engine::Fonts* fonts) {
  ParsedOptions out;
  if (!engine::IsValidUtf8(text)) {
    out.error = "the file is not UTF-8 text";
    return out;
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> raw;
  if (csv) {
    std::optional<std::vector<std::string>> fields = CsvFirstFields(text, out.error);
    if (!fields) return out;
    raw = std::move(*fields);
  } else {
    raw = SplitLines(text);
  }
  for (std::string& r : raw) {
    // An option is one line: a quoted CSV field's breaks and tabs become spaces.
    std::string line;
    for (size_t i = 0; i < r.size(); ++i) {
      if (r[i] == '\r' && i + 1 < r.size() && r[i + 1] == '\n') continue;
      line += r[i] == '\n' || r[i] == '\r' || r[i] == '\t' ? ' ' : r[i];
    }
    GatedText option = GateListText(line, kMaxListTextLength, fonts);
    out.dropped += option.dropped;
    if (option.cut) ++out.cut;
    if (!option.text.empty()) {
      out.options.push_back(std::move(option.text));
    } else if (option.dropped > 0) {
      ++out.leftOut;
    }
  }
  if (out.options.empty())
    out.error = out.leftOut > 0 ? "the file has no option: its " + std::to_string(out.leftOut) +
                                      " line(s) with text hold only control characters or "
                                      "characters a list does not take"
                                : "the file has no option (no line with text)";
  return out;
}

std::string OptionsToText(const std::vector<std::string>& options) {
  std::string text;
  for (const std::string& option : options) {
    text += option;
    text += '\n';
  }
  return text;
}

}  // namespace Model
