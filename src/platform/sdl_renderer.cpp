#include "platform/sdl_renderer.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <span>

#include "engine/log.h"
#include "platform/png_file.h"

namespace lumenwick {
namespace {

constexpr SDL_Color kSurround{0x0b, 0x0e, 0x24, 0xff};
constexpr std::array kQuadCorners{0, 1, 2, 0, 2, 3};

// Copying a page into the driver costs a few milliseconds, so a frame takes only one, unless it
// waits for its pictures anyway.
constexpr int kPagesUploadedAFrame = 1;
constexpr int kBandBytes = 4 << 20;

struct SdlUpload final : Texture::Upload {
  Handle<SDL_Texture, SDL_DestroyTexture> texture;
  bool opaque = false;
  bool halved = false;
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

// Memory whose contents are no longer wanted, though it stays allocated. Only whole pages of it
// can go.
void GiveBack(const std::uint8_t* bytes, std::size_t size) {
#ifdef __GLIBC__
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = (reinterpret_cast<std::uintptr_t>(bytes) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(bytes) + size) / page * page;
  // The pages' own addresses, rounded inward.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#endif
}

}  // namespace

SdlRenderer::SdlRenderer(Window& window, std::unique_ptr<PageDecoder> pages)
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
  _pagesToUpload = _waitForPictures ? std::numeric_limits<int>::max() : kPagesUploadedAFrame;
  _drewWhole = true;
  _pixelsToAUnit = viewport.scale;
  const std::vector<Layer> layers = VisibleLayers(list, viewport);
  // The surround is all that the canvas leaves of the screen, and it is cleared only when there
  // is such a part, or when nothing opaque covers the canvas.
  const Vec2 canvas = viewport.canvas * viewport.scale;
  const bool fills = std::abs(canvas.x - viewport.screen.x) < 0.5f &&
                     std::abs(canvas.y - viewport.screen.y) < 0.5f;
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  if (!fills || layers.empty() || !layers.front().covers) {
    SDL_RenderClear(_renderer.get());
  }
  for (const Layer& layer : layers) DrawBatch(list, layer, viewport);
  UploadForeseen();
}

// A foreseen page counts as drawn, so that the atlas keeps it.
void SdlRenderer::Foresee(const Texture& page) {
  page.drawn = true;
  if (page.upload || page.asset.empty() || std::ranges::count(_foreseen, &page) > 0) return;
  _foreseen.push_back(&page);
  _pages->DecodeAhead(page, PageDecoder::CanHalve(page, _pixelsToAUnit));
}

// The batches from the last opaque picture that covers the whole canvas on, such as the
// background's two tiles: nothing under it can be seen.
std::vector<SdlRenderer::Layer> SdlRenderer::VisibleLayers(const DrawList& list,
                                                           const Viewport& viewport) {
  const Rect canvas = Rect::Around({}, viewport.canvas);
  std::vector<Layer> layers;
  std::vector<std::pair<float, float>> rows;  // of the canvas that opaque quads hide, bottom up
  const auto hidden = [&](const Quad& quad) {
    const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad;
    const Vec2 low = lowerLeft.position;
    const Vec2 high = upperRight.position;
    const bool upright =
        lowerRight.position == Vec2{high.x, low.y} && upperLeft.position == Vec2{low.x, high.y};
    const bool opaque =
        std::ranges::all_of(quad, [](const Vertex& v) { return v.rgba[3] == 0xff; });
    if (!upright || !opaque || std::min(low.x, high.x) > canvas.min.x ||
        std::max(low.x, high.x) < canvas.max.x) {
      return false;
    }
    rows.emplace_back(std::min(low.y, high.y), std::max(low.y, high.y));
    std::ranges::sort(rows);
    float reached = canvas.min.y;
    for (const auto& [bottom, top] : rows) {
      if (bottom > reached) return false;
      reached = std::max(reached, top);
    }
    return reached >= canvas.max.y;
  };

  const std::vector<DrawList::Batch>& batches = list.batches();
  for (std::size_t at = batches.size(); at > 0; --at) {
    const DrawList::Batch& batch = batches[at - 1];
    layers.push_back({&batch, 0, false});
    const bool opaque = !batch.texture || (batch.texture->upload &&
                                           static_cast<SdlUpload&>(*batch.texture->upload).opaque);
    const Rect& clip = batch.clip;
    if (!opaque || clip.min.x > canvas.min.x || clip.min.y > canvas.min.y ||
        clip.max.x < canvas.max.x || clip.max.y < canvas.max.y) {
      continue;
    }
    for (std::size_t quad = batch.count; quad > 0; --quad) {
      if (hidden(list.quads()[batch.first + quad - 1])) {
        layers.back().skipped = quad - 1;
        layers.back().covers = true;
        std::ranges::reverse(layers);
        return layers;
      }
    }
  }
  std::ranges::reverse(layers);
  return layers;
}

void SdlRenderer::DrawBatch(const DrawList& list, const Layer& layer, const Viewport& viewport) {
  const DrawList::Batch& batch = *layer.batch;
  const Rect canvas = Rect::Around({}, viewport.canvas);
  const SDL_Rect clip = ToPixels(batch.clip.Intersection(canvas), viewport);
  if (SDL_RectEmpty(&clip)) return;

  Picture picture{.texture = nullptr, .opaque = true};
  if (batch.texture) {
    const std::optional<Picture> uploaded = Uploaded(*batch.texture);
    if (!uploaded) return;  // not decoded yet
    picture = *uploaded;
  }
  SDL_Texture* texture = picture.texture;
  bool opaque = picture.opaque;

  _vertices.clear();
  const std::size_t count = batch.count - layer.skipped;
  for (const Quad& quad : std::span(list.quads()).subspan(batch.first + layer.skipped, count)) {
    for (const auto& [position, rgba, uv] : quad) {
      _vertices.push_back({ToPixel(position, viewport),
                           {rgba[0], rgba[1], rgba[2], rgba[3]},
                           {Clamp01(uv.x), Clamp01(uv.y)}});
      opaque = opaque && rgba[3] == 0xff;
    }
  }
  for (std::size_t quad = _indices.size() / kQuadCorners.size(); quad < count; ++quad) {
    for (const int corner : kQuadCorners) _indices.push_back(quad * 4 + corner);
  }

  // Blending reads every pixel back, and is wasted where nothing shows through.
  const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer.get(), blend);
  }
  SDL_RenderSetClipRect(_renderer.get(), &clip);
  SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), _vertices.size(), _indices.data(),
                     count * kQuadCorners.size());
}

