// The twenty achievements, by their short names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/build_settings.h"
#include "app/format.h"

namespace lumenwick {

// In the order of their screen.
inline constexpr std::array<std::string_view, 20> kAchievements{
    "stage1clear",  "stage5clear",  "stage10clear",   "2ndloopclear",  "3rdloopclear",
    "easyclear",    "normalclear",  "hardclear",      "untouchable",   "blissfuldeath",
    "unlockwizard", "unlockarcher", "unlocksorcerer", "unlockwarrior", "unlockninja",
    "level10",      "level20",      "level30",        "level40",       "level50"};

// What the service knows it by.
inline std::string AchievementId(std::string_view shortName) {
  return Format(build::kAchievementId, shortName);
}

}  // namespace lumenwick
