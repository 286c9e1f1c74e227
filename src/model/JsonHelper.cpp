#include "model/JsonHelper.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "model/QuestionsClass.h"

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

namespace {

namespace od = simdjson::ondemand;

// Why the value is not well-formed JSON, reading every part of it: on-demand parsing checks
// only what is asked for, and a text is an "Items" file only when all of it is JSON.
simdjson::error_code Walk(od::value value) {
  od::json_type type;
  if (auto e = value.type().get(type)) return e;
  switch (type) {
    case od::json_type::object: {
      od::object object;
      if (auto e = value.get_object().get(object)) return e;
      for (auto field : object) {
        std::string_view key;
        if (auto e = field.unescaped_key().get(key)) return e;
        od::value inner;
        if (auto e = field.value().get(inner)) return e;
        if (auto e = Walk(inner)) return e;
      }
      return simdjson::SUCCESS;
    }
    case od::json_type::array: {
      od::array array;
      if (auto e = value.get_array().get(array)) return e;
      for (auto element : array) {
        od::value inner;
        if (auto e = element.get(inner)) return e;
        if (auto e = Walk(inner)) return e;
      }
      return simdjson::SUCCESS;
    }
    case od::json_type::string:
      return value.get_string().error();
    case od::json_type::number:
      return value.get_double().error();
    case od::json_type::boolean:
      return value.get_bool().error();
    case od::json_type::null: {
      bool null = false;
      if (auto e = value.is_null().get(null)) return e;
      return null ? simdjson::SUCCESS : simdjson::INCORRECT_TYPE;
    }
  }
  return simdjson::INCORRECT_TYPE;
}

// One row as read: each member's text, in the source when it had no escapes (the lists keep
// such options in the file's own text), else in the parser's buffer.
template <typename T>
using RowValues = std::array<std::string_view, RowMembers<T>::list.size()>;

// The string value: the text between its quotes when it has no escapes, else its decoded
// text.
simdjson::error_code StringValue(od::value& value, std::string_view& out) {
  std::string_view token = value.raw_json_token();
  std::string_view decoded;
  if (auto e = value.get_string().get(decoded)) return e;
  while (!token.empty() && token.back() != '"') token.remove_suffix(1);
  if (token.size() >= 2) {
    std::string_view inside = token.substr(1, token.size() - 2);
    if (inside.find('\\') == std::string_view::npos) {
      out = inside;
      return simdjson::SUCCESS;
    }
  }
  out = decoded;
  return simdjson::SUCCESS;
}

template <typename T>
struct ItemsReading {
  std::vector<RowValues<T>> rows;
  std::string error;
  int droppedRows = 0;
  int incompleteRows = 0;
};

// Reads an "Items" file with simdjson's On-Demand parser, with the rules of the general
// reader: members by name (the last of a name wins), a missing or null member empty, an
// entry that is not an object or has a member that is not a string dropped with a log line,
// the last "Items" member the one read. The views stay valid while parser and text live.
// With take, each row goes there as it is read instead of into the rows (and restart is
// called as an "Items" member begins): a long file needs no list of all its rows.
template <typename T>
ItemsReading<T> ReadItems(od::parser& parser, simdjson::padded_string_view text,
                          const std::function<void(const RowValues<T>&)>& take = {},
                          const std::function<void()>& restart = {}) {
  ItemsReading<T> out;
  auto fail = [&out](simdjson::error_code e) {
    out.error = simdjson::error_message(e);
    out.rows.clear();
    return std::move(out);
  };
  od::document doc;
  if (auto e = parser.iterate(text).get(doc)) return fail(e);
  od::json_type type;
  if (auto e = doc.type().get(type)) return fail(e);
  if (type != od::json_type::object) {
    // Read through, so a text that is no JSON at all says so.
    od::value whole;
    if (type == od::json_type::array) {
      if (auto e = doc.get_value().get(whole)) return fail(e);
      if (auto e = Walk(whole)) return fail(e);
    }
    out.error = "not a JSON object";
    out.rows.clear();
    return out;
  }
  od::object top;
  if (auto e = doc.get_object().get(top)) return fail(e);
  bool itemsIsArray = false;
  for (auto topField : top) {
    std::string_view key;
    if (auto e = topField.unescaped_key().get(key)) return fail(e);
    od::value value;
    if (auto e = topField.value().get(value)) return fail(e);
    od::json_type valueType;
    if (auto e = value.type().get(valueType)) return fail(e);
    if (key != "Items" || valueType != od::json_type::array) {
      if (key == "Items") itemsIsArray = false;
      if (auto e = Walk(value)) return fail(e);
      continue;
    }
    itemsIsArray = true;
    out.rows.clear();
    if (restart) restart();
    out.droppedRows = 0;
    out.incompleteRows = 0;
    od::array items;
    if (auto e = value.get_array().get(items)) return fail(e);
    size_t index = 0;
    for (auto element : items) {
      od::value entry;
      if (auto e = element.get(entry)) return fail(e);
      od::json_type entryType;
      if (auto e = entry.type().get(entryType)) return fail(e);
      std::string why;
      RowValues<T> row{};
      unsigned seen = 0;
      if (entryType != od::json_type::object) {
        if (auto e = Walk(entry)) return fail(e);
        why = "not an object";
      } else {
        od::object object;
        if (auto e = entry.get_object().get(object)) return fail(e);
        for (auto field : object) {
          std::string_view name;
          if (auto e = field.unescaped_key().get(name)) return fail(e);
          od::value member;
          if (auto e = field.value().get(member)) return fail(e);
          size_t which = RowMembers<T>::list.size();
          for (size_t i = 0; i < RowMembers<T>::list.size(); ++i)
            if (name == RowMembers<T>::list[i].first) which = i;
          if (which == RowMembers<T>::list.size()) {
            if (auto e = Walk(member)) return fail(e);
            continue;
          }
          seen |= 1u << which;
          od::json_type memberType;
          if (auto e = member.type().get(memberType)) return fail(e);
          if (memberType == od::json_type::string) {
            if (auto e = StringValue(member, row[which])) return fail(e);
            continue;
          }
          if (auto e = Walk(member)) return fail(e);
          if (memberType != od::json_type::null && why.empty())
            why = std::string("\"") + RowMembers<T>::list[which].first + "\" is not a string";
        }
      }
      if (why.empty()) {
        if (seen != (1u << RowMembers<T>::list.size()) - 1) ++out.incompleteRows;
        if (take)
          take(row);
        else
          out.rows.push_back(row);
      } else {
        ++out.droppedRows;
        engine::Log::Warning(engine::FormatArgs("Items[{0}] dropped: {1}", index, why));
      }
      ++index;
    }
  }
  // Past the top object's end there is nothing more to read.
  const char* rest = nullptr;
  if (doc.current_location().get(rest) == simdjson::SUCCESS)
    return fail(simdjson::TRAILING_CONTENT);
  if (!itemsIsArray) {
    out.error = "no \"Items\" array";
    out.rows.clear();
  }
  return out;
}

}  // namespace

