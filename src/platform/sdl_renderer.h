// Draws into a window, one call to a batch.
#pragma once

#include <vector>

#include "engine/backend/renderer.h"
#include "engine/draw_list.h"
#include "platform/page_decoder.h"
#include "platform/window.h"

namespace lumenwick {

// It shows the window, and has to outlive every texture that it has drawn.
class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(Window& window, PageDecoder pages);
  SdlRenderer(Window& window, const Assets& assets) : SdlRenderer(window, PageDecoder(assets)) {}

  Vec2 ScreenSize() const override;
  void Render(const DrawList& list, const Viewport& viewport) override;
  Bitmap ReadPixels(const PixelRect& area) override;
  void Present() override;
  std::string EncodePng(const Bitmap& bitmap) const override;

 private:
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Viewport& viewport);
  SDL_Texture* Uploaded(const Texture& texture);
  std::unique_ptr<Texture::Upload> Upload(const Bitmap& bitmap);

  PageDecoder _pages;
  Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;  // two triangles to a quad, the same for every batch
};

}  // namespace lumenwick
