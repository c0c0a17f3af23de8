/*
 * Holds the quests and sums up what their collected steps give. Init fills the list, then Reload
 * reads the flags from the store and ends in UpdateAll. The totals are a snapshot, so they stay as
 * they were after a step is collected until UpdateAll runs again.
 */
#include "progress/quest.h"

#include <algorithm>

#include "app/format.h"
#include "app/game_shape.h"
#include "app/screens.h"

namespace lumenwick {

void QuestLog::Init() {
  AddQuest("unlocked_stage", {1, 5, 10, 20, 30});
  AddQuest("total_played", {6, 50, 400, 2'000, 5'000});
  AddQuest("total_cleared", {1, 10, 50, 300, 1'000});
  AddQuest("total_kill", {300, 4'000, 20'000, 120'000, 400'000});
  AddQuest("total_item", {1'000, 30'000, 150'000, 1'000'000, 5'000'000});
  AddQuest("total_xp", {10'000, 100'000, 500'000, 3'000'000, 10'000'000});
  for (int chrid = 0; chrid < kChrCount; ++chrid) {
    // Levels are stored from zero, so the target 9 is met at the level shown as 10.
    AddQuest(Format("chrlv{0}", chrid), {9, 24, 49, 69, 99});
  }
}

void QuestLog::AddQuest(std::string id, const QuestItem::Steps& p) {
  if (!Data(id)) _list.emplace_back(std::move(id), p);
}

void QuestLog::Reload() {
  for (QuestItem& quest : _list) quest.Load();
  Screens::instance->InitQuestDialog();
  UpdateAll();
}

void QuestLog::UpdateAll() {
  _newrewards = _expbonus = _goldbonus = 0;
  for (const QuestItem& quest : _list) {
    _newrewards += quest.NewRewards();
    if (quest._id == "unlocked_stage") {
      // These steps open heroes instead of adding percent: with two collected, three heroes can be
      // chosen.
      _unlocked_chr = quest.CompletedCount() + 1;
    } else if (quest._id.starts_with("chrlv")) {
      _goldbonus += kGoldPerStep * quest.CompletedCount();
    } else {
      _expbonus += kExpPerStep * quest.CompletedCount();
    }
  }
}

QuestItem* QuestLog::Data(std::string_view id) {
  const auto found = std::ranges::find(_list, id, &QuestItem::_id);
  return found == _list.end() ? nullptr : &*found;
}

QuestItem* QuestLog::Data(int index) {
  return index >= 0 && index < std::ssize(_list) ? &_list[index] : nullptr;
}

}  // namespace lumenwick
