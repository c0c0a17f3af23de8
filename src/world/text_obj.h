// A floating score: the points and, from x2 on, the multiplier.
#pragma once

#include "world/image_text.h"
#include "world/obj.h"

namespace lumenwick {

class TextObj final : public Obj {
 public:
  // The styles.
  static constexpr int kItem = 0;
  static constexpr int kEnemy = 1;
  static constexpr int kBoss = 2;

  static inline int _order = 0;  // of the next popup, which draws over all before it

  void Init(int type, int score, int multiplier, Vec2 pos);
  void Draw(DrawList& list, const DrawState& field) const;

 private:
  void Set(int score, int multiplier);

  void OnChangeStatus(eObjStatus status) override;
  void UpdateKeep() override { UpdateParameters(); }
  void UpdateDelete() override;

  float _scale = 1;
  Vec2 _stretch;
  bool _showsMultiplier = false;
  ImageText _left{"{0}", ImageText::eAlign::Right, Color::Hex(0xe6dcc6)};
  ImageText _right{"x{0}", ImageText::eAlign::Left, Color::Hex(0xffd45e)};
};

}  // namespace lumenwick
