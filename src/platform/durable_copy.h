// Copies of a file that outlast the death of the process and a cut of the power.
#pragma once

#include <filesystem>
#include <system_error>

namespace lumenwick {

// Makes what the file or folder holds, or the names in it, outlast a cut of the power.
void SyncFile(const std::filesystem::path& file, std::error_code& error);

// The copy is whole once the call is over, whatever happens to the power after it.
void CopyDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::error_code& error);

// Copies a database to the name `to`, with its log when that holds anything, each whole or not at
// all: each is made under a ".part" name and synced before it takes its own, the log first, so that
// a copy cut short leaves nothing under the copy's name. A log under the copy's name that is not
// the copy's, left by an earlier copy cut short, goes. A copy that fails leaves none of its parts.
void CopyWithLog(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::error_code& error);

}  // namespace lumenwick
