// The result of a boss attack, which ranks its time.
#pragma once

#include "ui/dialogs/dlg_reward.h"

namespace lumenwick {

class RankMedal;

// Adds the time's rank to the reward dialog, which calls the overrides below for its own steps.
class UIDlgBossResult final : public UIDlgReward {
 public:
  static inline UIDlgBossResult* instance = nullptr;

  UIDlgBossResult();
  ~UIDlgBossResult() override { instance = nullptr; }

 private:
  // Fills in the time, medal and bonus before it returns the reward.
  PlayReward Settle() override;

  void OnCountBegins() override;
  bool AreRanksCounting() const override { return _rankbonus->IsAnimating(); }
  int ShownRankXp() const override { return _rankbonus->value(); }

  void OnClickClose() override;
  void OnClickShare() override;
  void OnClickLeaderboard() override;

  Label* _time;
  RankMedal* _rank;
  // Its running value is what ShownRankXp reports during the count.
  UIAniNum* _rankbonus;
  Node* _newrecord;
};

}  // namespace lumenwick
