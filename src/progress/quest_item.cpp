/*
 * Follows one quest by two sources: the counter, read from the store at each call, and the
 * collected flags, held in memory between Load and Save.
 */
#include "progress/quest_item.h"

#include <algorithm>

#include "app/format.h"
#include "progress/stored.h"

namespace lumenwick {

int QuestItem::_value() const { return Stored<int>(_id); }

std::string QuestItem::SaveID(int index) const {
  // Step 2 of total_kill is kept under "acv_total_kill2".
  return Format("{0}{1}{2}", kStepKeyPrefix, _id, index);
}

void QuestItem::Save() const {
  for (int step = 0; step < kStepCount; ++step) Engine::store().Set(SaveID(step), _completed[step]);
}

void QuestItem::Load() {
  for (int step = 0; step < kStepCount; ++step) _completed[step] = Stored<bool>(SaveID(step));
}

void QuestItem::Reset() {
  _completed = {};
  Save();
}

int QuestItem::CurStep() const {
  // With no false flag left, find returns the end, which gives kStepCount.
  return static_cast<int>(std::ranges::find(_completed, false) - _completed.begin());
}

int QuestItem::NewRewards() const {
  const int value = _value();
  int count = 0;
  // Stops at the first target beyond the value, so the targets must ascend.
  for (int step = 0; step < kStepCount && _steps[step] <= value; ++step) count += !_completed[step];
  return count;
}

int QuestItem::NextTarget() const {
  const int step = CurStep();
  return step < kStepCount ? _steps[step] : -1;
}

float QuestItem::Ratio() const {
  const int target = NextTarget();
  // The clamp holds this at 1 while a reached step waits to be collected.
  return target < 0 ? 1 : Clamp01(static_cast<float>(_value()) / static_cast<float>(target));
}

void QuestItem::Complete() {
  const int step = CurStep();
  if (step == kStepCount) return;
  _completed[step] = true;
  Save();
}

}  // namespace lumenwick
