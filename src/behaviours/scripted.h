// The two shapes that most behaviours have, and the rule that some add to them.
#pragma once

#include "behaviours/ai_attack_base.h"

namespace lumenwick {

// Runs one script from the moment its carrier comes alive.
class Scripted : public AIAttackBase {
 public:
  void PostCreate() override { StartRoutine(MoveProc()); }

 protected:
  virtual Routine MoveProc() = 0;

  // An attack spec may name the script itself, which then starts over at each attack.
  AttackRoutine FindAttack(std::string_view name) const override {
    return name == "MoveProc" ? AsAttack(&Scripted::MoveProc) : AIAttackBase::FindAttack(name);
  }
};

// `Base`, and the attack ticker at the interval in parameter `kInterval`.
template <class Base, std::size_t kInterval>
class Ticking : public Base {
 public:
  void PostCreate() override {
    Base::PostCreate();
    this->StartRoutine(this->ShootAtOnce(this->_aiparam[kInterval]));
  }
};

// `Base`, gone in a puff of smoke once whatever fired it is gone.
template <class Base>
class DiesWithParent : public Base {
 public:
  void MoveKeep() override { this->DieWithParent(); }
};

}  // namespace lumenwick
