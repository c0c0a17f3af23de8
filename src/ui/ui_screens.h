// Hands the calls of the lower layers on to the pages and dialogs that they are meant for.
#pragma once

#include "app/screens.h"

namespace lumenwick {

// Has no fields, as the state lives in the objects it calls. A new call must be declared in
// Screens first, since each method here overrides one of its own.
class UIScreens final : public Screens {
 public:
  void InitImageText() override;
  void InitQuestDialog() override;

  void RebuildStartPage() override;
  void ForceOffGPGSUI() override;

  void ShowNotice(std::string_view title, std::string_view text) override;
  void Ask(std::string_view text, const std::function<void()>& action) override;
  // Unlike ShowNotice, hands the routine to the caller, who can wait for it.
  Routine Notice(std::string_view text, const std::function<void()>& answered) override;

  void OfferTutorial(int hint) override;
  void OpenStory(std::string_view path) override;

  void ShowLeaderboard(int stage, int mode, bool bosstime) override;

  void OnGame() override;
  // Shows the same bar as OnGame, but without the high score.
  void OnBossAttack() override;
  void SetHighScore(std::int64_t score) override;
  void SetScore(std::int64_t score) override;
  void SetCombo(int combo) override;
  void SetGold(int gold) override;
  // Moves both bars at once, whereas DamageHp lets the pale one trail behind.
  void SetHp(float newhp) override;
  void DamageHp(float newhp) override;

  Routine TakeScreenShot(Node* cg) override;
  void SaveScreenShot(Node* cg) override;
  bool textureok() const override;
};

}  // namespace lumenwick
