// The twelve attack patterns that a script shapes with the numbers of its attack spec.
//
// All begin `speed;count;spacing;volleys;wait`, those of ShapedVolleys with a shape before that.
// What follows is each one's own.

#include "behaviours/ai_attack_base.h"

namespace lumenwick {

Routine AIAttackBase::Volleys(Pattern pattern, Spec ai) {
  const ParamsforAI& q = _atkparam;
  const std::size_t first = pattern.first;
  Volley volley{.angle = q[5],
                .speed = q[first],
                .count = TruncToInt(q[first + 1]),
                .width = q[first + 2],
                .ai = ai};

  for (int left = TruncToInt(q[first + 3]); left > 0; --left) {
    if (pattern.aim == eAim::AtPlayer) volley.angle = AngleToPlayer();
    if (pattern.aim == eAim::Spinning) volley.angle = q[5] + q[6] * _statustime() * 10;
    if (pattern.smokes) Smoke();
    pattern.shape == eShape::Row ? ShootStraight(volley) : ShootSpread(volley);
    co_await WaitForGameTime(q[first + 4]);
  }
}

// Aimed; the first parameter is 0 for fans and anything else for rows.
Routine AIAttackBase::ShapedVolleys(Spec ai) {
  return Volleys({_atkparam[0] != 0 ? eShape::Row : eShape::Fan, eAim::AtPlayer, 1}, ai);
}

Routine AIAttackBase::AimShotEx() { return ShapedVolleys(Spec("")); }

// ...;straight seconds;homing seconds
Routine AIAttackBase::Homing() {
  return ShapedVolleys(Spec("b_homing", _atkparam[6], _atkparam[7]));
}

// ...;fast seconds;slow speed;slow seconds
Routine AIAttackBase::Hensoku() {
  const ParamsforAI& q = _atkparam;
  return ShapedVolleys(Spec("b_hensoku", q[6], q[7], q[8], q[1]));
}

Routine AIAttackBase::StrAim() { return Volleys({eShape::Row, eAim::AtPlayer}); }
Routine AIAttackBase::SprAim() { return Volleys({eShape::Fan, eAim::AtPlayer}); }

// ...;angle
Routine AIAttackBase::StrDir() { return Volleys({eShape::Row, eAim::Fixed}); }
Routine AIAttackBase::SprDir() { return Volleys({eShape::Fan, eAim::Fixed}); }

// ...;angle. Drops its shots on the ground.
Routine AIAttackBase::SprDir_obs() {
  return Volleys({.shape = eShape::Fan, .aim = eAim::Fixed, .smokes = true}, Spec("b_obs"));
}

// ...;angle;life
Routine AIAttackBase::SprDir_van() {
  return Volleys({.shape = eShape::Fan, .aim = eAim::Fixed, .smokes = true},
                 Spec("b_van", _atkparam[6]));
}

// ...;start angle;spin in tens of degrees a second
Routine AIAttackBase::Kaiten() { return Volleys({eShape::Fan, eAim::Spinning}); }

// ...;the four parameters of "b_neraiuchi"
Routine AIAttackBase::NeraiuchiStr() {
  const ParamsforAI& q = _atkparam;
  return Volleys({eShape::Row, eAim::AtPlayer}, Spec("b_neraiuchi", q[5], q[6], q[7], q[8]));
}

Routine AIAttackBase::NeraiuchiSpr() {
  const ParamsforAI& q = _atkparam;
  return Volleys({eShape::Fan, eAim::AtPlayer}, Spec("b_neraiuchi", q[5], q[6], q[7], q[8]));
}

}  // namespace lumenwick
