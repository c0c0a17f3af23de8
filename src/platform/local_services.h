// Game services that reach no network: a file that the players of this machine share.
#pragma once

#include <chrono>
#include <filesystem>
#include <utility>

#include "engine/backend/game_services.h"
#include "platform/worker.h"

namespace lumenwick {

// The file is visited anew for each request, on a thread of its own.
class LocalServices final : public GameServices {
 public:
  struct Options {
    std::filesystem::path file;
    std::string player;

    // DeliverCompletions waits for every answer, so that a stepped run repeats exactly.
    bool lockstep = false;

    // How long after a request a locked file counts as out of reach.
    std::chrono::milliseconds patience{3000};
  };

  explicit LocalServices(Options options);

  // What is left to send gets a short while from now, while the rest of the game shuts down.
  void BeginQuitting() { _worker.BeginQuitting(); }

  void Activate(Catalogue catalogue) override { _catalogue = std::move(catalogue); }
  void DeliverCompletions() override;

  bool TakeDamageFound() override { return std::exchange(_damageFound, false); }

  const Player& localPlayer() const override { return _player; }
  bool IsSignedIn() const override { return _signedIn; }
  void SignIn(Completion<bool> done) override;
  void SignOut() override { _signedIn = false; }

  void LoadAchievements(Completion<std::vector<Achievement>> done) override;
  void ReportAchievement(std::string id) override;

  void ReportScore(std::string board, std::int64_t value, Completion<bool> done) override;
  void LoadScores(std::string board, int rows, Completion<Standings> done) override;
  void LoadPlayers(std::vector<std::string> ids, Completion<std::vector<Player>> done) override;

  void OpenSnapshot(std::string name, Completion<bool> done) override;
  void CommitSnapshot(std::string name, Snapshot snapshot, Completion<bool> done) override;
  void ReadSnapshot(std::string name, Completion<std::optional<std::string>> done) override;

 private:
  // Answers with what `visit` makes of the file, or with nothing when that fails or is not allowed.
  template <class Answer, class Visit>
  void Request(bool allowed, Completion<Answer> done, Visit visit);

  std::optional<Board> FindBoard(std::string_view id) const;

  // On the game thread, once the answer is in.
  void TellSetAside(const std::optional<std::filesystem::path>& aside);

  const Options _options;
  const Player _player;
  Catalogue _catalogue;
  bool _signedIn = false;
  bool _damageFound = false;
  Worker _worker;
};

}  // namespace lumenwick
