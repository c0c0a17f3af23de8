/*
 * Serves requests for achievements, scores, players and snapshots from the shared file. The public
 * methods settle on the calling thread whether a request is allowed, and hand Request a function
 * to run on the file. Request posts a job that opens the file, runs the function and returns an
 * ending; DeliverCompletions runs the endings, and the completions with them. Jobs leave the
 * sign-in and damage flags to the endings, so the game thread has these to itself.
 */
#include "platform/local_services.h"

#include <algorithm>

#include "engine/log.h"
#include "platform/damaged_file.h"
#include "platform/services_file.h"

namespace lumenwick {

LocalServices::LocalServices(Options options)
    : _options(std::move(options)), _player{_options.player, _options.player} {}

// A refused request goes through the worker as well, so that `done` is called from an ending here
// too, with an empty Answer such as false or an empty list.
template <class Answer, class Visit>
void LocalServices::Request(bool allowed, Completion<Answer> done, Visit visit) {
  using namespace std::chrono;
  // Counted from the request, not from the start of its job: one that queues for 2 seconds of the
  // default 3 has 1 left for a locked file.
  const auto deadline = steady_clock::now() + _options.patience;
  _worker.Post([=, this]() -> Worker::Ending {
    if (!allowed) return [done] { done({}); };
    std::string cause;
    std::optional<std::filesystem::path> aside;
    // A file that is not ours is set aside, and the request goes to a fresh one.
    for (bool fresh = false;; fresh = true) {
      // Looked up before the opening: asked for after the damage shows, it might be that of a
      // fresh file another game has put there.
      const std::optional<FileIdentity> found = IdentityOf(_options.file);
      try {
        // Quitting cuts a wait short.
        ServicesFile file(_options.file, _player.id,
                          [this, deadline] { return std::min(deadline, _worker.quitBy()); });
        // The visit runs here, on the worker, as the capture is made; the ending carries a
        // finished answer and does not touch the file.
        return [this, done, aside, answer = visit(file)] {
          TellSetAside(aside);
          done(answer);
        };
      } catch (const DatabaseError& error) {
        cause = error.what();
        // Damage is worth one more round, if there was a file to set aside; a second damaged file
        // ends the loop.
        if (!error.damaged || fresh || !found) break;
        // Another game that found it so may have set it aside already: its fresh one is tried.
        aside = SetAsideDamaged(_options.file, found);
      } catch (const std::exception& error) {
        cause = error.what();
        break;
      } catch (...) {
        cause = "an unknown error";
        break;
      }
    }
    return [this, done, aside, cause] {
      TellSetAside(aside);
      LogWarning("cannot reach the services in {}: {}", _options.file.string(), cause);
      done({});
    };
  });
}

void LocalServices::DeliverCompletions() {
  if (_options.lockstep) _worker.WaitUntilIdle();
  _worker.RunEndings();
}

void LocalServices::SignIn(Completion<bool> done) {
  const auto signIn = [this, done](bool known) {
    // Set before `done`, which may send requests that need it. A failed repeat does not sign the
    // player out.
    _signedIn |= known;
    done(known);
  };
  Request<bool>(true, signIn, [](ServicesFile& file) {
    file.AddPlayer();
    return true;
  });
}

void LocalServices::LoadAchievements(Completion<std::vector<Achievement>> done) {
  // The ids are copied, since Activate may replace the catalogue while the job waits.
  Request(_signedIn, std::move(done), [ids = _catalogue.achievements](ServicesFile& file) {
    std::vector<Achievement> achievements;
    achievements.reserve(ids.size());
    for (const std::string& id : ids) achievements.push_back({id, file.HasCompleted(id)});
    return achievements;
  });
}

void LocalServices::ReportAchievement(std::string id) {
  const bool known = std::ranges::count(_catalogue.achievements, id) > 0;
  const auto ignore = [](bool) {};
  Request<bool>(_signedIn && known, ignore, [id](ServicesFile& file) {
    file.Complete(id);
    return true;
  });
}

void LocalServices::ReportScore(std::string board, std::int64_t value, Completion<bool> done) {
  const std::optional<Board> known = FindBoard(board);
  // The job reads `known` without a check, because Request does not run the function when it is
  // empty.
  Request(_signedIn && known, std::move(done), [=](ServicesFile& file) {
    file.KeepIfBest(*known, value);
    return true;
  });
}

void LocalServices::LoadScores(std::string board, int rows, Completion<Standings> done) {
  const std::optional<Board> known = FindBoard(board);
  Request(_signedIn && known, std::move(done),
          [=](ServicesFile& file) { return file.Rank(*known, rows); });
}

void LocalServices::LoadPlayers(std::vector<std::string> ids,
                                Completion<std::vector<Player>> done) {
  Request(_signedIn, std::move(done), [ids](ServicesFile& file) {
    std::vector<Player> players;
    for (const std::string& id : ids) {
      if (file.HasPlayer(id)) players.push_back({id, id});
    }
    return players;
  });
}

// There is nothing to hold open: true says that the file could be opened.
void LocalServices::OpenSnapshot(std::string, Completion<bool> done) {
  Request(_signedIn, std::move(done), [](ServicesFile&) { return true; });
}

void LocalServices::CommitSnapshot(std::string name, Snapshot snapshot, Completion<bool> done) {
  Request(_signedIn, std::move(done), [=](ServicesFile& file) {
    file.WriteSnapshot(name, snapshot);
    return true;
  });
}

void LocalServices::ReadSnapshot(std::string name, Completion<std::optional<std::string>> done) {
  Request(_signedIn, std::move(done),
          [name](ServicesFile& file) { return file.ReadSnapshot(name); });
}

void LocalServices::TellSetAside(const std::optional<std::filesystem::path>& aside) {
  if (!aside) return;
  LogWarning("the damaged services file is kept as {}", aside->string());
  _damageFound = true;
}

std::optional<GameServices::Board> LocalServices::FindBoard(std::string_view id) const {
  const auto found = std::ranges::find(_catalogue.boards, id, &Board::id);
  return found == _catalogue.boards.end() ? std::nullopt : std::optional(*found);
}

}  // namespace lumenwick
