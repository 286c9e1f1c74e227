// Run by the build before any layer compiles: prints every include that breaks the walls as
// "file:line: error: ..." (as a compiler would) and fails.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "layering/IncludeLayering.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: dilly_layering_check SRC_DIR [STAMP_FILE]\n");
    return 2;
  }
  std::filesystem::path src = argv[1];
  auto violations = layering::CheckTree(src);
  for (const auto& v : violations)
    std::fprintf(stderr, "%s:%d: error: #include %s: %s\n", (src / v.file).string().c_str(), v.line,
                 v.include.c_str(), v.reason.c_str());
  if (!violations.empty()) return 1;
  if (argc == 3) std::ofstream(argv[2]) << "ok\n";
  return 0;
}
