// One long-term goal: five targets for a stored counter, which the player collects in order.
#pragma once

#include <array>
#include <string>

namespace lumenwick {

class QuestItem {
 public:
  static constexpr int kStepCount = 5;
  static constexpr const char* kStepKeyPrefix = "acv_";  // then the id and the step
  using Steps = std::array<int, kStepCount>;

  QuestItem(std::string id, const Steps& steps) : _id(std::move(id)), _steps(steps) {}

  std::string _id;  // also the key of its counter
  Steps _steps;

  int _value() const;

  // Which steps are collected.
  std::string SaveID(int index) const;
  void Save() const;
  void Load();
  void Reset();

  bool IsCompleted(int index) const {
    return index >= 0 && index < kStepCount && _completed[index];
  }
  int StepCount() const { return kStepCount; }
  int CurStep() const;  // the first that is not collected, or StepCount
  int CompletedCount() const { return CurStep(); }
  int NewRewards() const;  // steps that are reached but not collected
  int NextTarget() const;  // -1 when all are collected
  float Ratio() const;     // of the way to the next target

  // Collects the current step, reached or not.
  void Complete();

 private:
  std::array<bool, kStepCount> _completed{};
};

}  // namespace lumenwick
