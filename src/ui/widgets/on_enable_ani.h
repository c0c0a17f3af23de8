// An animation that plays from its start each time it appears.
#pragma once

#include "engine/canvas/animator.h"

namespace lumenwick {

class UIOnEnableAni final : public Animator {
 public:
  std::string state;

 private:
  void OnEnable() override { Play(state); }
};

// A group with just one animation, `pose(group, seconds)`.
template <class Pose>
Node& Animated(Node& parent, Vec2 at, Pose pose) {
  auto& group = parent.Add<UIOnEnableAni>();
  group.position = at;
  group.Define(group.state, [&group, pose](float seconds) { pose(group, seconds); });
  if (group.IsAwake()) group.Play(group.state);
  return group;
}

}  // namespace lumenwick
