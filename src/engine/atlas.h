// Every sprite among the assets, and the texture pages that hold them.
#pragma once

#include <deque>
#include <vector>

#include "engine/sprite.h"
#include "engine/texture.h"

namespace lumenwick {

class Assets;

class Atlas {
 public:
  // Reads the packer's sprite list. Throws FatalError when it or a page is missing or damaged.
  explicit Atlas(const Assets& assets);

  const std::vector<Sprite>& sprites() const { return _sprites; }
  std::vector<const Texture*> ResidentPages() const;

  // Frees the large pictures that have not been drawn since the last call.
  void DropIdlePages();

 private:
  struct Page {
    Texture texture;
    bool resident = false;
  };

  std::deque<Page> _pages;
  std::vector<Sprite> _sprites;
};

}  // namespace lumenwick
