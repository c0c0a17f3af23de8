/*
 * Hands the chosen state the real seconds since Play, at once and then on each Update.
 */
#include "engine/canvas/animator.h"

#include "engine/engine.h"

namespace lumenwick {

void Animator::Play(std::string_view state) {
  _playing = Lookup(_states, state);
  _startTime = Engine::clock().realTime;
  Animator::Update();
}

void Animator::Update() {
  if (_playing) (*_playing)(static_cast<float>(Engine::clock().realTime - _startTime));
}

}  // namespace lumenwick
