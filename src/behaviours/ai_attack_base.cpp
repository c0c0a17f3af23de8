/*
 * Finds attack patterns by name, repeats them on the game clock and resets the state that
 * behaviours share. FindAttack supplies the routine that AIBase stores at Init, and ShootAtOnce
 * sets it off through Attack. `difficult` is static, so one RefreshDifficulty changes the mode for
 * all behaviours at once.
 */
#include "behaviours/ai_attack_base.h"

#include <cmath>
#include <utility>

#include "progress/user_data.h"

namespace lumenwick {

void AIAttackBase::ResetStatics() {
  difficult = 0;
  co_shoot1 = co_shoot2 = {};
  bosscapsulecrashed1 = bosscapsulecrashed2 = false;
}

void AIAttackBase::RefreshDifficulty() { difficult = UserData.stagemode; }

AIBase::AttackRoutine AIAttackBase::FindAttack(std::string_view name) const {
  using Self = AIAttackBase;
  // These are the names that attack specs use, matched exactly. A pattern left out of the table
  // cannot be found, and the null that results makes Attack do nothing.
  static constexpr std::pair<std::string_view, Routine (Self::*)()> kPatterns[] = {
      {"AimShotEx", &Self::AimShotEx},
      {"StrAim", &Self::StrAim},
      {"SprAim", &Self::SprAim},
      {"StrDir", &Self::StrDir},
      {"SprDir", &Self::SprDir},
      {"SprDir_obs", &Self::SprDir_obs},
      {"SprDir_van", &Self::SprDir_van},
      {"Kaiten", &Self::Kaiten},
      {"Homing", &Self::Homing},
      {"Hensoku", &Self::Hensoku},
      {"NeraiuchiStr", &Self::NeraiuchiStr},
      {"NeraiuchiSpr", &Self::NeraiuchiSpr},
      {"C_StrAim", &Self::C_StrAim},
      {"C_SprAimOdd", &Self::C_SprAimOdd},
      {"C_SprAimEven", &Self::C_SprAimEven},
      {"C_Neraiuchi", &Self::C_Neraiuchi},
      {"C_Shot0", &Self::C_Shot0},
      {"C_Shot1", &Self::C_Shot1},
      {"C_Shot2", &Self::C_Shot2},
      {"C_Shot3", &Self::C_Shot3},
      {"C_Shot4", &Self::C_Shot4},
      {"C_Shot5", &Self::C_Shot5},
      {"C_Shot6", &Self::C_Shot6},
      {"C_Shot7", &Self::C_Shot7},
      {"C_Shot8", &Self::C_Shot8},
      {"C_Shot9", &Self::C_Shot9},
  };
  for (const auto& [known, pattern] : kPatterns) {
    if (known == name) return AsAttack(pattern);
  }
  return nullptr;
}

// Each frame starts from the last one's count, so rounding never drops or doubles a multiple.
Routine AIAttackBase::ShootAtOnce(float seconds) {
  if (seconds == 0) co_return;
  // Counting from the previous frame lets a ticker started on a multiple fire at once: at 1.01 s,
  // with 0.5 s and a 60 Hz frame, the count goes from 1 to 2.
  float prev = std::floor((SystemRoot::time() - SystemRoot::deltaTime()) / seconds);
  for (;;) {
    const float now = std::floor(SystemRoot::time() / seconds);
    // Several multiples passed in one frame still make one attack.
    if (std::exchange(prev, now) != now) Attack();
    co_await NextFrame();
  }
}

void AIAttackBase::ShootAimed(std::string_view ai, float shotSpeed) {
  ShootStraight({.angle = AngleToPlayer(), .speed = shotSpeed, .ai = ai});
}

}  // namespace lumenwick