// What is left of this frame's uploads goes to the pages that will soon be drawn.
void SdlRenderer::UploadForeseen() {
  std::erase_if(_foreseen, [this](const Texture* page) {
    if (page->upload) return true;
    if (_pagesToUpload == 0 || !Uploaded(*page)) return false;
    page->drawn = true;
    return true;
  });
}

// None while the page is being decoded. A page kept at half its size that is now drawn larger
// is shown so until its whole pixels are ready.
std::optional<SdlRenderer::Picture> SdlRenderer::Uploaded(const Texture& texture) {
  if (!texture.upload && texture.asset.empty()) texture.upload = Upload(texture.bitmap, false);
  auto* upload = static_cast<SdlUpload*>(texture.upload.get());
  const bool halve = PageDecoder::CanHalve(texture, _pixelsToAUnit);
  if ((!upload || (upload->halved && !halve)) && _pagesToUpload > 0) {
    std::optional<PageDecoder::Pixels> pixels =
        _waitForPictures ? _pages->Decode(texture, halve) : _pages->TakeIfReady(texture, halve);
    if (pixels) {
      --_pagesToUpload;
      texture.upload = Upload(pixels->bitmap, /*spent=*/true);
      upload = static_cast<SdlUpload*>(texture.upload.get());
      upload->opaque = pixels->opaque;
      upload->halved = pixels->halved;
    }
  }
  if (!upload || (upload->halved && !halve)) _drewWhole = false;
  if (!upload) return std::nullopt;
  return Picture{upload->texture.get(), upload->opaque};
}

// The rows go over a band at a time, and a page's rows are handed back to the system as soon as
// the driver has its copy, so that the largest page is never held twice.
std::unique_ptr<Texture::Upload> SdlRenderer::Upload(const Bitmap& bitmap, bool spent) {
  auto upload = std::make_unique<SdlUpload>();
  if (bitmap.rgba.empty()) return upload;

  upload->texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  SDL_Texture* texture = upload->texture.get();
  if (!texture) throw FatalError("cannot make a texture: {}", SDL_GetError());
  const int pitch = bitmap.width * 4;
  const int bandRows = std::max(1, kBandBytes / pitch);
  for (int top = 0; top < bitmap.height; top += bandRows) {
    const SDL_Rect band{0, top, bitmap.width, std::min(bandRows, bitmap.height - top)};
    const std::uint8_t* rows = bitmap.rgba.data() + static_cast<std::size_t>(top) * pitch;
    if (SDL_UpdateTexture(texture, &band, rows, pitch) != 0) {
      throw FatalError("cannot make a texture: {}", SDL_GetError());
    }
    if (spent) GiveBack(rows, static_cast<std::size_t>(band.h) * pitch);
  }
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
