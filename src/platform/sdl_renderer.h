// Draws into a window, one call to a batch.
#pragma once

#include <memory>
#include <vector>

#include "engine/backend/renderer.h"
#include "engine/draw_list.h"
#include "platform/page_decoder.h"
#include "platform/window.h"

namespace lumenwick {

// It shows the window, and has to outlive every texture that it has drawn. The atlas's pages are
// decoded on other threads; until one is ready, what it would draw is left out of the frame.
class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(Window& window, std::unique_ptr<PageDecoder> pages);
  SdlRenderer(Window& window, const Assets& assets)
      : SdlRenderer(window, std::make_unique<PageDecoder>(assets)) {}

  Vec2 ScreenSize() const override;
  void Render(const DrawList& list, const Viewport& viewport) override;
  void WaitForPictures(bool wait) override { _waitForPictures = wait; }
  bool DrewWhole() const override { return _drewWhole; }
  void Foresee(const Texture& page) override;
  Bitmap ReadPixels(const PixelRect& area) override;
  void Present() override;
  std::string EncodePng(const Bitmap& bitmap) const override;

 private:
  struct Layer {
    const DrawList::Batch* batch;
    std::size_t skipped;  // quads at its start that are hidden
    bool covers = false;  // its quads, with those drawn after them, cover the canvas
  };

  struct Picture {
    SDL_Texture* texture;  // null for a blank one, which is drawn in plain colour
    bool opaque;
  };

  std::vector<Layer> VisibleLayers(const DrawList& list, const Viewport& viewport);
  void DrawBatch(const DrawList& list, const Layer& layer, const Viewport& viewport);
  void UploadForeseen();
  std::optional<Picture> Uploaded(const Texture& texture);
  // A `spent` bitmap is not read again.
  std::unique_ptr<Texture::Upload> Upload(const Bitmap& bitmap, bool spent);

  std::unique_ptr<PageDecoder> _pages;
  Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  bool _waitForPictures = false;
  bool _drewWhole = true;    // in the last frame
  int _pagesToUpload = 0;    // left in this frame
  float _pixelsToAUnit = 0;  // of the last frame, and 0 before the first
  std::vector<const Texture*> _foreseen;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;  // two triangles to a quad, the same for every batch
};

}  // namespace lumenwick
