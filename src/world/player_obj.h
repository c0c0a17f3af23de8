// The hero: moved by the finger's drag, a ghost for a second after every hit.
#pragma once

#include "app/field.h"
#include "data/chr_skin_table.h"
#include "data/chr_table.h"
#include "world/col_obj.h"
#include "world/range_spr.h"
#include "world/spr_obj.h"

namespace lumenwick {

class PlayerObj final : public ColObj {
 public:
  static constexpr Rect kMovementBox{{-270, -400}, {270, 250}};
  static constexpr Vec2 kStart{0, -200};

  PlayerObj();

  SprObj _anisprobj{layer::kGround};

  void Init(int chrid);

  // Takes the statistics of the character at its level, in its selected skin.
  void ChangeChr(int chrid);

  // All three keep the player in the movement box.
  void SetPos(Vec2 pos);
  void Border() { SetPos(_curpos); }
  void Move(Vec2 drag);

  bool _ghost() const override { return _ghosttime > SystemRoot::time(); }
  void SetGhost();

  void Heal(float amount);
  void HealRate(float rate) { Heal(_hpmax * rate * 0.01f); }  // in percent

  // Also writes the slow-motion factor: half speed for a ghost.
  void Step();
  void Draw(DrawList& list, const DrawState& field) const;

 private:
  void OnDamaged(float amount) override;
  void OnKilled(bool byPlayer) override;

  void Face(Vec2 drag);
  void SetShadowPosScale(float width, float pos);

  const ChrTableData* _data = nullptr;
  const ChrSkinTableData* _skindata = nullptr;
  float _ghosttime = 0;  // the game time until which nothing hits it

  SpriteRenderer _shadow{.layer = layer::kShadow};
  SpriteRenderer _atari{.layer = layer::kHitBox, .order = 1, .color = kRed};
  SpriteRenderer _atarioutline{.layer = layer::kHitBox};
  RangeSpr _rangespr;
};

}  // namespace lumenwick
