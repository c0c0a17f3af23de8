// A desktop in the role of the phone.
#pragma once

#include <chrono>
#include <optional>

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
// XDG_DATA_HOME, or .local/share under the home folder; none when neither is an absolute path.
std::optional<std::filesystem::path> DesktopDataHome();

// The same choice from the variables' values and the home folder of the user's account entry
// (null without one). A relative folder would depend on where the game was started, so it counts
// as none.
std::optional<std::filesystem::path> ChooseDataHome(const std::string& xdgDataHome,
                                                    const std::string& home,
                                                    const char* accountHome);

std::filesystem::path ProgramFolder();

}  // namespace lumenwick
