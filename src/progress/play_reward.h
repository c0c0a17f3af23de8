// What the play that has just been won earns, with the bonuses of quests, skin and play.
#pragma once

namespace lumenwick {

struct RewardTableData;

struct PlayReward {
  int clearxp = 0;    // the part of the experience that needs no rank
  int xpbonus = 0;    // percent
  int goldbonus = 0;  // percent
  int xp = 0;         // all of it, with the bonus
  int gold = 0;

  static const RewardTableData& Row();  // of the play's stage and mode
  static PlayReward OfStage();
  static PlayReward OfBossAttack();

  void Grant() const;
};

}  // namespace lumenwick
