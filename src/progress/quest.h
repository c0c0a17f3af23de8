// The twelve quests, and what their collected steps are worth.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "progress/quest_item.h"

namespace lumenwick {

class QuestLog {
 public:
  static constexpr int kExpPerStep = 10;  // percent
  static constexpr int kGoldPerStep = 3;

  // Makes the quests, which stay where they are until another is added.
  void Init();
  void AddQuest(std::string id, const QuestItem::Steps& p);  // unless the id is taken

  // Takes in the store's step flags, and brings the quest dialog and the totals up to date.
  void Reload();
  void UpdateAll();

  std::span<QuestItem> list() { return _list; }

  // Null when there is no such quest.
  QuestItem* Data(std::string_view id);
  QuestItem* Data(int index);

  // As of the last UpdateAll.
  int newrewards() const { return _newrewards; }
  int unlocked_chr() const { return _unlocked_chr; }  // how many heroes can be chosen
  int expbonus() const { return _expbonus; }          // percent
  int goldbonus() const { return _goldbonus; }

 private:
  std::vector<QuestItem> _list;
  int _newrewards = 0;
  int _unlocked_chr = 0;
  int _expbonus = 0;
  int _goldbonus = 0;
};

inline QuestLog Quest;

}  // namespace lumenwick
