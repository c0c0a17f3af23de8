// What both last bosses do: come in with the ground, stop the road, talk, and hurl their loot.
#pragma once

#include <array>

#include "app/screens.h"
#include "app/util.h"
#include "bosses/stage_boss.h"
#include "progress/user_data.h"
#include "world/page_game.h"

namespace lumenwick {

class Thief : public StageBoss {
 protected:
  static constexpr float kHeight = 200;

  // `repertoire` is how many of the stories for later loops it knows, and how many kinds of loot.
  Thief(Phases phases, int repertoire) : StageBoss(phases), _repertoire(repertoire) {}

  std::string_view AnyLoot() const { return eid[Util::Rand(_repertoire)]; }

  // Hangs loot in the air, left and right in turn and ever further out. What is hung later waits
  // less, so that it all falls at about the same time.
  Routine HangLoot(int pairs, float minSpeed, float maxSpeed, float seconds) {
    for (int i = 0; i < pairs; ++i) {
      const float reach = 40 + 45.0f * i;
      Hang(-reach, 2.0f - 0.2f * i + RandomRange(-0.5f, 1), minSpeed, maxSpeed);
      co_await WaitForGameTime(seconds);
      Hang(reach, 1.9f - 0.2f * i + RandomRange(-0.5f, 0.1f), minSpeed, maxSpeed);
      co_await WaitForGameTime(seconds);
    }
  }

  void Arrive() override {
    HoldHeight();
    UIPageGame::_scrollspeed = 0;
    Screens::instance->OpenStory(UserData.loop == 0 ? "data/lb0"
                                                    : demoscript[Util::Rand(_repertoire)]);
  }

 private:
  static constexpr std::array<std::string_view, 6> demoscript{"data/lb1", "data/lb2", "data/lb3",
                                                              "data/lb4", "data/lb5", "data/lb6"};
  static constexpr std::array<std::string_view, 6> eid{"gob1", "gob2", "gob3",
                                                       "gob4", "gob5", "gob6"};

  void PreCreate() override {
    _curmovespeed() = _targetmovespeed() = 0;
    _obj->SkipCreate();
  }

  void Descend() override { RideTheGround(); }
  Routine Move() override { return Idle(); }

  void Hang(float x, float delay, float minSpeed, float maxSpeed) {
    const std::string_view loot = AnyLoot();
    BulletSpread(loot, {.from = {x + RandomRange(-20, 20), RandomRange(-40, 70)},
                        .speed = RandomRange(minSpeed, maxSpeed),
                        .ai = Spec("GobItem", delay)});
  }

  int _repertoire;
};

}  // namespace lumenwick
