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

std::filesystem::path DesktopDataHome() {
  std::filesystem::path chosen = Environment("XDG_DATA_HOME");
  if (chosen.is_absolute()) return chosen;

  std::filesystem::path home = Environment("HOME");
  if (const passwd* user = getpwuid(getuid()); user && home.empty()) home = user->pw_dir;
  return home / ".local/share";
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace lumenwick
