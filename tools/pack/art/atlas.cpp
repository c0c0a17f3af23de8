/*
 * Groups the sprites by page name, packs each group onto as many pages as it needs, and turns a
 * finished page into index text or pixels. LayOutAtlas calls PackTightly until a group has nothing
 * left over, and PackTightly compares runs of Pack at different widths. The packing works on
 * pointers into the caller's list, but a page holds copies, so DescribePage and RenderPage need
 * only the page.
 */
#include "pack/art/atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

#include "pack/art/drawing.h"
#include "pack/parallel.h"

namespace lumenwick::pack {
namespace {

struct Packing {
  AtlasPage page;
  std::vector<const Sprite*> leftOver;
};

Packing Pack(const std::vector<const Sprite*>& sprites, int width) {
  std::vector<stbrp_rect> rects;
  rects.reserve(sprites.size());
  for (const Sprite* sprite : sprites) {
    // A sprite of 60 x 30 asks for 64 x 34, as the gutter runs along both sides.
    rects.push_back({.w = sprite->width + 2 * kGutter, .h = sprite->height + 2 * kGutter});
  }
  // With a node for each pixel of width, stb_rect_pack need not round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kLargestPage, nodes.data(), width);
  // The rects come back in their first order, so rects[i] still belongs to sprites[i].
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  Packing packing;
  for (size_t i = 0; i < rects.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    if (!rect.was_packed) {
      packing.leftOver.push_back(sprites[i]);
      continue;
    }
    packing.page.sprites.push_back({*sprites[i], rect.x + kGutter, rect.y + kGutter});
    packing.page.width = std::max(packing.page.width, rect.x + rect.w);
    packing.page.height = std::max(packing.page.height, rect.y + rect.h);
  }
  // Even sides, so that a window may keep the page at half its size.
  packing.page.width += packing.page.width % 2;
  // The limit of 4096 is even, so rounding up cannot pass it.
  packing.page.height += packing.page.height % 2;
  return packing;
}

// Tries narrower and narrower pages, for as long as they hold everything.
Packing PackTightly(const std::vector<const Sprite*>& sprites) {
  constexpr int kStep = 128;
  const auto area = [](const Packing& packing) { return packing.page.width * packing.page.height; };
  Packing best = Pack(sprites, kLargestPage);
  for (int width = kLargestPage - kStep; width > 0; width -= kStep) {
    Packing narrower = Pack(sprites, width);
    if (!narrower.leftOver.empty()) break;
    // If the widest page left sprites over, a narrower one that holds them all wins whatever its
    // area.
    if (!best.leftOver.empty() || area(narrower) < area(best)) best = std::move(narrower);
  }
  return best;
}

}  // namespace

// The resident sprites of less than two pixels to a unit go on pages of their own, so that a
// window that shows the others at half their pixels or less can keep those pages at half size.
std::vector<AtlasPage> LayOutAtlas(const std::vector<Sprite>& sprites) {
  constexpr double kHalvable = 2;
  std::map<std::pair<std::string, bool>, std::vector<const Sprite*>> groups;
  for (const Sprite& sprite : sprites) {
    // Only resident sprites are split by density; a density of exactly 2 is not fine.
    const bool fine = sprite.page.empty() && sprite.density < kHalvable;
    groups[{sprite.page, fine}].push_back(&sprite);
  }

  std::vector<AtlasPage> pages;
  // Counts on across both resident groups: after two coarse pages, the first fine one is
  // resident2.
  int residentNumber = 0;
  for (auto& [group, waiting] : groups) {
    const std::string& name = group.first;
    // Ends only because each round places a sprite, which holds for sizes up to kLargestSprite.
    for (int number = 0; !waiting.empty(); ++number) {
      auto [page, leftOver] = PackTightly(waiting);
      page.resident = name.empty();
      page.file = page.resident ? fmt::format("atlas/resident{}.png", residentNumber++)
                                : fmt::format("atlas/{}.{}.png", name, number);
      pages.push_back(std::move(page));
      waiting = std::move(leftOver);
    }
  }
  return pages;
}

std::string DescribePage(const AtlasPage& page) {
  std::string text =
      fmt::format("page {} {} {} {:d}\n", page.file, page.width, page.height, page.resident);
  for (const auto& [sprite, x, y] : page.sprites) {
    text += fmt::format("sprite {} {} {} {} {} {} {} {}\n", sprite.name, x, y, sprite.width,
                        sprite.height, sprite.density, fmt::join(sprite.pivot, " "),
                        fmt::join(sprite.slice, " "));
  }
  return text;
}

Image RenderPage(const AtlasPage& page) {
  Image image(page.width, page.height);
  // The threads share the image without a lock, since the packed rects, gutters included, do not
  // overlap.
  ParallelFor(page.sprites.size(), [&](size_t index) {
    const PlacedSprite& placed = page.sprites[index];
    const Sprite& sprite = placed.sprite;
    At(sprite.where, [&] {
      Image picture = RenderSprite(sprite, sprite.width, sprite.height);
      // Comes before Paste, so that the gutter repeats the bled colours too.
      picture.BleedColours();
      image.Paste(picture, placed.x, placed.y, kGutter);
    });
  });
  return image;
}

}  // namespace lumenwick::pack
