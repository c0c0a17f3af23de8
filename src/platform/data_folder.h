// Makes sure, before anything is played, that the progress can be kept in the data folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/log.h"

namespace lumenwick {

// A folder in which the progress could never be kept. Its text is the line for a terminal, with
// the system's own words; the cause and the numbers are for a sentence in the player's language.
class DataFolderRefused : public FatalError {
 public:
  enum class eCause {
    None,          // no folder was named, and there is no home to choose one in
    NotAFolder,    // something else is there
    CannotBeMade,  // nor its parents
    NoFile,        // nothing can be written in it
    Unfollowed,    // a link or a parent on its path cannot be followed
    TooLong,       // for the files that the store opens there
  };

  DataFolderRefused(eCause cause, std::filesystem::path folder, const std::string& line)
      : FatalError("{}", line), cause(cause), folder(std::move(folder)) {}

  eCause cause;
  std::filesystem::path folder;
  std::size_t length = 0;   // bytes, of a path that is too long
  std::size_t longest = 0;  // bytes, of the longest that the store can use
};

// Makes the folder when it is missing, and throws DataFolderRefused when the store could not keep
// progress in it: no folder is named, it is not a folder, it cannot be made, nothing can be
// written in it, or its path is too long for the files that the store opens there.
void MakeDataFolder(const std::filesystem::path& folder);

}  // namespace lumenwick
