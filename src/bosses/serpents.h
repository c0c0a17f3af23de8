// Chains of enemies, each chasing the one in front. Each comment begins with the spec's parameters.
#pragma once

#include <array>

#include "behaviours/ai_attack_base.h"
#include "bosses/pick.h"
#include "progress/user_data.h"

namespace lumenwick {

// Each member makes the next one as it is spawned, so the whole chain appears at once.
class SerpentPart : public AIAttackBase {
 protected:
  static constexpr std::array<std::string_view, 5> kBodies{"sbody_hari", "sbody_fire", "sbody_wisp",
                                                           "sbody_rock", "sbody_vrock"};
  static constexpr std::array<std::string_view, 3> kTails{"", "stail_hinoko", "stail_fire"};

  // How many members are still to come behind this one.
  float behind() const { return _aiparam[0]; }

  void Trail(std::optional<std::string_view> kind, std::string_view ai) {
    if (kind) EnemySpread(*kind, {.angle = _curdir(), .speed = _movespeed(), .ai = ai});
  }

  void TrailPlainSegment() {
    if (behind() > 0) Trail("sbody", Spec("sbody", behind() - 1));
  }
};

// Follows the member in front, and goes up in smoke once that one is gone.
class Segment : public SerpentPart {
 protected:
  // One shot to each side, `adjust` pixels out.
  Routine Shoot(std::string_view bullet, PerMode<float> interval, PerMode<float> speed,
                float adjust) {
    for (;;) {
      co_await WaitForGameTime(interval[UserData.stagemode]);
      Ring(bullet,
           {.angle = _curdir(), .speed = speed[UserData.stagemode], .count = 2, .adjust = adjust});
    }
  }

 private:
  void MoveKeep() override { _parentexists() ? MoveToPoint(_parentpos()) : Delete(); }

  void MoveDelete() override {
    Smoke(3);
    Destroy();
  }
};

// segments. Homes on the player.
class AIshead final : public SerpentPart {
  void PreCreate() override { TrailPlainSegment(); }
  void MoveKeep() override { DirToPlayer(); }
};

// segments behind it.
class AIsbody final : public Segment {
  static constexpr PerMode<float> interval{3, 1.5f, 1};
  static constexpr PerMode<float> speed{400, 400, 400};

  void PreCreate() override { TrailPlainSegment(); }
  void PostCreate() override { StartRoutine(Shoot("hari", interval, speed, 10)); }
};

// members;turn rate;life, 0 for no end;body kind;tail kind;sprite mode;movement;1 for members that
// fire. The sprites that turn with their heading are, by mode: 0 all, 1 the head's, 2 the members'.
class AIshead_ex final : public SerpentPart {
  static constexpr float anglerandomwidth = 5;

  void PreCreate() override {
    const ParamsforAI& p = _aiparam;
    _curturnspeed() = p[1];
    if (p[5] == 0 || p[5] == 1) SetSprDirType(eSprDirType::SYNC_DIR);
    if (behind() > 0) {
      Trail(Pick(kBodies, p[3], "serpent body"),
            Spec("sbody_ex", behind() - 1, p[1], p[3], p[4], p[5], p[7]));
    }
  }

  void PostCreate() override {
    if (_aiparam[6] == 0) DirToPlayer();
    if (_aiparam[6] == 1) StartRoutine(MoveProc1());
    if (_aiparam[6] == 2) StartRoutine(MoveProc2());
  }

  void MoveKeep() override {
    if (_aiparam[2] != 0 && _statustime() > _aiparam[2]) Delete();
  }

  // Strikes at where the player is, rears, and strikes again.
  Routine MoveProc1() {
    for (;;) {
      co_await DirToPointProc(_playerpos());
      _curmovespeed() = _targetmovespeed() = 1;
      DirToPlayer();
      co_await WaitForGameTime(0.35f);
      _targetmovespeed() = _movespeed();
      co_await WaitForGameTime(0.01f);
    }
  }

  Routine MoveProc2() {
    for (;;) {
      BounceInField(anglerandomwidth);
      co_await NextFrame();
    }
  }
};

// members behind it;turn rate;body kind;tail kind;sprite mode;1 to fire.
class AIsbody_ex final : public Segment {
  static constexpr PerMode<float> interval{4, 3, 2};
  static constexpr PerMode<float> speed{300, 400, 500};

  void PreCreate() override {
    const ParamsforAI& p = _aiparam;
    _curturnspeed() = p[1];
    if (p[4] == 0 || p[4] == 2) SetSprDirType(eSprDirType::SYNC_DIR);
    if (behind() <= 0) return;
    const bool tailIsNext = behind() == 1 && p[3] != 0;
    Trail(tailIsNext ? Pick(kTails, p[3], "serpent tail") : Pick(kBodies, p[2], "serpent body"),
          Spec("sbody_ex", behind() - 1, p[1], p[2], p[3], p[4], p[5]));
  }

  void PostCreate() override {
    if (_aiparam[5] == 1) StartRoutine(Shoot("fire", interval, speed, 22));
  }
};

}  // namespace lumenwick
