#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

void SharedLibrary::Closer::operator()(void* handle) const {
  dlclose(handle);
}

SharedLibrary::SharedLibrary(const std::string& soname)
    // Never unloaded: a library may leave exit handlers behind (TLS libraries do).
    : handle_(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
  if (!handle_) {
    const char* why = dlerror();
    error_ = "cannot load " + soname + ": " + (why ? why : "unknown error");
  }
}

void* SharedLibrary::Address(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* address = dlsym(handle_.get(), name);
  if (!address && error_.empty()) error_ = std::string("no ") + name + " in the loaded library";
  return address;
}

}  // namespace engine
