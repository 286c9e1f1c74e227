#pragma once

namespace engine {

// True when some network interface other than loopback is up and has a routable address.
// It says nothing about whether the internet is reachable through it.
bool HasLocalNetwork();

}  // namespace engine
