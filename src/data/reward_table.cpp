/*
 * Reads the four rank blocks of a reward and ranks results against them.
 */
#include "data/reward_table.h"

namespace lumenwick {
namespace {

// A block is 8 cells, four thresholds and then their four rewards, hence the starts at 2, 10, 18
// and 26.
RewardRankData ReadRanks(const Row& row, int cell) {
  RewardRankData ranks;
  for (int& threshold : ranks._rank) threshold = row.Int(cell++);
  for (int& xp : ranks._xp) xp = row.Int(cell++);
  return ranks;
}

}  // namespace

int RewardRankData::GetRank(std::int64_t point) const {
  // Tried from the top down: with thresholds 100, 200, 300 and 400, 250 points stop at rank 2.
  int rank = kTopRank;
  while (rank > 0 && point < _rank[rank - 1]) --rank;
  return rank;
}

int RewardRankData::GetTimeRank(float time) const {
  // Here thresholds fall as ranks rise: with 90, 60, 45 and 30, a time of 50 passes two and gets
  // rank 2.
  int rank = 0;
  while (rank < kTopRank && time <= static_cast<float>(_rank[rank])) ++rank;
  return rank;
}

void RewardCatalog::Add(const Row& row) {
  const RewardTableData reward{
      ._clearxp = row.Int(1),
      ._score = ReadRanks(row, 2),
      ._kill = ReadRanks(row, 10),
      ._coin = ReadRanks(row, 18),
      ._time = ReadRanks(row, 26),
  };
  AddNumbered(row, reward);
}

}  // namespace lumenwick
