// The base of every concrete behaviour: the attack patterns, and the state that all of them share.
#pragma once

#include "behaviours/ai_base.h"

namespace lumenwick {

// By itself it is the behaviour of an empty spec: the carrier flies straight on and never attacks.
class AIAttackBase : public AIBase {
 public:
  // The mode as of the last RefreshDifficulty by any behaviour: 0 Easy, 1 Normal, 2 Hard.
  static inline int difficult = 0;

  // The two shooting routines of the stage boss, of which there is one at a time.
  static inline RoutineHandle co_shoot1;
  static inline RoutineHandle co_shoot2;

  // Whether the last boss's capsule on the left, and on the right, has opened.
  static inline bool bosscapsulecrashed1 = false;
  static inline bool bosscapsulecrashed2 = false;

  static constexpr float deathtime = 13;  // seconds that a clone lives

  // Puts the statics back as they are when the application starts.
  static void ResetStatics();

 protected:
  // A value for each mode, of which `()` gives the one for `difficult`.
  template <class T>
  struct PerMode {
    T easy, normal, hard;
    T operator[](int mode) const { return mode == 0 ? easy : (mode == 1 ? normal : hard); }
    T operator()() const { return (*this)[difficult]; }
  };

  static void RefreshDifficulty();

  AttackRoutine FindAttack(std::string_view name) const override;

  // The attack ticker: attacks whenever the game clock passes a multiple of `seconds`, so that all
  // carriers with one interval fire together. Never, for an interval of 0.
  Routine ShootAtOnce(float seconds);

  // One shot of the carrier's own kind, straight at the player.
  void ShootAimed(std::string_view ai, float shotSpeed);

  // The patterns that take their numbers from the attack spec, in free_patterns.cpp.
  Routine AimShotEx();
  Routine StrAim();
  Routine SprAim();
  Routine StrDir();
  Routine SprDir();
  Routine SprDir_obs();
  Routine SprDir_van();
  Routine Kaiten();
  Routine Homing();
  Routine Hensoku();
  Routine NeraiuchiStr();
  Routine NeraiuchiSpr();

  // The patterns that take theirs from the mode, in mode_patterns.cpp.
  Routine C_StrAim();
  Routine C_SprAimOdd();
  Routine C_SprAimEven();
  Routine C_Neraiuchi();
  Routine C_Shot0();
  Routine C_Shot1();
  Routine C_Shot2();
  Routine C_Shot3();
  Routine C_Shot4();
  Routine C_Shot5();
  Routine C_Shot6();
  Routine C_Shot7();
  Routine C_Shot8();
  Routine C_Shot9();

  // Pieces of those, from which the mid-bosses build their own.
  static Volley EvenRing(float angle, Vec2 from = {});
  void TwinRings(Vec2 mount);
  void NeedleRings(float angle);
  Routine WindingSpiral(PerMode<float> pause);
  Routine BunchingStreams();

 private:
  static constexpr PerMode<int> WayOdd{3, 5, 7};
  static constexpr PerMode<int> WayEven{4, 6, 8};
  static constexpr PerMode<float> speed{200, 300, 300};
  static constexpr PerMode<float> interval{0.6f, 0.3f, 0.3f};

  enum class eShape { Fan, Row };
  enum class eAim { AtPlayer, Fixed, Spinning };

  // What tells one free pattern from another.
  struct Pattern {
    eShape shape;
    eAim aim;
    std::size_t first = 0;  // the parameter at which speed, count, spacing, volleys and wait begin
    bool smokes = false;
  };

  Routine Volleys(Pattern pattern, Spec ai = Spec(""));
  Routine ShapedVolleys(Spec ai);
  Routine AimedFans(PerMode<int> way, PerMode<float> angle);
  int VolleyCount() const;
  float Spin(float rate) const;
};

}  // namespace lumenwick
