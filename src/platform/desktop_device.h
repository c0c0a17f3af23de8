// A desktop in the role of the phone.
#pragma once

#include <chrono>

#include "engine/backend/device.h"

namespace lumenwick {

class DesktopDevice final : public Device {
 public:
  double PreciseSeconds() const override;
  void OpenUrl(const std::string& url) override;
  void Quit() override { _quitRequested = true; }

  bool quitRequested() const { return _quitRequested; }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  bool _quitRequested = false;
};

// The user's settings.
std::string DesktopLanguage();
std::string DesktopUserName();
std::filesystem::path DesktopDataHome();

std::filesystem::path ProgramFolder();

}  // namespace lumenwick
