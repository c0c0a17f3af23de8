/*
 * Fetches the scores of a board, then the profiles of the players in its top, and joins the two
 * into rows for a screen. The second request starts inside the answer to the first, because it
 * needs the ids found there. `wanted` is asked at both answers, so `done` does not run for a
 * screen that has lost interest.
 */
#include "services/board_rows.h"

#include <algorithm>

#include "services/gpgs_util.h"

namespace lumenwick {
namespace {

using Players = std::vector<GameServices::Player>;

std::string FindUser(const Players& profiles, std::string_view userid) {
  const auto found = std::ranges::find(profiles, userid, &GameServices::Player::id);
  return found == profiles.end() ? "" : found->name;
}

BoardRows Join(const GameServices::Standings& standings, const Players& profiles) {
  const auto toRow = [&](const GameServices::Entry& entry) {
    // The player's own name comes from the client, so the row needs no profile.
    const GameServices::Player& local = GPGSUtil::client().localPlayer();
    const bool own = entry.playerId == local.id;
    return BoardRow{entry.rank, own ? local.name : FindUser(profiles, entry.playerId), entry.value,
                    own};
  };
  BoardRows rows;
  std::ranges::transform(standings.top, std::back_inserter(rows.top), toRow);
  // An own entry already in the top is not repeated: at rank 3 of ten rows shown it stays there,
  // at rank 57 it goes below.
  if (standings.own && std::ranges::none_of(rows.top, &BoardRow::own)) {
    rows.below = toRow(*standings.own);
  }
  return rows;
}

}  // namespace

void LoadBoardRows(std::string board, int rows, const std::function<bool()>& wanted,
                   const std::function<void(const BoardRows&)>& done) {
  const auto onScores = [=](const GameServices::Standings& standings) {
    if (!wanted()) return;
    std::vector<std::string> ids;
    std::ranges::transform(standings.top, std::back_inserter(ids), &GameServices::Entry::playerId);
    GPGSUtil::client().LoadPlayers(std::move(ids), [=](const Players& profiles) {
      if (wanted()) done(Join(standings, profiles));
    });
  };
  GPGSUtil::client().LoadScores(std::move(board), rows, onScores);
}

}  // namespace lumenwick
