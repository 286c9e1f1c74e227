/*
 * Converts between "Items" JSON text and vectors of rows. Parse checks the encoding, then lets the
 * JSON parser send its events to a RowReader, which fills the ParseResult directly; FromJson adds
 * logging and returns only the rows. ToJson writes the text by hand. Reading and writing share the
 * RowMembers tables, so a further row type needs a table there and its own instantiations at the
 * end.
 */
#include "model/JsonHelper.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace Model {

namespace {

// Left undefined, so using a row type without a member table fails to compile.
template <typename T>
struct RowMembers;

template <>
struct RowMembers<SheetRow> {
  // The order matters twice: ToJson writes members in it, and Member gives each entry a bit by
  // position, here 1 for Key and 2 for Data.
  static constexpr std::array<std::pair<const char*, std::string SheetRow::*>, 2> list{{
      {"Key", &SheetRow::Key},
      {"Data", &SheetRow::Data},
  }};
};

template <>
struct RowMembers<ADSheetRow> {
  static constexpr std::array<std::pair<const char*, std::string ADSheetRow::*>, 3> list{{
      {"Key", &ADSheetRow::Key},
      {"ImageUrl", &ADSheetRow::ImageUrl},
      {"Url", &ADSheetRow::Url},
  }};
};

// Reads the rows straight from the parser's events: a bank of 100,000 options never becomes
// a document tree. Depths: 1 the top object, 2 the "Items" array, 3 one entry.
template <typename T>
class RowReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Keeps a reference, so the result must outlive the reader. Rows are added while parsing and may
  // be there even when the text later proves bad.
  explicit RowReader(JsonHelper::ParseResult<T>& result) : result_(result) {}

  bool null() override { return Scalar(Kind::Null, nullptr); }
  bool boolean(bool) override { return Scalar(Kind::Other, nullptr); }
  bool number_integer(number_integer_t) override { return Scalar(Kind::Other, nullptr); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(Kind::Other, nullptr); }
  bool number_float(number_float_t, const string_t&) override {
    return Scalar(Kind::Other, nullptr);
  }
  bool string(string_t& value) override { return Scalar(Kind::String, &value); }
  bool binary(binary_t&) override { return Scalar(Kind::Other, nullptr); }

  bool key(string_t& name) override {
    if (skip_ == 0 && depth_ == 1) itemsNext_ = name == "Items";
    if (skip_ == 0 && depth_ == 3) {
      member_ = Member(name);
      // The bit records that the name was present, whatever its value. {"Key":null,"Data":"x"}
      // therefore counts as complete, with an empty Key.
      if (member_) seen_ |= memberBit_;
    }
    return true;
  }

  bool start_object(std::size_t) override {
    if (skip_ > 0 || (depth_ == 1 && !itemsNext_)) return Skip();
    if (depth_ == 0) {
      depth_ = 1;
      sawObject_ = true;
      return true;
    }
    if (depth_ == 1) {  // "Items" holding an object
      // This also overrules an earlier "Items" array in the same object: Error() then refuses the
      // text.
      itemsIsArray_ = false;
      return Skip();
    }
    if (depth_ == 2) {
      depth_ = 3;
      // The previous row was moved away or abandoned half filled, so each entry starts from a
      // fresh one.
      row_ = T{};
      why_.clear();
      member_ = nullptr;
      seen_ = 0;
      return true;
    }
    // The entry is only marked here. Parsing goes on to its closing brace, where FinishEntry drops
    // it.
    if (member_) Bad();  // a known member holding an object
    return Skip();
  }

  bool end_object() override {
    // Closing a skipped container must not change depth_, which counts only the containers being
    // read.
    if (skip_ > 0) return Unskip();
    if (depth_ == 3) {
      FinishEntry();
      depth_ = 2;
    } else {
      depth_ = 0;
    }
    return true;
  }

