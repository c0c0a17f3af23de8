// A row of the quest dialog: one quest's progress, and the button that claims its next step.
#pragma once

#include "app/game_shape.h"
#include "ui/layout.h"

namespace lumenwick {

class QuestItem;

class UIQuestItem final : public Node {
 public:
  enum class QuestRewardType { UnlockCharacter, ExpBonus, GoldBonus };
  enum class QuestTextType { Normal, Stage };

  static constexpr int kFirstHeroRow = 6;
  static constexpr int kCount = kFirstHeroRow + kChrCount;

  // It is named after its quest.
  explicit UIQuestItem(int achieveno);

  void Init();
  void UpdateUI();
  void Reset();

 private:
  void LayOutReward();
  void ShowReward();
  std::string ProgressText() const;

  void OnReward();
  Routine RewardProc();

  QuestRewardType _rewardtype;
  QuestTextType _progresstype;
  QuestItem* _data = nullptr;

  Label* _step;
  Image* _progress;
  Label* _progresstext;
  Button* _reward;
  Label* _rewardtext;
  Label* _goldtext;
  Image* _rewardimage;
  Node* _claimable;
};

}  // namespace lumenwick
