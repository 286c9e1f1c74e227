/*
 * Defines five libc calls again in front of the real ones, which are found through dlsym. A
 * wrapper hands Counted the path being changed and a lambda with the real call. Counted numbers
 * the calls whose path lies under the armed folder and acts on the chosen one. The fault and the
 * count are shared by the whole process, so ArmFault must come before the calls to be counted.
 */
#include "FileOpFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

namespace store_test {

namespace {

// One armed fault for the whole test process (a child of a fork runs one operation).
struct Armed {
  Fault fault = Fault::None;
  int at = 0;
  int calls = 0;
  std::string folder;
};

Armed& State() {
  static Armed armed;
  return armed;
}

bool Watched(const char* path) {
  const Armed& a = State();
  // Searching from position 0 can match at the start alone, so this is a prefix test on the text.
  return a.fault != Fault::None && path && std::string(path).rfind(a.folder, 0) == 0;
}

std::string PathOfFd(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  ssize_t n = ::readlink(link, target, sizeof target - 1);
  // readlink writes no terminator, so n sets the length; a failure gives an empty path.
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

template <typename F>
F Real(const char* name) {
  // RTLD_NEXT skips this binary's own definition; a plain lookup would find the wrapper again and
  // recurse.
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Runs call as the next watched call: fails it or stops after it when it is the armed one.
template <typename Call>
int Counted(const char* path, Call call) {
  if (!Watched(path)) return call();
  Armed& a = State();
  const int n = ++a.calls;
  // With at = 3, calls 1 and 2 run, the third fails without running, and later ones run again.
  if (a.fault == Fault::FailAt && n == a.at) {
    errno = EIO;
    return -1;
  }
  const int result = call();
  // _exit runs no destructors and flushes no streams, so nothing tidies up after the stop.
  if (a.fault == Fault::StopAfter && n == a.at) ::_exit(kStoppedStatus);
  return result;
}

}  // namespace

void ArmFault(Fault fault, int n, const std::string& folder) {
  State() = {fault, n, 0, folder};
}

int Calls() {
  return State().calls;
}

}  // namespace store_test

using store_test::Counted;
using store_test::Real;

extern "C" {

int rename(const char* from, const char* to) {
  static auto real = Real<int (*)(const char*, const char*)>("rename");
  return Counted(to, [&] { return real(from, to); });
}

int link(const char* from, const char* to) {
  static auto real = Real<int (*)(const char*, const char*)>("link");
  return Counted(to, [&] { return real(from, to); });
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
  return Counted(to, [&] { return real(fromDir, from, toDir, to, flags); });
}

int unlink(const char* path) {
  static auto real = Real<int (*)(const char*)>("unlink");
  return Counted(path, [&] { return real(path); });
}

int remove(const char* path) {
  static auto real = Real<int (*)(const char*)>("remove");
  return Counted(path, [&] { return real(path); });
}

int fsync(int fd) {
  static auto real = Real<int (*)(int)>("fsync");
  const std::string path = store_test::PathOfFd(fd);
  return Counted(path.c_str(), [&] { return real(fd); });
}

}  // extern "C"
