// The client of a service that knows the player and keeps boards, achievements and snapshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumenwick {

// No request waits, and none is answered inside the call. One that fails, as all but SignIn do
// while signed out, is answered with false or with nothing.
class GameServices {
 public:
  template <class Answer>
  using Completion = std::function<void(Answer)>;

  struct Board {
    std::string id;
    bool lowestWins = false;
  };

  // What the service keeps for this game.
  struct Catalogue {
    std::vector<Board> boards;
    std::vector<std::string> achievements;
  };

  struct Player {
    std::string id;
    std::string name;
  };

  struct Achievement {
    std::string id;
    bool completed = false;
  };

  struct Entry {
    std::string playerId;
    int rank = 0;  // from 1
    std::int64_t value = 0;
  };

  struct Standings {
    std::vector<Entry> top;
    std::optional<Entry> own;
  };

  struct Snapshot {
    std::string bytes;
    std::string description;
    std::string coverPng;
    int playedSeconds = 0;
  };

  virtual ~GameServices() = default;

  virtual void Activate(Catalogue catalogue) = 0;

  // Runs the completions of the requests that have been answered. Called between frames.
  virtual void DeliverCompletions() = 0;

  // Whether what the service kept was found damaged, and set aside for a fresh start, since the
  // last call: the player has to be told that their achievements begin again.
  virtual bool TakeDamageFound() = 0;

  virtual const Player& localPlayer() const = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(Completion<bool> done) = 0;
  virtual void SignOut() = 0;

  virtual void LoadAchievements(Completion<std::vector<Achievement>> done) = 0;
  virtual void ReportAchievement(std::string id) = 0;  // as completed

  // A board keeps each player's best value.
  virtual void ReportScore(std::string board, std::int64_t value, Completion<bool> done) = 0;
  virtual void LoadScores(std::string board, int rows, Completion<Standings> done) = 0;
  virtual void LoadPlayers(std::vector<std::string> ids, Completion<std::vector<Player>> done) = 0;

  // Bytes. A snapshot that is larger is read as nothing, and never taken into memory.
  static constexpr std::size_t kLargestSnapshot = 256 * 1024;

  // A snapshot is opened before it is committed or read, and need not exist for that.
  virtual void OpenSnapshot(std::string name, Completion<bool> done) = 0;
  virtual void CommitSnapshot(std::string name, Snapshot snapshot, Completion<bool> done) = 0;
  virtual void ReadSnapshot(std::string name, Completion<std::optional<std::string>> done) = 0;
};

}  // namespace lumenwick
