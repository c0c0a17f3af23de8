// The ways of moving that bosses of every size have in common.
#pragma once

#include <array>

#include "behaviours/ai_attack_base.h"

namespace lumenwick {

class Boss : public AIAttackBase {
 protected:
  using Route = std::array<Vec2, 4>;

  static constexpr Route kDiamond{{{-200, 250}, {0, 150}, {200, 250}, {0, 350}}};

  // A wait that outlasts the screen clear of a phase change, which would take the first shots.
  static constexpr float kAfterClear = 1.2f;

  // One frame's worth, on top of the carrier's own flight.
  virtual void Descend() { _curposy() -= _movespeed() * SystemRoot::deltaTime(); }

  // Closes `rate` times the distance to the player's x in a second.
  void FollowPlayerX(float rate) {
    _curposx() += (_playerpos().x - _curposx()) * SystemRoot::deltaTime() * rate;
  }

  // Steers toward each point for `seconds`, whether or not it gets there, round and round.
  Routine Patrol(Route route, float seconds) {
    for (;;) {
      for (const Vec2 point : route) {
        DirToPoint(point);
        co_await WaitForGameTime(seconds);
      }
    }
  }
};

}  // namespace lumenwick
