#pragma once

#include <memory>
#include <string>

namespace engine {

// A library opened at run time, so a start that never needs it does not pay for loading it
// (and everything it pulls in).
class SharedLibrary {
 public:
  // Opens `soname`; on failure the library is not open and Error() says why.
  explicit SharedLibrary(const std::string& soname);
  bool Open() const { return handle_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Looks every named function up; false (and Error() names the first missing one) when any
  // is absent, in which case none should be used.
  template <typename F>
  bool Find(F& out, const char* name) {
    out = reinterpret_cast<F>(Address(name));
    return out != nullptr;
  }

 private:
  void* Address(const char* name);
  struct Closer {
    void operator()(void* handle) const;
  };
  std::unique_ptr<void, Closer> handle_;
  std::string error_;
};

}  // namespace engine