  bool start_array(std::size_t) override {
    if (skip_ > 0) return Skip();
    // sawObject_ stays false, so Error() reports "not a JSON object" once the array has been
    // passed over.
    if (depth_ == 0) return Skip();  // a top-level array: not an object
    if (depth_ == 1) {
      if (!itemsNext_) return Skip();
      // The last "Items" wins, as when the member is read by name.
      itemsIsArray_ = true;
      // Rows and counts of an earlier "Items" array are discarded, and numbering restarts at 0.
      result_.rows.clear();
      result_.droppedRows = 0;
      result_.incompleteRows = 0;
      index_ = 0;
      depth_ = 2;
      return true;
    }
    if (depth_ == 2) {
      // An array standing where a row should be is counted and logged at once, then its contents
      // are skipped.
      why_ = "not an object";
      FinishEntry();
      return Skip();
    }
    if (member_) Bad();
    return Skip();
  }

  bool end_array() override {
    if (skip_ > 0) return Unskip();
    depth_ = 1;
    return true;
  }

  // Returning false stops the parser; the message kept here is what makes Parse fail.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_ = e.what();
    return false;
  }

  // Why the text is not an "Items" file; empty when it is.
  std::string Error() const {
    if (!error_.empty()) return error_;
    if (!sawObject_) return "not a JSON object";
    if (!itemsIsArray_) return "no \"Items\" array";
    return {};
  }

 private:
  enum class Kind { Null, String, Other };

  // Finds the member by exact name and also sets memberName_ and memberBit_ for the caller. For an
  // unknown name it returns null and leaves memberBit_ stale, so the bit may be used only after
  // checking the result.
  std::string T::*Member(const std::string& name) {
    memberName_ = nullptr;
    unsigned bit = 1;
    for (const auto& [n, m] : RowMembers<T>::list) {
      if (name == n) {
        memberName_ = n;
        memberBit_ = bit;
        return m;
      }
      bit <<= 1;
    }
    return nullptr;
  }

  bool Scalar(Kind kind, string_t* value) {
    if (skip_ > 0) return true;
    if (depth_ == 0) return true;  // a top-level scalar: not an object
    if (depth_ == 1) {
      if (itemsNext_) itemsIsArray_ = false;
      return true;
    }
    if (depth_ == 2) {
      why_ = "not an object";
      FinishEntry();
      return true;
    }
    // Values of unknown members are ignored and do not spoil the row.
    if (!member_) return true;
    // The parser allows its string to be moved from, which saves a copy per value. Null matches
    // neither branch, so the member keeps what it had, normally the empty string.
    if (kind == Kind::String)
      row_.*member_ = std::move(*value);
    else if (kind == Kind::Other)
      Bad();
    return true;
  }

  void Bad() {
    // Needs a known current member, because memberName_ is null otherwise. The first reason is
    // kept, and a later good value for the same name does not rescue the entry.
    if (why_.empty()) why_ = std::string("\"") + memberName_ + "\" is not a string";
  }

  void FinishEntry() {
    if (why_.empty()) {
      // With two members the full mask is (1 << 2) - 1 = 3. An entry with only Key has seen_ 1, so
      // it is kept but counted as incomplete.
      if (seen_ != (1u << RowMembers<T>::list.size()) - 1) ++result_.incompleteRows;
      result_.rows.push_back(std::move(row_));
    } else {
      ++result_.droppedRows;
      engine::Log::Warning(engine::FormatArgs("Items[{0}] dropped: {1}", index_, why_));
      why_.clear();
    }
    // Dropped entries advance the index too, so the logged number is the zero-based position in
    // the array.
    ++index_;
  }

  // Counts nesting inside an ignored value while depth_ stands still. For "Data":{"a":[1]} skip_
  // goes 1, 2, 1, 0, and reading resumes in the same entry.
  bool Skip() {
    ++skip_;
    return true;
  }
  bool Unskip() {
    --skip_;
    return true;
  }

  JsonHelper::ParseResult<T>& result_;
  int depth_ = 0;
  int skip_ = 0;  // depth inside a value that is not read
  bool sawObject_ = false;
  bool itemsNext_ = false;
  bool itemsIsArray_ = false;
  size_t index_ = 0;
  T row_;
  std::string T::*member_ = nullptr;
  const char* memberName_ = nullptr;
  unsigned memberBit_ = 0;
  unsigned seen_ = 0;  // one bit for each member of T the entry has
  std::string why_;
  std::string error_;
};

}  // namespace

