// The diagnostic log, and the error that ends the program.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace lumenwick {

// Something the program cannot go on without. Its text is the one line that the user is shown.
class FatalError : public std::runtime_error {
 public:
  template <class... Args>
  explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

enum class eLogLevel { Note, Warning, Error };

void Log(eLogLevel level, std::string_view line);

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(eLogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(eLogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// For as long as it lives, takes the lines that would go to standard error.
class LogListener {
 public:
  using Handler = std::function<void(eLogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Handler _previous;
};

}  // namespace lumenwick
