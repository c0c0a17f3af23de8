/*
 * Reads the sprites, lays them out and adds one asset for each page, with a fingerprint of what
 * its pixels depend on. The pages' descriptions are joined in the same order into the index.
 */
#include "pack/art/plan_art.h"

#include <map>

#include "pack/art/atlas.h"
#include "pack/art/sprite_list.h"

namespace lumenwick::pack {
namespace {

// Fingerprints each file once, together with the files that it includes.
class Sources {
 public:
  Fingerprint Of(const fs::path& file) {
    // The entry exists before the links are followed, so files that link to each other end the
    // recursion. Map entries stay in place while it adds more.
    const auto [known, fresh] = _known.try_emplace(file.lexically_normal());
    if (!fresh) return known->second;

    constexpr std::string_view kLink = "href=";
    const std::string text = ReadFile(file);
    known->second.Add(text);
    for (size_t at = 0; (at = text.find(kLink, at)) != text.npos;) {
      // Steps over the opening quote as well.
      at += kLink.size() + 1;
      if (at > text.size()) break;
      // Stopping at # leaves an empty name for a link within the same file.
      const std::string name = text.substr(at, text.find_first_of("#\"'", at) - at);
      std::error_code notAFile;
      const fs::path linked = file.parent_path() / name;
      if (!name.empty() && fs::is_regular_file(linked, notAFile)) known->second.Add(Of(linked));
    }
    return known->second;
  }

 private:
  std::map<fs::path, Fingerprint> _known;
};

}  // namespace

void PlanArt(const fs::path& content, Plan& plan, Problems& problems) {
  const std::vector<Sprite> sprites = ReadSprites(content / "art", problems);
  Sources sources;
  std::string index;
  for (const AtlasPage& page : LayOutAtlas(sprites)) {
    const std::string description = DescribePage(page);
    Fingerprint inputs = Fingerprint().Add(description);
    for (const PlacedSprite& placed : page.sprites) {
      const Sprite& sprite = placed.sprite;
      plan.sprites.insert(sprite.name);
      inputs.Add(sources.Of(sprite.drawing)).Add(sprite.element).Add(sources.Of(sprite.palette));
      for (const fs::path& style : sprite.styles) inputs.Add(sources.Of(style));
    }
    // The function holds its own copy of the page, as it may run after the loop. A page from
    // LayOutAtlas has at least one sprite, so front() is valid.
    plan.assets.push_back({page.file, page.sprites.front().sprite.where, inputs,
                           [page](const fs::path& target) { RenderPage(page).SavePng(target); }});
    index += description;
  }
  plan.indexes.push_back(ReadyAsset("sprites.txt", {content / "art"}, index));
}

}  // namespace lumenwick::pack
