// The dialog "questreward": what the step that was just claimed has brought.
#pragma once

#include "ui/dialogs/dlg.h"
#include "ui/dialogs/quest_item.h"

namespace lumenwick {

class UIDlgQuestReward final : public UIDlg {
 public:
  static inline UIDlgQuestReward* instance = nullptr;

  UIDlgQuestReward();
  ~UIDlgQuestReward() override { instance = nullptr; }

  // Lasts until the dialog is dismissed. The quests' totals must still be those before the claim.
  Routine Show(UIQuestItem::QuestRewardType type);

  void OnClose() { opened = false; }
  void OnClickBack() override;

 private:
  bool opened = true;

  Node* _xproot;
  Label* _xpbonus;
  Node* _goldroot;
  Label* _goldbonus;
  Node* _chrroot;
  Image* _chr;
  Label* _chrname;
};

}  // namespace lumenwick
