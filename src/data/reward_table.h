// What a cleared stage pays, and the thresholds of its ranks, by record id.
#pragma once

#include <array>
#include <cstdint>

#include "data/table_base.h"

namespace lumenwick {

// A rank runs from 0 to 4: D, C, B, A, S. Meeting a threshold exactly earns its rank.
struct RewardRankData {
  static constexpr int kTopRank = 4;

  std::array<int, kTopRank> _rank{};  // the thresholds of C, B, A and S
  std::array<int, kTopRank> _xp{};

  int GetRank(std::int64_t point) const;
  int GetXp(std::int64_t point) const { return XpOf(GetRank(point)); }

  // In seconds, where less is better.
  int GetTimeRank(float time) const;
  int GetTimeXp(float time) const { return XpOf(GetTimeRank(time)); }

  int XpOf(int rank) const { return rank == 0 ? 0 : _xp[rank - 1]; }
};

struct RewardTableData {
  int _clearxp = 0;
  RewardRankData _score;
  RewardRankData _kill;
  RewardRankData _coin;
  RewardRankData _time;
};

class RewardCatalog final : public TableBase<int, RewardTableData> {
  void Add(const Row& row) override;
};

inline RewardCatalog RewardTable;

}  // namespace lumenwick