template <typename T>
JsonHelper::ParseResult<T> JsonHelper::Parse(std::string_view json) {
  ParseResult<T> result;
  if (!engine::IsValidUtf8(json)) {
    result.error = "not valid UTF-8";
    return result;
  }
  const simdjson::padded_string padded(json);
  od::parser parser;
  ItemsReading<T> read = ReadItems<T>(parser, padded);
  result.error = std::move(read.error);
  result.ok = result.error.empty();
  if (!result.ok) return result;
  result.droppedRows = read.droppedRows;
  result.incompleteRows = read.incompleteRows;
  result.rows.reserve(read.rows.size());
  for (const RowValues<T>& values : read.rows) {
    T& row = result.rows.emplace_back();
    for (size_t i = 0; i < values.size(); ++i) row.*(RowMembers<T>::list[i].second) = values[i];
  }
  return result;
}

JsonHelper::ListsResult JsonHelper::ParseLists(std::string json) {
  ListsResult result;
  if (!engine::IsValidUtf8(json)) {
    result.error = "not valid UTF-8";
    return result;
  }
  // The lists keep their options in the text itself: read in place (with the parser's
  // padding made room for), never copied for the lists.
  auto text = std::make_shared<std::string>(std::move(json));
  // A file's text comes with the room already (no copy of a large bank to make it).
  static_assert(engine::kReadSlack >= simdjson::SIMDJSON_PADDING);
  text->reserve(text->size() + simdjson::SIMDJSON_PADDING);
  std::shared_ptr<const std::string> source = text;
  // The rows go into the lists as they are read.
  std::optional<QuestionsClass::RowAppender> lists;
  std::string_view previous;
  bool first = true;
  auto restart = [&] {
    lists.reset();
    result.lists = QuestionsClass();
    lists.emplace(result.lists, source);
    first = true;
  };
  auto take = [&](const RowValues<SheetRow>& values) {
    // A list's rows come together: the same name as the row before needs no lookup.
    if (!first && values[0] == previous)
      lists->AppendToLast(values[1]);
    else
      lists->Append(values[0], values[1]);
    previous = values[0];
    first = false;
  };
  {
    od::parser parser;
    ItemsReading<SheetRow> read = ReadItems<SheetRow>(
        parser, simdjson::padded_string_view(text->data(), text->size(), text->capacity()), take,
        restart);
    if (lists) lists->Finish();
    lists.reset();
    result.error = std::move(read.error);
    result.droppedRows = read.droppedRows;
    result.incompleteRows = read.incompleteRows;
  }
  result.ok = result.error.empty();
  if (!result.ok) {
    result.lists = QuestionsClass();
    result.droppedRows = result.incompleteRows = 0;
  }
  return result;
}

