// The two bursts that the volcano teaches both its bosses.
#pragma once

#include <array>

#include "bosses/stage_boss.h"
#include "progress/user_data.h"

namespace lumenwick {

class FireBoss : public StageBoss {
 protected:
  using StageBoss::StageBoss;

  static constexpr PerMode<float> speed{400, 500, 600};
  static constexpr PerMode<float> speed1{350, 400, 500};
  static constexpr PerMode<float> speed2{300, 350, 400};

  // The maximum speed at which a bullet flies at `pace` on every loop.
  static float Unscaled(float pace) { return pace / UserData.enemytbulletspeedrate; }

  // Three shots that gather speed, aimed give or take `wobble` degrees: one more such group for
  // each step up in mode.
  void Spit(Vec2 mouth, float wobble, float spacing) {
    const float aim = AngleToPlayer() + RandomRange(-wobble, wobble);
    const auto group = [&](float pace) {
      BulletSpread("ebullet_ex", {.from = mouth,
                                  .angle = aim,
                                  .speed = pace,
                                  .count = 3,
                                  .width = spacing,
                                  .ai = Spec("b_kasoku", pace, 600)});
    };
    if (difficult >= 1) group(speed2());
    if (difficult >= 2) group(speed1());
    group(speed());
  }

  // Eight rings that open to different widths and come down as streaks of fire.
  void FireCurtain(Vec2 mouth) {
    static constexpr std::array<std::string_view, 8> kRings{
        "b_hensoku_dir;0.1;0;1;1200",     "b_hensoku_dir;0.1;0;1.04;1100",
        "b_hensoku_dir;0.09;0;1.08;1000", "b_hensoku_dir;0.08;0;1.11;900",
        "b_hensoku_dir;0.07;0;1.13;800",  "b_hensoku_dir;0.06;0;1.15;700",
        "b_hensoku_dir;0.05;0;1.15;600",  "b_hensoku_dir;0.04;0;1.15;500"};
    for (const std::string_view ai : kRings) {
      Ring(
          ai == kRings.front() ? "fire_ex" : "fire",
          {.from = mouth, .angle = AngleToPlayer(), .speed = Unscaled(1200), .count = 8, .ai = ai});
    }
  }
};

}  // namespace lumenwick
