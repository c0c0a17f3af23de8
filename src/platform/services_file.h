// One player's visit to the file in which the local game services keep everything.
#pragma once

#include "engine/backend/game_services.h"
#include "platform/database.h"

namespace lumenwick {

// Every change is a single statement, so any number of games can share the file. A player's id is
// their name. Everything here throws DatabaseError when the file is out of reach or damaged.
class ServicesFile {
 public:
  // Waits for a locked file until the time that `until` gives.
  ServicesFile(const std::filesystem::path& file, std::string player, Database::Until until);

  void AddPlayer();
  bool HasPlayer(std::string_view id);

  void Complete(std::string_view achievement);
  bool HasCompleted(std::string_view achievement);

  void KeepIfBest(const GameServices::Board& board, std::int64_t value);
  GameServices::Standings Rank(const GameServices::Board& board, int rows);

  void WriteSnapshot(std::string_view name, const GameServices::Snapshot& snapshot);
  std::optional<std::string> ReadSnapshot(std::string_view name);

 private:
  // Throws DatabaseError as damaged when the file holds anything but our tables.
  void CheckTables();

  Database _database;
  std::string _player;
};

}  // namespace lumenwick
