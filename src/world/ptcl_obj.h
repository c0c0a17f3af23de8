// An effect particle: smoke, an explosion, or what is left of a capsule.
#pragma once

#include "world/obj.h"
#include "world/spr_obj.h"

namespace lumenwick {

inline constexpr int kParticleOrder = -1000;

class PtclObj final : public Obj {
 public:
  // The kinds. Fragments and shells come in three colours each: add 0 green, 1 yellow or 2 blue.
  static constexpr int kSmoke = 0;
  static constexpr int kExplosion = 2;
  static constexpr int kFragment = 3;
  static constexpr int kShell = 6;

  int _type = kSmoke;
  SprObj _spr;

  void Init(int type, Vec2 pos);
  void Step();
  void Draw(DrawList& list, const DrawState& field) const {
    DrawBody(list, field, _spr.m_renderer);
  }

 private:
  void InitSmoke();
  void InitExplosion();
  void InitFragment(std::size_t colour);
  void InitShell(std::size_t colour);

  void ShowStill(std::string_view name, float scale);
  void Launch(float dir, float speed, float targetspeed, float easing);
  void Tumble(float fastestSpin);

  void UpdateKeep() override { MoveCustom(); }
  void UpdateDelete() override;
  void MoveCustom();

  float _lifetime = 0;    // seconds in KEEP
  float _deletetime = 0;  // seconds in DELETE
};

}  // namespace lumenwick