template <typename T>
JsonHelper::ParseResult<T> JsonHelper::ParseWithGeneralReader(std::string_view json) {
  ParseResult<T> result;
  if (!engine::IsValidUtf8(json)) {
    result.error = "not valid UTF-8";
    return result;
  }
  RowReader<T> reader(result);
  nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
  result.error = reader.Error();
  result.ok = result.error.empty();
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

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// Some byte of the eight is a quote, a backslash or a control character.
inline bool SpecialIn(std::uint64_t w) {
  const std::uint64_t quote = w ^ (kOnes * '"');
  const std::uint64_t slash = w ^ (kOnes * '\\');
  const std::uint64_t zeroQuote = (quote - kOnes) & ~quote;
  const std::uint64_t zeroSlash = (slash - kOnes) & ~slash;
  const std::uint64_t control = (w - kOnes * 0x20) & ~w;
  return ((zeroQuote | zeroSlash | control) & kHighs) != 0;
}

// The text being written, with room made ahead so bytes go in without checks one by one.
class Output {
 public:
  explicit Output(size_t reserve) { buf_.resize(reserve); }

  void Put(std::string_view s) {
    char* p = Room(s.size());
    std::memcpy(p, s.data(), s.size());
    len_ += s.size();
  }

  // A JSON string: quotes, backslashes and control characters escaped, UTF-8 kept as it is.
  // Runs of bytes that need nothing are copied whole.
  void Quoted(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    char* const start = Room(value.size() * 6 + 2);  // \u00XX is the longest escape
    char* out = start;
    *out++ = '"';
    const char* p = value.data();
    const char* const end = p + value.size();
    while (p < end) {
      const char* run = p;
      while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (SpecialIn(w)) break;
        p += 8;
      }
      while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
      std::memcpy(out, run, static_cast<size_t>(p - run));
      out += p - run;
      if (p == end) break;
      const auto c = static_cast<unsigned char>(*p++);
      *out++ = '\\';
      switch (c) {
        case '"':
          *out++ = '"';
          break;
        case '\\':
          *out++ = '\\';
          break;
        case '\b':
          *out++ = 'b';
          break;
        case '\f':
          *out++ = 'f';
          break;
        case '\n':
          *out++ = 'n';
          break;
        case '\r':
          *out++ = 'r';
          break;
        case '\t':
          *out++ = 't';
          break;
        default:
          *out++ = 'u';
          *out++ = '0';
          *out++ = '0';
          *out++ = kHex[c >> 4];
          *out++ = kHex[c & 0xF];
      }
    }
    *out++ = '"';
    len_ += static_cast<size_t>(out - start);
  }

  std::string Take() {
    buf_.resize(len_);
    return std::move(buf_);
  }

 private:
  char* Room(size_t n) {
    if (buf_.size() - len_ < n) buf_.resize(std::max(buf_.size() * 2, len_ + n));
    return buf_.data() + len_;
  }
  std::string buf_;
  size_t len_ = 0;
};

// Writes rows of N string members; each row is handed over as N values in member order.
template <size_t N>
class ItemsWriter {
 public:
  ItemsWriter(const std::array<const char*, N>& names, bool pretty, size_t reserve)
      : pretty_(pretty), out_(reserve) {
    // What goes before each value: the entry's opening or the comma, and the quoted name.
    for (size_t i = 0; i < N; ++i) {
      Output o(32);
      if (i > 0) o.Put(pretty ? ",\n            " : ",");
      o.Quoted(names[i]);
      o.Put(pretty ? ": " : ":");
      before_[i] = o.Take();
    }
    out_.Put(pretty ? "{\n    \"Items\": [" : "{\"Items\":[");
  }

