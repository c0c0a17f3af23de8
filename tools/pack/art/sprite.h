// A sprite as its folder's sprites.txt describes it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pack/files.h"
#include "pack/problems.h"

namespace lumenwick::pack {

struct Sprite {
  Location where;
  std::string name;
  fs::path drawing;
  std::string element;  // "#id", or empty for the whole drawing
  fs::path palette;
  std::vector<fs::path> styles;
  std::array<double, 2> pivot{0.5, 0.5};
  std::array<double, 4> slice{};  // left, top, right and bottom, in units
  double density = 2;             // pixels to a unit
  std::string page;               // empty for the resident atlas
  int width = 0;                  // in pixels
  int height = 0;

  std::string Folder() const { return where.file.parent_path().filename(); }
};

}  // namespace lumenwick::pack
