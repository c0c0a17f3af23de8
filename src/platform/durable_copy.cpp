/*
 * Copies files so that their bytes reach the disk before the copy counts as made. CopyWithLog
 * builds on CopyDurably, which builds on SyncFile; the first error skips the steps that remain and
 * is what the caller gets.
 */
#include "platform/durable_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/damaged_file.h"
#include "platform/descriptor.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kPartSuffix = ".part";

}  // namespace

void SyncFile(const fs::path& file, std::error_code& error) {
  error.clear();
  const Descriptor synced(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  // When open fails, fsync is not called, so errno still tells why.
  if (synced.get() < 0 || fsync(synced.get()) != 0) error.assign(errno, std::generic_category());
}

void CopyDurably(const fs::path& from, const fs::path& to, std::error_code& error) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (!error) SyncFile(to, error);
}

void CopyWithLog(const fs::path& from, const fs::path& to, std::error_code& error) {
  const fs::path log = from.string() + kLogSuffix;
  const fs::path part = to.string() + kPartSuffix;
  const fs::path copyLog = to.string() + kLogSuffix;
  const fs::path logPart = copyLog.string() + kPartSuffix;
  const bool logged = HoldsSomething(log);
  CopyDurably(from, part, error);
  if (!error && logged) CopyDurably(log, logPart, error);
  if (!error && logged) fs::rename(logPart, copyLog, error);
  if (!error && !logged) fs::remove(copyLog, error);
  // The database takes its name last: under that name without its log, it would lack the
  // transactions that only the log holds.
  if (!error) fs::rename(part, to, error);
  std::error_code ignored;
  if (error) {  // a part of a copy, on a full disk, would only take room
    // The log may already have its final name here, so that goes too.
    for (const fs::path& made : {logPart, copyLog, part}) fs::remove(made, ignored);
    return;
  }
  SyncFile(to.parent_path(), ignored);  // so that the names outlast a cut of the power
}

}  // namespace lumenwick
