/*
 * Runs a program through GLib, waits for it and collects both its outputs. Failing to start and
 * ending badly both throw.
 */
#include "pack/process.h"

#include <glib.h>

#include "pack/failure.h"

namespace lumenwick::pack {

ProcessOutput RunProcess(const Command& command) {
  // GLib wants writable char pointers. They point into this copy, which must outlive the call, and
  // a null ends the list.
  Command arguments = command;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // Leaving the descriptors open lets GLib spawn the program without copying this process.
  constexpr auto kFlags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN);
  g_autofree char* out = nullptr;
  g_autofree char* errors = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, argv.data(), nullptr, kFlags, nullptr, nullptr, &out, &errors, &status,
                    &error)) {
    Fail("{}", error->message);
  }
  if (!g_spawn_check_wait_status(status, &error)) {
    // Prefers what the program wrote to its error output, then its normal output, then GLib's own
    // words.
    Fail("{} failed: {}", command.front(), *errors ? errors : *out ? out : error->message);
  }
  return {out, errors};
}

}  // namespace lumenwick::pack
