/*
 * Reads whole assets as raw bytes from files below one folder. Require goes through the virtual
 * Load, so an override supplies its bytes too.
 */
#include "engine/backend/assets.h"

#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace lumenwick {

std::optional<std::string> Assets::Load(std::string_view path) const {
  std::ifstream file(FileOf(path), std::ios::binary);
  // Opening is not proof enough, since some systems open a folder as well.
  if (!file || !Has(path)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool Assets::Has(std::string_view path) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(FileOf(path), ignored);
}

std::string Assets::Require(std::string_view path) const {
  std::optional<std::string> bytes = Load(path);
  if (!bytes) throw FatalError("missing asset {}", FileOf(path).string());
  return std::move(*bytes);
}

}  // namespace lumenwick
