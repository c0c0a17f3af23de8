// What spawns a group of enemies, and the scenery. Each comment begins with the spec's parameters.
#pragma once

#include <array>
#include <span>

#include "behaviours/scripted.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {

// Stands still, spawns its group one by one, and is gone.
class Generator : public AIAttackBase {
 protected:
  virtual Routine Shoot() = 0;

  // The kind that the first parameter picks; no enemy at all when it lies outside the list.
  std::string_view Kind(std::span<const std::string_view> eid) const {
    const int index = FloorToInt(_aiparam[0]);
    return index >= 0 && index < std::ssize(eid) ? eid[index] : "";
  }

  static int GroupSize(float count, float pause) {
    return pause > 0 ? CeilToInt(count) : std::min(CeilToInt(count), kMostInAFrame);
  }

 private:
  void PostCreate() override {
    _curmovespeed() = _targetmovespeed() = 0;
    StartRoutine(Shoot());
  }
};

// kind;angle step;radius;speed;count;pause. A circle that closes in on the player.
class AIgenaround final : public Generator {
  static constexpr std::array<std::string_view, 4> eid{"wisp_ex", "wisp", "kurosuke", "slime"};

  Routine Shoot() override {
    const ParamsforAI& p = _aiparam;
    float angle = 0;
    for (int left = GroupSize(p[4], p[5]); left > 0; --left, angle += p[1]) {
      const Vec2 v = _playerpos() + VXMath::Heading(angle) * p[2];
      ObjRoot::CreateEnemy(nullptr, Kind(eid), "", "", v, angle + 180, p[3]);
      if (p[5] > 0) co_await WaitForGameTime(p[5]);
    }
    Destroy();
  }
};

// kind;heading;speed;count;pause. A nest on the ground, from which a stream leaves over the ground.
class AIgendir final : public Generator {
  static constexpr std::array<std::string_view, 3> eid{"bat_r", "snake_r", "bluebird_r"};

  void MoveKeep() override { RideTheGround(); }

  Routine Shoot() override {
    const ParamsforAI& p = _aiparam;
    const Vec2 v = VXMath::Heading(p[1]) * p[2] - Vec2{0, UIPageGame::_scrollspeed};
    for (int left = GroupSize(p[3], p[4]); left > 0; --left) {
      EnemySpread(Kind(eid), {.angle = VXMath::Angle(v), .speed = VXMath::Dist(v)});
      if (p[4] > 0) co_await WaitForGameTime(p[4]);
    }
    Destroy();
  }
};

// Lies on the ground.
class AIobstacle : public AIAttackBase {
  void PreCreate() override { _targetmovespeed() = 0; }
  void MoveKeep() override { RideTheGround(); }
};

// interval;limb kind. A body on the ground that throws out sixteen limbs, which die with it.
class AIgeso final : public Ticking<AIobstacle, 0> {
  void PostCreate() override {
    Ticking::PostCreate();
    const float kind = _aiparam[1];
    const std::string_view limb = kind == 2 ? "geso2" : (kind == 3 ? "geso3" : "geso1");
    EnemySpread(
        limb,
        {.from = {_parentpos().x, -80}, .speed = 600, .count = 16, .width = 20, .ai = "b_obs;1"});
  }
};

// slow-down rate. Tumbles, and gathers speed slowly.
class AIrock final : public AIAttackBase {
  void PreCreate() override {
    SetSprDirType(eSprDirType::BY_SETTINGS);
    _cursprdir() = RandomRange(0, 360);
    _cursprturnspeed() = RandomRange(-150, 150);
    _speeddownrate() = _aiparam[0];
    _accelmovespeed() = 0.45f * _movespeed();
  }
};

}  // namespace lumenwick
