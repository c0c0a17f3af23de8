// The two faces among the assets, rasterized by FreeType.
#pragma once

#include <memory>

#include "engine/backend/fonts.h"

struct FT_FaceRec_;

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
  std::optional<float> Advance(eFont font, char32_t character, int pixels) override;

 private:
  struct Library;

  // The glyph's outline in its face's slot; null when the face lacks it.
  FT_FaceRec_* Load(eFont font, char32_t character, int pixels);
  std::unique_ptr<Library> _library;
};

}  // namespace lumenwick
