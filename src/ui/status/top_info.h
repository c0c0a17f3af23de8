// The bar above the field: the scores, the combo, the stage's gold and the pause button.
#pragma once

#include <cstdint>

#include "ui/widgets/num_text.h"

namespace lumenwick {

class UITopInfo final : public Node {
 public:
  static inline UITopInfo* instance = nullptr;

  UITopInfo();
  ~UITopInfo() override { instance = nullptr; }

  static void OnGame() { instance->Show(true, true); }
  static void OnBossAttack() { instance->Show(true, false); }
  static void OnStart() { instance->Show(false, false); }
  static void HideUI() { instance->SetActive(false); }

  static void SetHighScore(std::int64_t value) { instance->_highscore.Set(value); }
  static void SetScore(std::int64_t value) { instance->_score.Set(value); }
  static void SetCombo(int value) { instance->_combo->Set(value); }
  static void SetGold(int value) { instance->_gold->Set(value); }

 private:
  // Is told its number in every frame, and writes it only when it has changed.
  struct Score {
    Label* label = nullptr;
    std::optional<std::int64_t> shown;

    void Set(std::int64_t value);
  };

  void Show(bool game, bool highscore);

  Node* _gameuiroot;
  Node* _highscoreroot;
  Score _highscore;
  Score _score;
  UINumText* _combo;
  UINumText* _gold;
};

}  // namespace lumenwick
