#include "model/JsonHelper.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "model/QuestionsClass.h"

namespace Model {

namespace {

template <typename T>
struct RowMembers;

template <>
struct RowMembers<SheetRow> {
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
      itemsIsArray_ = false;
      return Skip();
    }
    if (depth_ == 2) {
      depth_ = 3;
      row_ = T{};
      why_.clear();
      member_ = nullptr;
      seen_ = 0;
      return true;
    }
    if (member_) Bad();  // a known member holding an object
    return Skip();
  }

  bool end_object() override {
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
    if (depth_ == 0) return Skip();  // a top-level array: not an object
    if (depth_ == 1) {
      if (!itemsNext_) return Skip();
      // The last "Items" wins, as when the member is read by name.
      itemsIsArray_ = true;
      result_.rows.clear();
      result_.droppedRows = 0;
      result_.incompleteRows = 0;
      index_ = 0;
      depth_ = 2;
      return true;
    }
    if (depth_ == 2) {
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
    if (!member_) return true;
    if (kind == Kind::String)
      row_.*member_ = std::move(*value);
    else if (kind == Kind::Other)
      Bad();
    return true;
  }

  void Bad() {
    if (why_.empty()) why_ = std::string("\"") + memberName_ + "\" is not a string";
  }

  void FinishEntry() {
    if (why_.empty()) {
      if (seen_ != (1u << RowMembers<T>::list.size()) - 1) ++result_.incompleteRows;
      result_.rows.push_back(std::move(row_));
    } else {
      ++result_.droppedRows;
      engine::Log::Warning(engine::FormatArgs("Items[{0}] dropped: {1}", index_, why_));
      why_.clear();
    }
    ++index_;
  }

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

// ---- the app's own files, read without a general JSON parser ----
// The text the writer makes is {"Items":[{"M1":"v1","M2":"v2"},...]} with nothing else in
// it. The scanner reads exactly that shape and gives up on anything else (spaces, other
// members or order, other values), which the general reader then reads as before: both give
// the same rows for every text the scanner accepts.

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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class CanonicalScanner {
 public:
  explicit CanonicalScanner(std::string_view text) : s_(text) {}

  // The literals are a few bytes long: compared in place rather than through a library call.
  [[gnu::always_inline]] bool Literal(std::string_view lit) {
    if (s_.size() - pos_ < lit.size() || !Equal(s_.data() + pos_, lit)) return false;
    pos_ += lit.size();
    return true;
  }
  bool AtEnd() const { return pos_ == s_.size(); }

  // The bytes of plain (a string value without escapes) and its closing quote, as they stand.
  [[gnu::always_inline]] bool Repeat(std::string_view plain) {
    const size_t len = plain.size();
    if (s_.size() - pos_ <= len || s_[pos_ + len] != '"' || !Equal(s_.data() + pos_, plain))
      return false;
    pos_ += len + 1;
    return true;
  }

  // The rest of a string whose opening quote is read, through its closing quote. Gives up on
  // an escaped surrogate (left to the general reader's rules) and on a raw control character.
  // The value as a view of the text, or of scratch when it has escapes to decode.
  [[gnu::always_inline]] bool String(std::string_view& view, std::string& scratch) {
    const size_t start = pos_;
    const size_t n = s_.size();
    pos_ = NextSpecial(pos_);
    if (pos_ >= n) return false;
    const auto c = static_cast<unsigned char>(s_[pos_]);
    if (c == '"') {
      view = std::string_view(s_.data() + start, pos_ - start);
      ++pos_;
      return true;
    }
    if (c != '\\') return false;  // a raw control character
    scratch.assign(s_.data() + start, pos_ - start);
    if (!Escaped(scratch)) return false;
    view = scratch;
    return true;
  }

 private:
  // p holds b's bytes; those of 8 to 16 bytes (a row's member openings, most list names)
  // compared as two words.
  [[gnu::always_inline]] static bool Equal(const char* p, std::string_view b) {
    const size_t len = b.size();
    if (len >= 8 && len <= 16) {
      std::uint64_t w[4];
      std::memcpy(&w[0], p, 8);
      std::memcpy(&w[1], b.data(), 8);
      std::memcpy(&w[2], p + len - 8, 8);
      std::memcpy(&w[3], b.data() + len - 8, 8);
      return w[0] == w[1] && w[2] == w[3];
    }
    if (len > 16) return std::memcmp(p, b.data(), len) == 0;
    for (size_t i = 0; i < len; ++i)
      if (p[i] != b[i]) return false;
    return true;
  }

  // The first quote, backslash or control character at or after from; the text's size when
  // there is none.
  [[gnu::always_inline]] size_t NextSpecial(size_t from) const {
    const char* const d = s_.data();
    const size_t n = s_.size();
    size_t i = from;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i slash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    for (; i + 16 <= n; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i hit =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, slash)),
                       _mm_cmpeq_epi8(_mm_min_epu8(v, control), v));  // v <= 0x1F
      if (const int mask = _mm_movemask_epi8(hit))
        return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
#endif
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, d + i, 8);
      if (SpecialIn(w)) break;
    }
    for (; i < n; ++i) {
      const auto c = static_cast<unsigned char>(d[i]);
      if (c == '"' || c == '\\' || c < 0x20) return i;
    }
    return n;
  }

  [[gnu::noinline]] bool Escaped(std::string& out) {
    const size_t n = s_.size();
    while (pos_ < n) {
      const auto c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) return false;
      if (c != '\\') {
        const size_t run = pos_;
        while (pos_ < n && s_[pos_] != '"' && s_[pos_] != '\\' &&
               static_cast<unsigned char>(s_[pos_]) >= 0x20)
          ++pos_;
        out.append(s_.data() + run, pos_ - run);
        continue;
      }
      if (++pos_ >= n) return false;
      const char e = s_[pos_++];
      switch (e) {
        case '"':
          out.push_back('"');
          break;
        case '\\':
          out.push_back('\\');
          break;
        case '/':
          out.push_back('/');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          if (n - pos_ < 4) return false;
          char32_t cp = 0;
          for (int k = 0; k < 4; ++k) {
            const int d = HexDigit(s_[pos_++]);
            if (d < 0) return false;
            cp = (cp << 4) | static_cast<char32_t>(d);
          }
          if (cp >= 0xD800 && cp <= 0xDFFF) return false;
          engine::AppendUtf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  std::string_view s_;
  size_t pos_ = 0;
};

// Per member: ,"Name":" (the first without its comma), the way the writer puts it.
template <typename T>
std::array<std::string, RowMembers<T>::list.size()> MemberOpenings() {
  std::array<std::string, RowMembers<T>::list.size()> out;
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = std::string(i == 0 ? "\"" : ",\"") + RowMembers<T>::list[i].first + "\":\"";
  return out;
}

// Hands each row's values, in member order, to row(values, sameFirst); false when
// the text is not the writer's shape (row may have been called for the rows before the point
// it gave up at). sameFirst: the first value is the previous row's (a list's rows come
// together, so its name is matched as bytes instead of being scanned again). A value with
// escapes is decoded into a scratch buffer the next row reuses.
template <typename T, typename RowSink>
bool ReadCanonical(std::string_view json, RowSink&& row) {
  constexpr size_t N = RowMembers<T>::list.size();
  static const auto openings = MemberOpenings<T>();
  // Between two rows the writer puts },{ and the first member's opening: matched as one.
  static const std::string firstRow = "{" + openings[0];
  static const std::string nextRow = "}," + firstRow;
  CanonicalScanner in(json);
  if (!in.Literal("{\"Items\":[")) return false;
  if (in.Literal("]")) return in.Literal("}") && in.AtEnd();
  if (!in.Literal(firstRow)) return false;
  std::array<std::string_view, N> values;
  std::array<std::string, N> scratch;
  bool rawFirst = false;  // values[0] is plain text of the file: no escapes to decode
  for (;;) {
    const bool same = rawFirst && in.Repeat(values[0]);
    if (!same) {
      if (!in.String(values[0], scratch[0])) return false;
      rawFirst = values[0].data() != scratch[0].data();
    }
    for (size_t i = 1; i < N; ++i) {
      if (!in.Literal(openings[i]) || !in.String(values[i], scratch[i])) return false;
    }
    row(values, same);
    if (!in.Literal(nextRow)) break;
  }
  return in.Literal("}]}") && in.AtEnd();
}

}  // namespace

