// A part of the game that reads what it cannot trust, with all that must hold whatever it is fed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumenwick {

// One exists at a time, since most of them run the game.
class FuzzTarget {
 public:
  struct Entry {
    std::string_view name;
    std::unique_ptr<FuzzTarget> (*make)();
  };

  virtual ~FuzzTarget() = default;

  // Inputs to begin from, made of the game's own content.
  virtual std::vector<std::string> Seeds() = 0;

  // Whatever escapes from it is a finding.
  virtual void Run(std::string_view input) = 0;

 protected:
  static void Require(bool holds, const char* what);

  // With the cloud's password. None when `text` is not UTF-8.
  static std::optional<std::string> Enciphered(std::string_view text);
};

std::unique_ptr<FuzzTarget> MakeCipherTarget();
std::unique_ptr<FuzzTarget> MakeCloudTarget();
std::unique_ptr<FuzzTarget> MakeSpecsTarget();
std::unique_ptr<FuzzTarget> MakeStoreTarget();
std::unique_ptr<FuzzTarget> MakeStoryTarget();
std::unique_ptr<FuzzTarget> MakeTablesTarget();

inline constexpr FuzzTarget::Entry kFuzzTargets[] = {
    {"cipher", MakeCipherTarget}, {"cloud", MakeCloudTarget}, {"specs", MakeSpecsTarget},
    {"store", MakeStoreTarget},   {"story", MakeStoryTarget}, {"tables", MakeTablesTarget},
};

}  // namespace lumenwick
