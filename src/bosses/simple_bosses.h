// Three small bosses without phases, which fire whatever their enemy row shoots.
#pragma once

#include "bosses/boss.h"

namespace lumenwick {

class SimpleBoss : public Boss {
 protected:
  Routine Shoot(Volley volley, float seconds) {
    for (;;) {
      ShootSpread(volley);
      co_await WaitForGameTime(seconds);
    }
  }

  void StartFans() { StartRoutine(Shoot({.speed = 500, .count = 4, .width = 30}, 1)); }

  // Descends for a frame, unless it is at `height` already: then it arrives, and the result is
  // true.
  bool Enter(float height) {
    if (_curposy() > height) {
      Descend();
      return false;
    }
    phase = 1;
    return true;
  }

  int phase = 0;
};

// Hangs over the player.
class AIboss1 final : public SimpleBoss {
  static constexpr float kHeight = 250;

  void MoveKeep() override {
    if (phase == 1) {
      _curposy() = kHeight;
      FollowPlayerX(1);
    } else if (Enter(kHeight)) {
      StartFans();
    }
  }
};

// Flies a diamond.
class AIboss2 final : public SimpleBoss {
  void PostCreate() override {
    StartRoutine(Patrol(kDiamond, 1));
    StartFans();
  }
};

// Stays low and floods the field with rings.
class AIboss3 final : public SimpleBoss {
  static constexpr float kHeight = 150;

  void MoveKeep() override {
    if (phase == 1) {
      _curposy() = kHeight;
    } else if (Enter(kHeight)) {
      StartRoutine(Shoot(AsRing({.speed = 2000, .count = 36, .ai = "b_gensokuex"}), 0.2f));
    }
  }
};

}  // namespace lumenwick
