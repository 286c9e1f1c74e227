/*
 * Walks the system's interface list and stops at the first running, non-loopback entry with a
 * routable address. Failing to get the list counts as having no network.
 */
#include "engine/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

namespace engine {

namespace {

// Frees the whole list on each return path, including the early one.
struct IfaddrsDeleter {
  void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

// Link-local addresses come up on a cable or radio with no network behind it.
bool IsRoutable(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    // In host byte order the top 16 bits are the first two octets: 169 is 0xA9 and 254 is 0xFE.
    const uint32_t host = ntohl(v4->sin_addr.s_addr);
    return (host >> 16) != 0xA9FE;  // 169.254.0.0/16
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
  }
  // Other families, such as link-layer entries, carry no IP address.
  return false;
}

}  // namespace

bool HasLocalNetwork() {
  ifaddrs* raw = nullptr;
  if (getifaddrs(&raw) != 0) {
    return false;
  }
  std::unique_ptr<ifaddrs, IfaddrsDeleter> list(raw);
  for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // An entry may have no address, so this null test must come before IsRoutable reads the
    // family.
    if (entry->ifa_addr == nullptr || (flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 ||
        (flags & IFF_LOOPBACK) != 0) {
      continue;
    }
    if (IsRoutable(entry->ifa_addr)) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
