// What the content comes to: the assets to make, and the names that they go by.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "pack/data/data_source.h"
#include "pack/files.h"
#include "pack/fingerprint.h"
#include "pack/problems.h"

namespace lumenwick::pack {

struct Asset {
  std::string file;  // from the assets folder
  Location source;   // answers for whatever `make` throws
  Fingerprint inputs;
  std::function<void(const fs::path& target)> make;
};

// An asset whose bytes are known already.
Asset ReadyAsset(std::string file, Location source, std::string bytes);

struct Plan {
  std::vector<Asset> assets;   // made side by side
  std::vector<Asset> indexes;  // made once all of `assets` are there

  std::set<std::string, std::less<>> sprites;
  std::set<std::string, std::less<>> music;
  std::set<std::string, std::less<>> sounds;
  std::vector<DataSource> texts;
};

// Reads and checks all of the content. It makes nothing yet.
Plan PlanContent(const fs::path& content, Problems& problems);

}  // namespace lumenwick::pack
