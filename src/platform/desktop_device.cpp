/*
 * Answers what the game asks of its device from the desktop: time from a steady clock, links
 * through SDL, and the user's language, name and folders from the environment, the account entry
 * and /proc. DesktopDataHome only gathers values; ChooseDataHome decides from its arguments alone.
 */
#include "platform/desktop_device.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/log.h"

namespace lumenwick {
namespace {

std::string Environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

double DesktopDevice::PreciseSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

void DesktopDevice::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open {}: {}", url, SDL_GetError());
}

// The first variable that is not empty wins, cut at its first separator: "pt_BR.UTF-8" gives "pt",
// and the list "de:en" gives "de".
std::string DesktopLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@:"));
  }
  return "en";
}

std::string DesktopUserName() {
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : "player";
}

std::optional<std::filesystem::path> DesktopDataHome() {
  const passwd* user = getpwuid(getuid());
  return ChooseDataHome(Environment("XDG_DATA_HOME"), Environment("HOME"),
                        user ? user->pw_dir : nullptr);
}

std::optional<std::filesystem::path> ChooseDataHome(const std::string& xdgDataHome,
                                                    const std::string& home,
                                                    const char* accountHome) {
  const std::filesystem::path chosen = xdgDataHome;
  if (chosen.is_absolute()) return chosen;

  // The account's home stands in only for an empty HOME; a relative HOME gives none, even when the
  // account has a home.
  std::filesystem::path folder = home;
  if (home.empty() && accountHome) folder = accountHome;
  if (!folder.is_absolute()) return std::nullopt;
  return folder / ".local/share";
}

// The link names the running executable, whatever the working directory; read_symlink throws when
// it cannot be read.
std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace lumenwick
