// The read-only files that are packed with the application.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumenwick {

// Reads from a folder. Tests derive from it to swap single assets.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder) : _folder(std::move(folder)) {}
  virtual ~Assets() = default;

  // `path` has '/' between its components, and the last one is the asset's name.
  virtual std::optional<std::string> Load(std::string_view path) const;
  bool Has(std::string_view path) const;

  // Throws FatalError when the asset is missing.
  std::string Require(std::string_view path) const;

  std::filesystem::path FileOf(std::string_view path) const { return _folder / path; }

 private:
  std::filesystem::path _folder;
};

}  // namespace lumenwick
