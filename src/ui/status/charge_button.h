// The board that tells the bonuses on a play's experience and gold.
#pragma once

#include "engine/canvas/label.h"

namespace lumenwick {

class UIChargeButton final : public Node {
 public:
  static constexpr Vec2 kSize{400, 76};

  UIChargeButton();
  ~UIChargeButton() override { std::erase(_instances, this); }

  Label* _xpbonus;

  static void UpdateAllUI();
  void UpdateUI();

 private:
  void OnEnable() override { UpdateUI(); }

  static inline std::vector<UIChargeButton*> _instances;
};

}  // namespace lumenwick
