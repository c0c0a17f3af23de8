#include "platform/damaged_file.h"

#include <fmt/core.h>

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

// Where SQLite keeps what is not yet in the file, by the way it writes.
constexpr const char* kCompanions[] = {"-wal", "-journal"};

bool HoldsSomething(const fs::path& file) {
  std::error_code unknown;
  return fs::is_regular_file(file, unknown) && fs::file_size(file, unknown) > 0 && !unknown;
}

}  // namespace

fs::path AsideName(const fs::path& file, int number) {
  return fmt::format("{}.damaged-{}", file.string(), number);
}

int FreeAsideNumber(const fs::path& file) {
  std::error_code unknown;
  int number = 1;
  while (fs::exists(AsideName(file, number), unknown)) ++number;
  return number;
}

std::optional<fs::path> SetAsideDamaged(const fs::path& file) {
  const fs::path aside = AsideName(file, FreeAsideNumber(file));
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) return std::nullopt;
  for (const char* suffix : kCompanions) {
    const fs::path companion = file.string() + suffix;
    std::error_code ignored;  // the file itself is set aside; a companion left is only untidy
    if (HoldsSomething(companion)) {
      fs::rename(companion, aside.string() + suffix, ignored);
    } else if (fs::is_regular_file(companion, ignored)) {
      fs::remove(companion, ignored);
    }
  }
  return aside;
}

}  // namespace lumenwick
