// Plays one of several named animations on real time, so that they go on in a pause.
#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/string_map.h"

namespace lumenwick {

class Animator : public Node {
 public:
  // Arranges whatever it animates as it is that many seconds after the start.
  using State = std::function<void(float seconds)>;

  void Define(std::string state, State pose) { _states[std::move(state)] = std::move(pose); }

  // From its start, whose pose it takes at once. An unknown state stops the animation.
  void Play(std::string_view state);

 protected:
  void Update() override;

 private:
  StringMap<State> _states;
  const State* _playing = nullptr;
  double _startTime = 0;
};

}  // namespace lumenwick
