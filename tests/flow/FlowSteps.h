#pragma once

#include <string>

// Script steps more than one flow takes.
namespace flow_steps {

// From the middle of the screen, over a third of a second.
inline std::string Swipe(int dx, int dy = 0) {
  return "drag 360,640 " + std::to_string(dx) + " " + std::to_string(dy) + " 0.3\nwait 0.2\n";
}

// The option page's chooser scrolled to its end, where a new list is: its row is the last one
// shown (while no list waits in the recently removed section below the lists).
inline constexpr const char* kToTheEndOfTheLists =
    "drag CustomList 0 900 0.4\nwait 0.6\ndrag CustomList 0 900 0.4\nwait 0.6\n";

}  // namespace flow_steps
