#include "platform/data_folder.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>

#include "engine/log.h"
#include "platform/descriptor.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

// Bytes: the longest name that the store gives a file that it opens in the folder is 21
// ("progress-owed.db.part"); the rest is room for names to come.
constexpr std::size_t kRoomForNames = 64;
// Bytes that SQLite keeps free in a database's path for the suffix of its journal.
constexpr std::size_t kRoomForJournal = 8;

// The longest folder in which SQLite opens every file that the store keeps there.
std::size_t LongestFolder() {
  const std::size_t longestPath = sqlite3_vfs_find(nullptr)->mxPathname;
  return longestPath - kRoomForJournal - kRoomForNames - 1;  // and the separator
}

[[noreturn]] void Refuse(const fs::path& folder, std::string_view cause) {
  throw FatalError("cannot keep progress in {}: {}", folder.string(), cause);
}

void CheckLength(const fs::path& folder, const fs::path& path) {
  const std::size_t length = path.string().size();
  if (length <= LongestFolder()) return;
  Refuse(folder, fmt::format("its path of {} bytes is longer than the {} that the store can use",
                             length, LongestFolder()));
}

}  // namespace

void MakeDataFolder(const fs::path& folder) {
  // Before anything is made, so that a path too long does not leave a trail of folders.
  CheckLength(folder, fs::absolute(folder).lexically_normal());
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (fs::exists(status) && !fs::is_directory(status)) Refuse(folder, "it is not a folder");
  fs::create_directories(folder, error);
  if (error) Refuse(folder, fmt::format("it cannot be made ({})", error.message()));

  // A file made and removed at once: the store needs to make its own beside it.
  std::string probe = (folder / ".probe-XXXXXX").string();
  const Descriptor made(mkstemp(probe.data()));
  if (made.get() < 0) {
    const std::error_code cause(errno, std::generic_category());
    Refuse(folder, fmt::format("no file can be made in it ({})", cause.message()));
  }
  fs::remove(probe, error);

  // The names that SQLite opens are those with every link followed.
  const fs::path real = fs::canonical(folder, error);
  if (error) Refuse(folder, fmt::format("its path cannot be followed ({})", error.message()));
  CheckLength(folder, real);
}

}  // namespace lumenwick
