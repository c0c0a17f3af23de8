// A plainer thief, with one attack and no phases: five showers of loot, and a rest.
#pragma once

#include "bosses/thief.h"

namespace lumenwick {

class AIlastboss final : public Thief {
 public:
  AIlastboss() : Thief({.holdY = kHeight, .phase2Below = 0}, 3) {}

 private:
  // Nothing ever stops its one routine, so it leaves the shared handles alone.
  void StartShooting() override { StartRoutine(Shooting(1)); }

  Routine Shoot1() override {
    for (int salvo = 0; salvo < 5; ++salvo) {
      co_await HangLoot(6, 700, 700, 0.1f);
      co_await WaitForGameTime(0.5f);
    }
    co_await WaitForGameTime(5);
  }

  Routine Shoot2() override { return Idle(); }
};

}  // namespace lumenwick
