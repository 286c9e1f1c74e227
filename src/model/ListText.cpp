/*
 * Reads list options from plain text or CSV and writes them back. ParseOptionsText takes raw lines
 * from SplitLines or first fields from CsvRecords, then puts each through GateListText. Weights
 * are gathered beside the raw entries and passed on only with options that survive the gate. An
 * encoding, quoting or weight error stops the reading with out.error set, and OptionsToCsv writes
 * the two-column form from which the weights can be read again.
 */
#include "model/ListText.h"

#include "engine/Utf8.h"
#include "model/ListSettings.h"

namespace Model {

namespace {

// The word must be given in lower case; the field is trimmed and its ASCII capitals lowered, so "
// Option " matches "option".
bool IsWord(std::string_view field, std::string_view word) {
  std::string text = TrimListText(field, 0);
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text == word;
}

// A CSV record's first field and the rest of it, unquoted only as far as the first field.
struct CsvRecord {
  std::string first;
  std::string rest;   // the bytes after the first comma
  bool more = false;  // the record has a second field
  int line = 1;
};

// Every CSV record; quoted first fields may hold commas, quotes ("") and breaks.
std::optional<std::vector<CsvRecord>> CsvRecords(std::string_view text, std::string& error) {
  std::vector<CsvRecord> records;
  std::string field;
  std::string rest;
  bool first = true;    // still in the record's first field
  bool quoted = false;  // inside quotes
  bool wasQuoted = false;
  bool any = false;  // the record has a byte
  int line = 1;
  int start = 1;
  // A line without a byte gives no record, yet start still moves on, so a later error names the
  // line its record began on.
  auto endRecord = [&] {
    if (any) records.push_back({field, rest, !first, start});
    field.clear();
    rest.clear();
    first = true;
    wasQuoted = false;
    any = false;
    start = line;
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
      if (!first) rest += c;
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRecord();
      continue;
    }
    any = true;
    if (c == ',' && first) {
      first = false;
      continue;
    }
    if (!first) {
      rest += c;
      // Past the first comma, quotes are followed only so that a line break inside them does not
      // end the record.
      if (c == '"') quoted = !quoted;
      continue;
    }
    // A quote opens a field only as its first character: 5" pipe keeps its quote as text.
    if (c == '"' && first && field.empty() && !wasQuoted) {
      quoted = wasQuoted = true;
      continue;
    }
    if (first) {
      // After the closing quote only a comma or a line break may follow, so "a"b refuses the file.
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
  // Takes in a last record without a line break; after a break any is false and nothing is added.
  endRecord();
  return records;
}

// A weight column's field: a whole number from 1 to 10 (blank: 1); none otherwise.
std::optional<int> WeightField(std::string_view field) {
  std::string text = TrimListText(field, 0);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = TrimListText(text.substr(1, text.size() - 2), 0);
  if (text.empty()) return ListSetting::kMinWeight;
  // "10" is the longest weight, so longer text is refused before the sum could overflow; "05"
  // passes as 5.
  if (text.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < ListSetting::kMinWeight || n > ListSetting::kMaxWeight) return std::nullopt;
  return n;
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
    // "\r\n" is one break: "a\r\nb" gives two lines, without a blank one between.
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
  // Left in place, the mark could stand before an opening quote, which would then be read as text.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> raw;
  std::vector<int> weights;
  if (csv) {
    std::optional<std::vector<CsvRecord>> records = CsvRecords(text, out.error);
    if (!records) return out;
    // Only a header of exactly these two columns brings weights; any other CSV is read by its
    // first column as always.
    bool weighted = false;
    if (!records->empty() && IsWord(records->front().first, "option")) {
      const CsvRecord& header = records->front();
      // "option,weight,note" leaves "weight,note" as the rest, so it is no weight header; its
      // first record is still dropped.
      weighted = header.more && IsWord(header.rest, "weight");
      records->erase(records->begin());
    }
    for (const CsvRecord& r : *records) {
      raw.push_back(r.first);
      if (!weighted) continue;
      // A record with no second field counts as a blank weight, 1.
      std::optional<int> weight = WeightField(r.more ? r.rest : std::string());
      if (!weight) {
        out.error = "line " + std::to_string(r.line) + ": the weight \"" +
                    TrimListText(r.rest, 12) + "\" is not a whole number from 1 to 10";
        return out;
      }
      weights.push_back(*weight);
    }
  } else {
    raw = SplitLines(text);
  }
  for (size_t k = 0; k < raw.size(); ++k) {
    std::string& r = raw[k];
    // An option is one line: a quoted CSV field's breaks and tabs become spaces.
    std::string line;
    for (size_t i = 0; i < r.size(); ++i) {
      // The "\n" that follows gives the one space for the pair.
      if (r[i] == '\r' && i + 1 < r.size() && r[i + 1] == '\n') continue;
      line += r[i] == '\n' || r[i] == '\r' || r[i] == '\t' ? ' ' : r[i];
    }
    GatedText option = GateListText(line, kMaxListTextLength, fonts);
    out.dropped += option.dropped;
    if (option.cut) ++out.cut;
    if (!option.text.empty()) {
      out.options.push_back(std::move(option.text));
      // An option left out takes its weight along.
      if (k < weights.size()) out.weights.push_back(weights[k]);
    } else if (option.dropped > 0) {
      // Blank lines are not counted, only a line that lost characters and was left empty.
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

// Quoting lets a reader take the option as one field: say "hi" with weight 3 becomes "say
// ""hi""",3.
std::string OptionsToCsv(const std::vector<std::string>& options, const std::vector<int>& weights) {
  std::string text = "option,weight\n";
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string& o = options[i];
    // Quoted where a reader would otherwise split or trim it.
    const bool quote = o.find_first_of(",\"\r\n") != std::string::npos || o.empty() ||
                       o.front() == ' ' || o.back() == ' ';
    if (quote) {
      text += '"';
      for (char c : o) text += c == '"' ? std::string("\"\"") : std::string(1, c);
      text += '"';
    } else {
      text += o;
    }
    text += ',' + std::to_string(i < weights.size() ? weights[i] : 1) + '\n';
  }
  return text;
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
