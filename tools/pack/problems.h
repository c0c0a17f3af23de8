// What is wrong with the content, and in which file and line.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace lumenwick::pack {

struct Location {
  std::filesystem::path file;
  int line = 1;
};

// A failure that knows its place.
struct LocatedError : std::runtime_error {
  LocatedError(Location where, const char* message)
      : std::runtime_error(message), where(std::move(where)) {}

  Location where;
};

// Runs `work`, and lays what it throws at `where` unless that has a place already.
template <typename Work>
void At(const Location& where, Work&& work) {
  try {
    work();
  } catch (const LocatedError&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw LocatedError(where, error.what());
  }
}

// Gathers the problems, from any thread, so that one run shows them all.
class Problems {
 public:
  void Report(const Location& where, std::string_view message);

  // Runs `work` and reports what it throws at `where`. Returns whether it went well.
  template <typename Work>
  bool Try(const Location& where, Work&& work) {
    try {
      At(where, work);
      return true;
    } catch (const LocatedError& error) {
      Report(error.where, error.what());
      return false;
    }
  }

  bool Any() const;

  // "FILE:LINE: MESSAGE" for each distinct problem, by file and line.
  std::vector<std::string> Lines() const;

 private:
  mutable std::mutex _mutex;
  std::set<std::tuple<std::string, int, std::string>> _problems;  // file, line and message
};

}  // namespace lumenwick::pack