template <typename T>
JsonHelper::ParseResult<T> JsonHelper::Parse(std::string_view json) {
  ParseResult<T> result;
  if (!engine::IsValidUtf8(json)) {
    result.error = "not valid UTF-8";
    return result;
  }
  RowReader<T> reader(result);
  // The returned flag is not needed, as a syntax error reaches reader.Error() through parse_error.
  nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
  result.error = reader.Error();
  result.ok = result.error.empty();
  // All or nothing: rows read before a syntax error near the end are thrown away, so a cut-off
  // file never passes for a shorter one.
  if (!result.ok) {
    result.rows.clear();
    result.droppedRows = 0;
    result.incompleteRows = 0;
  }
  return result;
}

template <typename T>
std::vector<T> JsonHelper::FromJson(std::string_view json) {
  ParseResult<T> parsed = Parse<T>(json);
  if (!parsed.ok) {
    engine::Log::Error("JsonHelper.FromJson: " + parsed.error);
    return {};
  }
  // parsed.rows is a member, not a local variable, so without the move the whole vector would be
  // copied.
  return std::move(parsed.rows);
}

namespace {

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 kept as it is.
void AppendQuoted(std::string& out, std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

}  // namespace

// One row in compact form gives {"Items":[{"Key":"a","Data":"b"}]}. The pretty form differs only
// in whitespace, so Parse reads both alike.
template <typename T>
std::string JsonHelper::ToJson(const std::vector<T>& rows, bool prettyPrint) {
  const char* itemsOpen = prettyPrint ? "{\n    \"Items\": [" : "{\"Items\":[";
  const char* entryOpen = prettyPrint ? "\n        {\n            " : "{";
  const char* between = prettyPrint ? ",\n            " : ",";
  const char* colon = prettyPrint ? ": " : ":";
  const char* entryClose = prettyPrint ? "\n        }" : "}";
  std::string out = itemsOpen;
  bool invalid = false;
  bool first = true;
  for (const T& row : rows) {
    if (!first) out.push_back(',');
    first = false;
    out += entryOpen;
    bool firstMember = true;
    for (const auto& [name, member] : RowMembers<T>::list) {
      if (!firstMember) out += between;
      firstMember = false;
      AppendQuoted(out, name);
      out += colon;
      const std::string& value = row.*member;
      // Parse refuses a whole text for one invalid byte, so a bad value is repaired here instead
      // of making every row unreadable.
      if (engine::IsValidUtf8(value)) {
        AppendQuoted(out, value);
      } else {
        invalid = true;
        AppendQuoted(out, engine::EncodeUtf8(engine::DecodeUtf8(value)));
      }
    }
    out += entryClose;
  }
  // Skipped for no rows, so an empty pretty file shows "Items": [] on one line.
  if (prettyPrint && !rows.empty()) out += "\n    ";
  out += prettyPrint ? "]\n}" : "]}";
  if (invalid) engine::Log::Warning("JsonHelper.ToJson: invalid UTF-8 written as U+FFFD");
  return out;
}

// The template bodies are visible only here, so other source files can link only to the types
// instantiated below.
template JsonHelper::ParseResult<SheetRow> JsonHelper::Parse<SheetRow>(std::string_view);
template JsonHelper::ParseResult<ADSheetRow> JsonHelper::Parse<ADSheetRow>(std::string_view);
template std::vector<SheetRow> JsonHelper::FromJson<SheetRow>(std::string_view);
template std::vector<ADSheetRow> JsonHelper::FromJson<ADSheetRow>(std::string_view);
template std::string JsonHelper::ToJson<SheetRow>(const std::vector<SheetRow>&, bool);
template std::string JsonHelper::ToJson<ADSheetRow>(const std::vector<ADSheetRow>&, bool);

}  // namespace Model
