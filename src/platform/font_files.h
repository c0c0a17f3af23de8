// The two faces among the assets, rasterized by FreeType.
#pragma once

#include <memory>

#include "engine/backend/fonts.h"

namespace lumenwick {

class Assets;

// Glyphs are not hinted, so a text has the same width in units at every size of the window.
class FontFiles final : public Fonts {
 public:
  // Throws FatalError when a face is missing or damaged.
  explicit FontFiles(const Assets& assets);
  ~FontFiles() override;

  std::optional<GlyphBitmap> Rasterize(eFont font, char32_t character, int pixels,
                                       int outline) override;

 private:
  struct Library;
  std::unique_ptr<Library> _library;
};

}  // namespace lumenwick
