/*
 * Works out what a won play earns and adds it to the records. OfStage and OfBossAttack each take a
 * clear part and a ranked part from the same table row, and WithBonuses puts the percentages on
 * top. Nothing is stored before Grant, and each call of Grant adds the reward again.
 */
#include "progress/play_reward.h"

#include "app/saturating.h"
#include "data/chr_skin_table.h"
#include "data/reward_table.h"
#include "engine/scalar.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "progress/user_data.h"

namespace lumenwick {
namespace {

constexpr int kXpPerLoop = 100;
constexpr int kPlayBonus = 100;  // percent
constexpr float kPercent = 0.01f;
constexpr float kBossAttackShare = 0.2f;

int ClearXp() { return PlayReward::Row()._clearxp + UserData.loop * kXpPerLoop; }

PlayReward WithBonuses(int clearxp, int rankxp) {
  const ChrSkinTableData* skin = UserData.chrskintabledata;
  const int play = UserData.xpbonus ? kPlayBonus : 0;
  // The percentages are summed, not compounded: 20 from quests, 5 from the skin and 100 for the
  // play make 125, so a base of 400 yields 900.
  const int xpbonus = Quest.expbonus() + (skin ? skin->_xpbonus : 0) + play;
  const int goldbonus = Quest.goldbonus() + (skin ? skin->_goldbonus : 0) + play;

  const auto base = static_cast<float>(clearxp + rankxp);
  // Multiplied in 64 bits, as 30,000,000 gold at 115 percent is already beyond an int.
  const auto goldPercents = static_cast<float>(std::int64_t{UserData.stagegold} * goldbonus);
  return {.clearxp = clearxp,
          .xpbonus = xpbonus,
          .goldbonus = goldbonus,
          .xp = FloorToInt(base + base * static_cast<float>(xpbonus) * kPercent),
          .gold = SaturatingAdd(UserData.stagegold, FloorToInt(goldPercents * kPercent))};
}

}  // namespace

const RewardTableData& PlayReward::Row() {
  static const RewardTableData nothing;
  const RewardTableData* row = RewardTable.Get(UserData.stagemodeindex());
  return row ? *row : nothing;
}

PlayReward PlayReward::OfStage() {
  const RewardTableData& row = Row();
  return WithBonuses(ClearXp(), row._score.GetXp(UserData.score) + row._kill.GetXp(UserData.kills) +
                                    row._coin.GetXp(UserData.maxcounter));
}

PlayReward PlayReward::OfBossAttack() {
  // Only the clear part is cut to a fifth; the time part counts in full.
  return WithBonuses(FloorToInt(static_cast<float>(ClearXp()) * kBossAttackShare),
                     Row()._time.GetTimeXp(UserData.bosstime()));
}

void PlayReward::Grant() const {
  SaveData.AddExp(UserData.chrid, xp);
  SaveData.total_xp += xp;
  SaveData.gold += gold;
}

}  // namespace lumenwick
