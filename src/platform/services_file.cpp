#include "platform/services_file.h"

#include <fmt/core.h>

#include "platform/database_shape.h"

namespace lumenwick {
namespace {

// In the schema named.
constexpr const char* kTables = R"(
  CREATE TABLE IF NOT EXISTS {0}.player (name TEXT PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS {0}.achievement (player TEXT, id TEXT, PRIMARY KEY (player, id));
  CREATE TABLE IF NOT EXISTS {0}.score (
    board TEXT, player TEXT, value INTEGER, PRIMARY KEY (board, player));
  CREATE TABLE IF NOT EXISTS {0}.snapshot (
    player TEXT, name TEXT, bytes BLOB, description TEXT, cover BLOB, played_seconds INTEGER,
    PRIMARY KEY (player, name));
)";

// What a value is multiplied by, so that more is better.
int Sign(const GameServices::Board& board) { return board.lowestWins ? -1 : 1; }

}  // namespace

ServicesFile::ServicesFile(const std::filesystem::path& file, std::string player,
                           Database::Until until)
    : _database(file), _player(std::move(player)) {
  _database.SetPatience(std::move(until));
  _database.CheckIntegrity();
  CheckTables();
  _database.RunScript(fmt::format(kTables, "main").c_str());
}

// A file may lack some of our tables: one that has none is fresh, and another game may be making
// them at this moment.
void ServicesFile::CheckTables() {
  if (!HoldsOnly(_database, kTables)) {
    throw DatabaseError("it holds tables that are not ours", /*damaged=*/true);
  }
}

void ServicesFile::AddPlayer() {
  _database.Run("INSERT OR IGNORE INTO player VALUES (?)", _player);
}

bool ServicesFile::HasPlayer(std::string_view id) {
  return _database.Query("SELECT 1 FROM player WHERE name = ?", id).Next();
}

void ServicesFile::Complete(std::string_view achievement) {
  _database.Run("INSERT OR IGNORE INTO achievement VALUES (?, ?)", _player, achievement);
}

bool ServicesFile::HasCompleted(std::string_view achievement) {
  constexpr const char* kSql = "SELECT 1 FROM achievement WHERE player = ? AND id = ?";
  return _database.Query(kSql, _player, achievement).Next();
}

void ServicesFile::KeepIfBest(const GameServices::Board& board, std::int64_t value) {
  constexpr const char* kSql = R"(
    REPLACE INTO score SELECT ?1, ?2, ?3 WHERE NOT EXISTS (
      SELECT 1 FROM score WHERE board = ?1 AND player = ?2 AND value * ?4 >= ?3 * ?4))";
  _database.Run(kSql, board.id, _player, value, Sign(board));
}

GameServices::Standings ServicesFile::Rank(const GameServices::Board& board, int rows) {
  // Of two equal values, the one that was there first ranks higher.
  constexpr const char* kSql =
      "SELECT player, value FROM score WHERE board = ? ORDER BY value * ? DESC, rowid";
  GameServices::Standings standings;
  Statement row = _database.Query(kSql, board.id, Sign(board));
  for (int rank = 1; row.Next(); ++rank) {
    const GameServices::Entry entry{row.Bytes(0), rank, row.Integer(1)};
    if (rank <= rows) standings.top.push_back(entry);
    if (entry.playerId == _player) standings.own = entry;
  }
  return standings;
}

void ServicesFile::WriteSnapshot(std::string_view name, const GameServices::Snapshot& snapshot) {
  _database.Run("REPLACE INTO snapshot VALUES (?, ?, ?, ?, ?, ?)", _player, name,
                Blob{snapshot.bytes}, snapshot.description, Blob{snapshot.coverPng},
                snapshot.playedSeconds);
}

// The bytes are taken only once their length is known, so that a forged row costs nothing.
std::optional<std::string> ServicesFile::ReadSnapshot(std::string_view name) {
  constexpr const char* kSql = R"(
    SELECT length(bytes), CASE WHEN length(bytes) <= ?3 THEN bytes END
    FROM snapshot WHERE player = ?1 AND name = ?2)";
  constexpr std::size_t kLargest = GameServices::kLargestSnapshot;
  Statement row = _database.Query(kSql, _player, name, kLargest);
  if (!row.Next()) return std::nullopt;
  // Of characters, for a value that another program stored as text.
  const std::int64_t length = row.Integer(0);
  std::string bytes = length <= std::int64_t{kLargest} ? row.Bytes(1) : "";
  if (length > std::int64_t{kLargest} || bytes.size() > kLargest) {
    throw std::length_error(fmt::format("its snapshot {} is over {} bytes", name, kLargest));
  }
  return bytes;
}

}  // namespace lumenwick
