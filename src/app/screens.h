// Every call that runs upward: what the core, the world and the services ask of the screens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/routine.h"

namespace lumenwick {

class Node;

// The calls go to the Screens that was made last and still lives. Without one they reach these
// defaults, which do nothing, so each layer also runs without those above it.
class Screens {
 public:
  static Screens* instance;  // never null

  Screens() { instance = this; }
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;
  virtual ~Screens();

  // Start-up.
  virtual void InitImageText() {}
  virtual void InitQuestDialog() {}  // also after a cloud load

  // The start page.
  virtual void RebuildStartPage() {}
  virtual void ForceOffGPGSUI() {}

  // The message box: a notice, and a question whose action runs on Yes.
  virtual void ShowNotice(std::string_view /*title*/, std::string_view /*text*/) {}
  virtual void Ask(std::string_view /*text*/, const std::function<void()>& /*action*/) {}
  // A notice that lasts while it is in the box. `answered` runs once the player has answered it,
  // and not when a later message or a change of page takes it away.
  virtual Routine Notice(std::string_view /*text*/, const std::function<void()>& /*answered*/) {
    return {};
  }

  // Dialogs that decide for themselves whether to open.
  static constexpr int kMoveHint = 1;
  static constexpr int kPowerUpHint = 2;
  virtual void OfferTutorial(int /*hint*/) {}
  virtual void OpenStory(std::string_view /*path*/) {}

  virtual void ShowLeaderboard(int /*stage*/, int /*mode*/, bool /*bosstime*/) {}

  // The status bar and the hit-point gauge.
  virtual void OnGame() {}
  virtual void OnBossAttack() {}
  virtual void SetHighScore(std::int64_t /*score*/) {}
  virtual void SetScore(std::int64_t /*score*/) {}
  virtual void SetCombo(int /*combo*/) {}
  virtual void SetGold(int /*gold*/) {}
  virtual void SetHp(float /*newhp*/) {}
  virtual void DamageHp(float /*newhp*/) {}

  // Screenshots. `cg`, which may be null, is left out of the picture.
  virtual Routine TakeScreenShot(Node* /*cg*/) { return {}; }
  virtual void SaveScreenShot(Node* /*cg*/) {}
  virtual bool textureok() const { return true; }
};

}  // namespace lumenwick
