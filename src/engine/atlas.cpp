/*
 * Builds the pages and sprites from a text list and frees textures that go undrawn. A "page" line
 * opens a texture, and the "sprite" lines after it belong to that page. Sprites point at the
 * texture inside their page, so pages must keep their addresses once added.
 */
#include "engine/atlas.h"

#include <locale>
#include <sstream>
#include <utility>

#include "engine/backend/assets.h"
#include "engine/log.h"

namespace lumenwick {
namespace {

constexpr const char* kSpriteList = "sprites.txt";

bool ReadSprite(std::istream& line, Texture& texture, Sprite& sprite) {
  Vec2 corner;
  Vec2 pixels;
  float density = 0;
  auto& [left, top, right, bottom] = sprite.border;
  line >> sprite.name >> corner.x >> corner.y >> pixels.x >> pixels.y >> density >>
      sprite.pivot.x >> sprite.pivot.y >> left >> top >> right >> bottom;
  if (!line || density <= 0) return false;

  const Vec2 texel{1.0f / texture.bitmap.width, 1.0f / texture.bitmap.height};
  sprite.texture = &texture;
  // The first corner is the lower left and the second the upper right, while y in the list runs
  // downwards. A 64 by 32 sprite at 0, 0 on a 256 by 256 page runs from (0, 0.125) to (0.25, 0).
  sprite.uv = {Vec2{corner.x, corner.y + pixels.y}.Scaled(texel),
               Vec2{corner.x + pixels.x, corner.y}.Scaled(texel)};
  sprite.size = pixels / density;
  // The page keeps the lowest density among its sprites; 0 means that none has been read yet.
  texture.density = texture.density == 0 ? density : std::min(texture.density, density);
  return true;
}

}  // namespace

Atlas::Atlas(const Assets& assets) {
  std::istringstream list(assets.Require(kSpriteList));
  std::string text;
  for (int number = 1; std::getline(list, text); ++number) {
    std::istringstream line(text);
    line.imbue(std::locale::classic());
    std::string kind;
    line >> kind;

    // Stays false for a blank line, an unknown kind or a sprite before the first page, which all
    // end in the error below.
    bool sound = false;
    if (kind == "page") {
      auto& [texture, resident] = _pages.emplace_back();
      line >> texture.asset >> texture.bitmap.width >> texture.bitmap.height >> resident;
      sound = line && texture.bitmap.width > 0 && texture.bitmap.height > 0;
      if (sound && !assets.Has(texture.asset)) throw FatalError("missing asset {}", texture.asset);
    } else if (kind == "sprite" && !_pages.empty()) {
      sound = ReadSprite(line, _pages.back().texture, _sprites.emplace_back());
    }
    if (!sound) throw FatalError("damaged asset {}, line {}", kSpriteList, number);
  }
}

std::vector<const Texture*> Atlas::ResidentPages() const {
  std::vector<const Texture*> resident;
  for (const Page& page : _pages) {
    if (page.resident) resident.push_back(&page.texture);
  }
  return resident;
}

void Atlas::DropIdlePages() {
  for (Page& page : _pages) {
    // The exchange comes first so that the mark is cleared on resident pages too. Another page
    // loses its upload if nothing has marked it drawn since the previous call.
    if (!std::exchange(page.texture.drawn, false) && !page.resident) page.texture.upload.reset();
  }
}

}  // namespace lumenwick
