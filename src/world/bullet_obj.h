// An enemy's bullet or a player's shot, as a row of the bullet table describes it.
#pragma once

#include "data/bullet_table.h"
#include "world/ai_obj.h"

namespace lumenwick {

class BulletObj final : public AIObj {
 public:
  explicit BulletObj(bool friendly);

  const BulletTableData* _data = nullptr;
  bool _createani = false;

  static const BulletTableData* Row(std::string_view id) { return BulletTable.Get(id); }
  void Init(const BulletTableData& row, const Spawn& spawn);

  std::string_view _bullet() const override { return _data->bullet; }
  bool BulletIsEnemy() const override { return _data->bullettype == 1; }
  float _rotate() const override { return _data->rotate; }
  void EnableCreateAni() override { _createani = true; }

  void Draw(DrawList& list, const DrawState& field) const;

 private:
  bool GrowsIn() const override { return _createani; }
  void OnDamaged(float /*amount*/) override { SpeedDown(); }
  void OnKilled(bool byPlayer) override;
};

}  // namespace lumenwick