template <typename T>
JsonHelper::ParseResult<T> JsonHelper::Parse(std::string_view json) {
  ParseResult<T> result;
  constexpr size_t N = RowMembers<T>::list.size();
  auto keep = [&result](const std::array<std::string_view, N>& values, bool) {
    T& row = result.rows.emplace_back();
    for (size_t i = 0; i < N; ++i) row.*(RowMembers<T>::list[i].second) = values[i];
  };
  if (engine::IsValidUtf8(json) && ReadCanonical<T>(json, keep)) {
    result.ok = true;
    return result;
  }
  return ParseWithGeneralReader<T>(json);
}

JsonHelper::ListsResult JsonHelper::ParseLists(std::string json) {
  ListsResult result;
  // The lists keep their options in the text itself: it is read, never copied.
  auto source = std::make_shared<const std::string>(std::move(json));
  const std::string_view text = *source;
  if (engine::IsValidUtf8(text)) {
    QuestionsClass::RowAppender lists(result.lists, source);
    auto keep = [&lists](const std::array<std::string_view, 2>& values, bool sameName) {
      if (sameName)
        lists.AppendToLast(values[1]);
      else
        lists.Append(values[0], values[1]);
    };
    if (ReadCanonical<SheetRow>(text, keep)) {
      lists.Finish();
      result.ok = true;
      return result;
    }
  }
  ParseResult<SheetRow> rows = ParseWithGeneralReader<SheetRow>(text);
  result = ListsResult{};
  result.ok = rows.ok;
  result.error = std::move(rows.error);
  result.droppedRows = rows.droppedRows;
  result.incompleteRows = rows.incompleteRows;
  if (rows.ok) result.lists = QuestionsClass(std::move(rows.rows), false);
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
  return std::move(parsed.rows);
}

namespace {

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
