#include "platform/owed_mark.h"

#include <fmt/core.h>

#include <bit>

#include "platform/value_digest.h"

namespace lumenwick {

std::int64_t OwedMark(const StringMap<KeyValueStore::Value>& owed) {
  return std::bit_cast<std::int64_t>(DigestOf(owed));
}

std::optional<std::int64_t> TakenIn(Database& progress) {
  try {
    // Only a table: a file that holds more than ours is read for its rows, and another program's
    // view under the mark's name may never end.
    constexpr const char* kOurTable =
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'taken_in' COLLATE NOCASE";
    if (!progress.Query(kOurTable).Next()) {
      return std::nullopt;
    }
    Statement mark = progress.Query("SELECT owed FROM taken_in");
    if (mark.Next() && mark.IsInteger(0)) return mark.Integer(0);
  } catch (const DatabaseError&) {
    // A damaged file that has lost the mark takes in what is owed again, in the place of what of
    // it still reads.
  }
  return std::nullopt;
}

void MarkTakenIn(Database& progress, std::int64_t mark) {
  progress.RunScript(fmt::format(kTakenInTable, "main").c_str());
  progress.Run("DELETE FROM taken_in");
  progress.Run("INSERT INTO taken_in VALUES (?)", mark);
}

}  // namespace lumenwick
