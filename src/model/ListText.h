#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListTextGate.h"

namespace Model {

// The text as GateListText leaves it: control characters and refused characters out, blanks
// (spaces, the ideographic space, no-break space, byte-order mark) off both ends, then at most
// maxCodePoints code points of whole characters (0: no cut).
std::string TrimListText(std::string_view text, int maxCodePoints = kMaxListTextLength,
                         const engine::Fonts* fonts = nullptr);

// The lines of a text, split at "\n", "\r\n" or "\r", as they are (blank ones too).
std::vector<std::string> SplitLines(std::string_view text);

// The options a file brings: one a line (plain text) or the first field of every record (CSV,
// RFC 4180 quoting, a first record "option" is a header and skipped). Line breaks and tabs in
// a quoted field become spaces; every option goes through GateListText, as typed text does;
// blank ones are dropped. A leading byte-order mark is ignored. A CSV whose header is exactly
// "option,weight" also brings each option's weight: a whole number from 1 to 10 (blank: 1),
// anything else refuses the file.
struct ParsedOptions {
  std::vector<std::string> options;
  std::vector<int> weights;  // one per option from an "option,weight" CSV; else empty
  int cut = 0;               // options longer than the limit, cut to it at a whole character
  int dropped = 0;           // control characters and refused characters left out
  int leftOut = 0;           // lines with text of which nothing was left
  std::string error;         // empty when the text was read
};
ParsedOptions ParseOptionsText(std::string_view text, bool csv,
                               const engine::Fonts* fonts = nullptr);

// The options and their weights as an "option,weight" CSV (a weight past the end is 1).
std::string OptionsToCsv(const std::vector<std::string>& options, const std::vector<int>& weights);

// The options one a line, each ending with "\n".
std::string OptionsToText(const std::vector<std::string>& options);

}  // namespace Model
