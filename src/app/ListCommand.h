#pragma once

#include <string>

namespace app {

// dilly --import FILE [--bank default|unlimited] and dilly --export NAME [--bank ...], with
// the app's own options (--data-dir, --assets, --log-level, ...): true when argv asks for one,
// which then ran on the data folder without a window and left its exit code in code (0 done,
// 2 refused, with the reason on stderr; 1 when the app could not start or the bank could not
// be written).
bool RunListCommand(int argc, char** argv, const std::string& exeDir, int& code);

}  // namespace app
