#include "platform/sdl_renderer.h"

#include <malloc.h>

#include <span>

#include "engine/log.h"
#include "platform/png_file.h"

namespace lumenwick {
namespace {

constexpr SDL_Color kSurround{0x0b, 0x0e, 0x24, 0xff};
constexpr std::array kQuadCorners{0, 1, 2, 0, 2, 3};

struct SdlUpload final : Texture::Upload {
  Handle<SDL_Texture, SDL_DestroyTexture> texture;
};

// SDL counts from the upper left.
SDL_FPoint ToPixel(Vec2 point, const Viewport& viewport) {
  const Vec2 pixel = viewport.ToScreen(point);
  return {pixel.x, viewport.screen.y - pixel.y};
}

SDL_Rect ToPixels(const Rect& area, const Viewport& viewport) {
  const auto round = [](float pixels) { return FloorToInt(pixels + 0.5f); };
  const SDL_FPoint from = ToPixel({area.min.x, area.max.y}, viewport);
  const SDL_FPoint to = ToPixel({area.max.x, area.min.y}, viewport);
  return {round(from.x), round(from.y), round(to.x) - round(from.x), round(to.y) - round(from.y)};
}

// Left to itself, glibc moves blocks the size of a background into the heap once one has been
// freed, and each land's pictures would then stay resident for good.
void ReturnFreedPicturesToTheSystem() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

SdlRenderer::SdlRenderer(Window& window, PageDecoder pages)
    : _pages(std::move(pages)), _renderer(SDL_CreateRenderer(window.handle(), -1, 0)) {
  if (!_renderer) throw FatalError("cannot draw in the window: {}", SDL_GetError());
  ReturnFreedPicturesToTheSystem();
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer.get(), kSurround.r, kSurround.g, kSurround.b, kSurround.a);
  SDL_ShowWindow(window.handle());  // only now, as SDL makes it anew for the renderer
}

Vec2 SdlRenderer::ScreenSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::Render(const DrawList& list, const Viewport& viewport) {
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  SDL_RenderClear(_renderer.get());
  for (const DrawList::Batch& batch : list.batches()) DrawBatch(list, batch, viewport);
}

void SdlRenderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch,
                            const Viewport& viewport) {
  const Rect canvas = Rect::Around({}, viewport.canvas);
  const SDL_Rect clip = ToPixels(batch.clip.Intersection(canvas), viewport);
  if (SDL_RectEmpty(&clip)) return;

  _vertices.clear();
  for (const Quad& quad : std::span(list.quads()).subspan(batch.first, batch.count)) {
    for (const auto& [position, rgba, uv] : quad) {
      _vertices.push_back({ToPixel(position, viewport),
                           {rgba[0], rgba[1], rgba[2], rgba[3]},
                           {Clamp01(uv.x), Clamp01(uv.y)}});
    }
  }
  for (std::size_t quad = _indices.size() / kQuadCorners.size(); quad < batch.count; ++quad) {
    for (const int corner : kQuadCorners) _indices.push_back(quad * 4 + corner);
  }

  SDL_RenderSetClipRect(_renderer.get(), &clip);
  SDL_RenderGeometry(_renderer.get(), batch.texture ? Uploaded(*batch.texture) : nullptr,
                     _vertices.data(), _vertices.size(), _indices.data(),
                     batch.count * kQuadCorners.size());
}

SDL_Texture* SdlRenderer::Uploaded(const Texture& texture) {
  if (!texture.upload) {
    texture.upload =
        texture.asset.empty() ? Upload(texture.bitmap) : Upload(_pages.Decode(texture));
  }
  return static_cast<SdlUpload&>(*texture.upload).texture.get();
}

std::unique_ptr<Texture::Upload> SdlRenderer::Upload(const Bitmap& bitmap) {
  auto upload = std::make_unique<SdlUpload>();
  if (bitmap.rgba.empty()) return upload;

  upload->texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  SDL_Texture* texture = upload->texture.get();
  if (!texture || SDL_UpdateTexture(texture, nullptr, bitmap.rgba.data(), bitmap.width * 4) != 0) {
    throw FatalError("cannot make a texture: {}", SDL_GetError());
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return upload;
}

Bitmap SdlRenderer::ReadPixels(const PixelRect& area) {
  Bitmap bitmap{area.width, area.height, std::vector<std::uint8_t>(area.width * area.height * 4)};
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  if (SDL_RenderReadPixels(_renderer.get(), &rect, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(),
                           area.width * 4) != 0) {
    LogError("cannot capture the screen: {}", SDL_GetError());
  }
  for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 0xff;
  return bitmap;
}

void SdlRenderer::Present() { SDL_RenderPresent(_renderer.get()); }

std::string SdlRenderer::EncodePng(const Bitmap& bitmap) const { return ToPng(bitmap); }

}  // namespace lumenwick
