// The result of a cleared stage, which ranks its score, its kills and its longest combo.
#pragma once

#include "ui/dialogs/dlg_reward.h"

namespace lumenwick {

class UIResultItem;

class UIDlgResult final : public UIDlgReward {
 public:
  static inline UIDlgResult* instance = nullptr;

  UIDlgResult();
  ~UIDlgResult() override { instance = nullptr; }

 private:
  PlayReward Settle() override;

  void OnCountBegins() override;
  void OnCountEnds() override;
  bool AreRanksCounting() const override;
  int ShownRankXp() const override;

  void OnClickClose() override;
  void OnClickShare() override;
  void OnClickLeaderboard() override;

  UIResultItem& _score;
  UIResultItem& _kills;
  UIResultItem& _maxcounter;
};

}  // namespace lumenwick
