/*
 * Hands a line to the installed listener, or writes it to standard error when there is none.
 */
#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace lumenwick {
namespace {

LogListener::Handler listener;

}  // namespace

void Log(eLogLevel level, std::string_view line) {
  if (listener) return listener(level, line);
  constexpr const char* kLabels[] = {"note", "warning", "error"};
  const char* label = kLabels[static_cast<int>(level)];
  std::fputs(fmt::format("{}: {}\n", label, line).c_str(), stderr);
}

// Listeners nest: each puts back the one it replaced, so they must go in reverse order.
LogListener::LogListener(Handler handler)
    : _previous(std::exchange(listener, std::move(handler))) {}

LogListener::~LogListener() { listener = std::move(_previous); }

}  // namespace lumenwick
