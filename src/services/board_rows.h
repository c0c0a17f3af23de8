// A board as a screen shows it: the service's entries, joined with their players' names.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumenwick {

struct BoardRow {
  int rank = 0;
  std::string name;  // empty when the service does not know it
  std::int64_t value = 0;
  bool own = false;
};

struct BoardRows {
  std::vector<BoardRow> top;
  std::optional<BoardRow> below;  // the player's own, when it is not among the top
};

// Takes two requests, and gives up at the answer to either when it is no longer `wanted`.
void LoadBoardRows(std::string board, int rows, const std::function<bool()>& wanted,
                   const std::function<void(const BoardRows&)>& done);

}  // namespace lumenwick
