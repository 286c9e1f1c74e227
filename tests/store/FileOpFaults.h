#pragma once

// The calls that change files (rename, link, unlink, remove, fsync) of this test program are
// its own: each goes through Counted(), which stops the process right after the n-th call on a
// path under the watched folder, or makes that call fail without doing it. The test binary
// exports these symbols, so the app's code and the C++ library reach them instead of libc's.

#include <string>

namespace store_test {

enum class Fault { None, StopAfter, FailAt };

// Arms the fault at the n-th (from 1) changing call under folder; Calls() counts them.
void ArmFault(Fault fault, int n, const std::string& folder);
int Calls();

// The exit status of a process stopped by StopAfter.
inline constexpr int kStoppedStatus = 77;

}  // namespace store_test
