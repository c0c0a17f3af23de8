#include "platform/damaged_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/descriptor.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

// Where SQLite keeps what is not yet in the file, by the way it writes.
constexpr const char* kCompanions[] = {"-wal", "-journal"};

}  // namespace

bool HoldsSomething(const fs::path& file) {
  std::error_code unknown;
  return fs::is_regular_file(file, unknown) && fs::file_size(file, unknown) > 0 && !unknown;
}

std::optional<FileIdentity> IdentityOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

fs::path AsideName(const fs::path& file, int number) {
  return fmt::format("{}.damaged-{}", file.string(), number);
}

int FreeAsideNumber(const fs::path& file) {
  std::error_code unknown;
  int number = 1;
  while (fs::exists(AsideName(file, number), unknown)) ++number;
  return number;
}

std::optional<fs::path> SetAsideDamaged(const fs::path& file, std::optional<FileIdentity> found) {
  // Held while the file is moved, so that of two programs that found it damaged only one moves it;
  // one that finds it held leaves the moving to the other, which is at it.
  const Descriptor held(found ? open(file.c_str(), O_RDONLY | O_CLOEXEC) : -1);
  if (found &&
      (held.get() < 0 || flock(held.get(), LOCK_EX | LOCK_NB) != 0 || IdentityOf(file) != found)) {
    return std::nullopt;
  }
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
