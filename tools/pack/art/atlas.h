// Lays the sprites out on texture pages, and draws the pages.
#pragma once

#include <string>
#include <vector>

#include "pack/art/image.h"
#include "pack/art/sprite.h"

namespace lumenwick::pack {

// In pixels.
inline constexpr int kLargestPage = 4096;
inline constexpr int kGutter = 2;
inline constexpr int kLargestSprite = kLargestPage - 2 * kGutter;

struct PlacedSprite {
  Sprite sprite;
  int x;
  int y;
};

struct AtlasPage {
  std::string file;  // from the assets folder
  bool resident = false;
  int width = 0;
  int height = 0;
  std::vector<PlacedSprite> sprites;
};

// Each page is as small as its sprites allow; what one cannot hold spills onto another.
std::vector<AtlasPage> LayOutAtlas(const std::vector<Sprite>& sprites);

// The page's lines in the assets' sprites.txt.
std::string DescribePage(const AtlasPage& page);

Image RenderPage(const AtlasPage& page);

}  // namespace lumenwick::pack
