// Capsules, and the monsters that hatch from them. Each comment begins with the spec's parameters.
#pragma once

#include <array>

#include "app/sound_mgr.h"
#include "behaviours/ai_attack_base.h"
#include "bosses/pick.h"
#include "world/obj_root.h"

namespace lumenwick {

// Opens when it is shot down or when its time has come.
class Capsule : public AIAttackBase {
 protected:
  enum class eColor { Green, Yellow, Blue };

  void Open() {
    Delete();
    Smoke(3);
  }

  // The bottom of the shell stays on the ground, `drop` pixels below the capsule's centre.
  void Shatter(eColor color, float drop) {
    const int shade = static_cast<int>(color);
    SoundMgr::PlaySound("crashcapsule");
    Smoke(3);
    ObjRoot::CreateEffect(PtclObj::kFragment + shade, _curpos(), 4);
    ObjRoot::CreateEffect(PtclObj::kShell + shade, _curpos() - Vec2{0, drop}, 1);
  }
};

// monster;attack;its speed;its delay;seconds until it opens, 0 for never. Lies on the ground.
class AIcapsule final : public Capsule {
  static constexpr std::array<std::string_view, 7> mon{
      "bee_man_s", "werewolf_s", "goblin_purple_hood_s",
      "bee_man",   "werewolf",   "goblin_purple_helmet",
      "ggul"};
  static constexpr std::array<std::string_view, 9> mon_ai{
      "",        "C_StrAim", "C_Neraiuchi;1", "C_SprAimOdd", "C_SprAimEven",
      "C_Shot1", "C_Shot3",  "C_Shot5",       "C_Shot8"};

  void PreCreate() override {
    _curmovespeed() = _targetmovespeed() = 0;
    _obj->SkipCreate();
  }

  void MoveKeep() override {
    RideTheGround();
    if (_aiparam[4] > 0 && _statustime() > _aiparam[4]) Open();
  }

  void MoveDelete() override {
    Shatter(_aiparam[0] < 3 ? eColor::Green : eColor::Yellow, 44);
    const auto monster = Pick(mon, _aiparam[0], "capsule monster");
    const auto attack = Pick(mon_ai, _aiparam[1], "capsule attack");
    if (monster && attack) {
      EnemySpread(*monster, {.angle = RandomRange(0, 360),
                             .speed = _aiparam[2],
                             .ai = Spec("capmon1", _aiparam[3]),
                             .atk = *attack});
    }
    Destroy();
  }
};

// hero. The last boss's: slides in from the side and releases that hero's double.
class AIcapsule_ex final : public Capsule {
  static constexpr std::array<std::string_view, 6> mon{"clone_knight",  "clone_wizard",
                                                       "clone_archer",  "clone_sorcerer",
                                                       "clone_warrior", "clone_ninja"};

  void PreCreate() override { _obj->SkipCreate(); }
  void PostCreate() override { StartRoutine(MoveProc()); }

  Routine MoveProc() {
    RefreshDifficulty();
    co_await MoveToPointProc({_curposx() / 1.7f, _curposy()});
    _curmovespeed() = 0;
    co_await WaitForGameTime(10);
    Open();
  }

  void MoveDelete() override {
    (_curposx() < 0 ? bosscapsulecrashed1 : bosscapsulecrashed2) = true;
    Shatter(eColor::Blue, 40);
    if (const auto clone = Pick(mon, _aiparam[0], "clone")) {
      EnemySpread(*clone, {.angle = 0, .speed = 200, .ai = *clone});
    }
    Destroy();
  }
};

// Alive at once, and flies straight on.
class AIcapmon2 : public AIAttackBase {
 protected:
  void PreCreate() override {
    _obj->SkipCreate();
    _curmovespeed() = 0;
  }
};

class AIcapmon3 final : public AIcapmon2 {};

// delay. Bounces around the field, and starts its attack anew every three seconds.
class AIcapmon1 final : public AIcapmon2 {
  void PreCreate() override {
    AIcapmon2::PreCreate();
    StartRoutine(Shoot());
  }

  void MoveKeep() override { BounceInField(5); }

  Routine Shoot() {
    co_await WaitForGameTime(_aiparam[0]);
    for (;;) {
      Attack();
      co_await WaitForGameTime(3);
      co_await NextFrame();
    }
  }
};

}  // namespace lumenwick