  // sanitize: values that are not valid UTF-8 are written with U+FFFD for each bad byte.
  void Row(const std::array<std::string_view, N>& values, bool sanitize) {
    if (rows_++ > 0) out_.Put(",");
    out_.Put(pretty_ ? "\n        {\n            " : "{");
    for (size_t i = 0; i < N; ++i) {
      out_.Put(before_[i]);
      if (sanitize && !engine::IsValidUtf8(values[i]))
        out_.Quoted(engine::EncodeUtf8(engine::DecodeUtf8(values[i])));
      else
        out_.Quoted(values[i]);
    }
    out_.Put(pretty_ ? "\n        }" : "}");
  }

  std::string Finish() {
    if (pretty_ && rows_ > 0) out_.Put("\n    ");
    out_.Put(pretty_ ? "]\n}" : "]}");
    return out_.Take();
  }

 private:
  bool pretty_;
  size_t rows_ = 0;
  std::array<std::string, N> before_;
  Output out_;
};

template <typename T>
constexpr auto MemberNames() {
  std::array<const char*, RowMembers<T>::list.size()> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = RowMembers<T>::list[i].first;
  return names;
}

// Writes the rows visited by forEach(emit) once; the text is checked as a whole afterwards
// (its own bytes outside the values are ASCII, so it is valid UTF-8 exactly when every value
// is), and written again value by value only when some value is not.
template <size_t N, typename ForEach>
std::string WriteItems(const std::array<const char*, N>& names, bool pretty, size_t reserve,
                       const ForEach& forEach) {
  auto write = [&](bool sanitize) {
    ItemsWriter<N> writer(names, pretty, reserve);
    forEach([&](const std::array<std::string_view, N>& values) { writer.Row(values, sanitize); });
    return writer.Finish();
  };
  std::string out = write(false);
  if (engine::IsValidUtf8(out)) return out;
  engine::Log::Warning("JsonHelper.ToJson: invalid UTF-8 written as U+FFFD");
  return write(true);
}

}  // namespace

template <typename T>
std::string JsonHelper::ToJson(const std::vector<T>& rows, bool prettyPrint) {
  static constexpr auto names = MemberNames<T>();
  constexpr size_t N = names.size();
  size_t reserve = 16 + rows.size() * (prettyPrint ? 64 : 24);
  for (const T& row : rows)
    for (const auto& [name, member] : RowMembers<T>::list) reserve += (row.*member).size() + 10;
  return WriteItems(names, prettyPrint, reserve, [&](const auto& emit) {
    std::array<std::string_view, N> values;
    for (const T& row : rows) {
      for (size_t i = 0; i < N; ++i) values[i] = row.*(RowMembers<T>::list[i].second);
      emit(values);
    }
  });
}

std::string JsonHelper::ToJson(const QuestionsClass& lists) {
  static constexpr auto names = MemberNames<SheetRow>();
  size_t reserve = 16;
  for (const auto& list : lists.m_ListListOptionsView())
    for (size_t i = 0; i < list.OptionCount(); ++i)
      reserve += 24 + list.ListName().size() + list.Option(i).size() + 4;
  return WriteItems(names, false, reserve, [&](const auto& emit) {
    for (const auto& list : lists.m_ListListOptionsView())
      for (size_t i = 0; i < list.OptionCount(); ++i) emit({list.ListName(), list.Option(i)});
  });
}

template JsonHelper::ParseResult<SheetRow> JsonHelper::Parse<SheetRow>(std::string_view);
template JsonHelper::ParseResult<SheetRow> JsonHelper::ParseWithGeneralReader<SheetRow>(
    std::string_view);
template JsonHelper::ParseResult<ADSheetRow> JsonHelper::ParseWithGeneralReader<ADSheetRow>(
    std::string_view);
template JsonHelper::ParseResult<ADSheetRow> JsonHelper::Parse<ADSheetRow>(std::string_view);
template std::vector<SheetRow> JsonHelper::FromJson<SheetRow>(std::string_view);
template std::vector<ADSheetRow> JsonHelper::FromJson<ADSheetRow>(std::string_view);
template std::string JsonHelper::ToJson<SheetRow>(const std::vector<SheetRow>&, bool);
template std::string JsonHelper::ToJson<ADSheetRow>(const std::vector<ADSheetRow>&, bool);

}  // namespace Model
