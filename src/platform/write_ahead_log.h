// Tells what of the progress in a write-ahead log SQLite's recovery will leave out.
#pragma once

#include <filesystem>

namespace lumenwick {

enum class eLogEnd {
  Whole,       // every frame of this log is taken in: a missing or empty file holds none
  Unfinished,  // it ends in frames that are not taken in, which a write cut short may have left
  Damaged,     // frames that were whole once are not taken in
};

// SQLite takes in a log up to its last commit before the first frame that fails its checksum, and
// ignores a log whose header fails its own, without a word. Damaged is a log whose header fails,
// with frames after it, or one in which a commit follows a frame that failed, so that the frame was
// whole once. Unfinished is a log in which frames of its own follow the last commit taken in: they
// may be the transaction that a kill or a crash cut short, whose commit is its last frame, but a
// damaged last commit looks the same. Frames left from before the log was last begun carry older
// salts, and are rightly ignored.
eLogEnd ExamineLog(const std::filesystem::path& log);

}  // namespace lumenwick
