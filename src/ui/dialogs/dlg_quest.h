// The dialog "quest": the twelve quests, and the bonuses that they have brought so far.
#pragma once

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class UIQuestItem;

class UIDlgQuest final : public UIDlg {
 public:
  static inline UIDlgQuest* instance = nullptr;

  UIDlgQuest();
  ~UIDlgQuest() override { instance = nullptr; }

  // Binds the rows to their quests.
  void Init();
  void UpdateUI();

 private:
  void OnEnterDlg() override;

  // The test panel of a development run.
  void LayOutTestPanel(Node& panel);
  void Reset();
  void ResetReward();
  void AllChr();

  ScrollView* _scrollrect;
  Label* _xpbonus;
  Label* _goldbonus;
  Node* _testui;
  std::vector<UIQuestItem*> _items;
};

}  // namespace lumenwick
