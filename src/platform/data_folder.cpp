#include "platform/data_folder.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>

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

using enum DataFolderRefused::eCause;

[[noreturn]] void Refuse(const fs::path& folder, DataFolderRefused::eCause cause,
                         std::string_view why) {
  throw DataFolderRefused(cause, folder,
                          fmt::format("cannot keep progress in {}: {}", folder.string(), why));
}

void CheckLength(const fs::path& folder, const fs::path& path) {
  const std::size_t length = path.string().size();
  if (length <= LongestFolder()) return;
  DataFolderRefused refused(
      TooLong, folder,
      fmt::format("cannot keep progress in {}: its path of {} bytes is longer than the {} that "
                  "the store can use",
                  folder.string(), length, LongestFolder()));
  refused.length = length;
  refused.longest = LongestFolder();
  throw refused;
}

}  // namespace

void MakeDataFolder(const fs::path& folder) {
  // Never the folder that the game was started from, where progress would be lost from sight.
  if (folder.empty()) {
    throw DataFolderRefused(None, folder,
                            "there is no folder to keep progress in: set HOME or give --data-dir");
  }
  // Before anything is made, so that a path too long does not leave a trail of folders.
  CheckLength(folder, fs::absolute(folder).lexically_normal());
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (fs::exists(status) && !fs::is_directory(status)) {
    Refuse(folder, NotAFolder, "it is not a folder");
  }
  fs::create_directories(folder, error);
  if (error) Refuse(folder, CannotBeMade, fmt::format("it cannot be made ({})", error.message()));

  // A file made and removed at once: the store needs to make its own beside it.
  std::string probe = (folder / ".probe-XXXXXX").string();
  const Descriptor made(mkstemp(probe.data()));
  if (made.get() < 0) {
    const std::error_code cause(errno, std::generic_category());
    Refuse(folder, NoFile, fmt::format("no file can be made in it ({})", cause.message()));
  }
  fs::remove(probe, error);

  // The names that SQLite opens are those with every link followed.
  const fs::path real = fs::canonical(folder, error);
  if (error) {
    Refuse(folder, Unfollowed, fmt::format("its path cannot be followed ({})", error.message()));
  }
  CheckLength(folder, real);
}

}  // namespace lumenwick
