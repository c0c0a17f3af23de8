// The service's own achievements screen: all twenty, and which of them the player has earned.
#pragma once

#include "engine/backend/game_services.h"
#include "ui/online/service_overlay.h"

namespace lumenwick {

class ServiceAchievements final : public ServiceOverlay {
 public:
  ServiceAchievements() : ServiceOverlay("achievements", Localized("achievementstitle")) {}

 private:
  void OnEnterDlg() override;
  void Fill(const std::vector<GameServices::Achievement>& achievements);
  void AddRow(std::string_view shortName, bool completed);
};

}  // namespace lumenwick
