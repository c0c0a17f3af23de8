// How many there are of the things that a player chooses from, and how their ids are made.
#pragma once

#include <array>

namespace lumenwick {

inline constexpr int kChrCount = 6;
inline constexpr int kStageCount = 10;
inline constexpr int kModeCount = 3;  // Easy, Normal, Hard
inline constexpr int kItemSkinCount = 7;
inline constexpr int kSkinIdsPerChr = 100;

// The key of a stage's script, rewards and best results.
constexpr int RecordId(int stage, int mode) { return stage + mode * 100; }

inline constexpr auto kRecordIds = [] {
  std::array<int, kModeCount * kStageCount> ids{};
  for (int i = 0; int& id : ids) {
    id = RecordId(i % kStageCount, i / kStageCount);
    ++i;
  }
  return ids;
}();

// Counts the stages on through the loops.
constexpr int LoopStage(int loop, int stage) { return loop * kStageCount + stage; }

constexpr int DefaultSkin(int chrid) { return chrid * kSkinIdsPerChr; }

}  // namespace lumenwick
