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

std::optional<fs::path> SetAsideDamaged(const fs::path& file) {
  const auto asideName = [&file](int number) {
    return fs::path(fmt::format("{}.damaged-{}", file.string(), number));
  };
  std::error_code error;
  int number = 1;
  while (fs::exists(asideName(number), error)) ++number;
  const fs::path aside = asideName(number);
  fs::rename(file, aside, error);
  if (error) return std::nullopt;
  for (const char* suffix : kCompanions) {
    const fs::path companion = file.string() + suffix;
    if (HoldsSomething(companion)) fs::rename(companion, aside.string() + suffix, error);
  }
  return aside;
}

}  // namespace lumenwick
