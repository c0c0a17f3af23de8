// Back ends for a run without a window: tests, tools and benchmarks.
#pragma once

#include <deque>
#include <vector>

#include "engine/backend/device.h"
#include "engine/backend/fonts.h"
#include "engine/backend/renderer.h"
#include "engine/backend/share_sheet.h"

namespace lumenwick {

// Draws nothing, so its screen is always black.
class BlindRenderer final : public Renderer {
 public:
  explicit BlindRenderer(Vec2 screen) : screen(screen) {}

  Vec2 screen;

  Vec2 ScreenSize() const override { return screen; }
  void Render(const DrawList&, const Viewport&) override {}
  void Present() override {}
  std::string EncodePng(const Bitmap&) const override { return "no picture"; }

  Bitmap ReadPixels(const PixelRect& area) override {
    return {area.width, area.height, std::vector<std::uint8_t>(area.width * area.height * 4)};
  }
};

// Every character is an empty box: half an em wide in ASCII, a whole em beyond.
class BoxFonts final : public Fonts {
 public:
  std::optional<GlyphBitmap> Rasterize(eFont, char32_t character, int pixels, int) override {
    return GlyphBitmap{.advance = pixels * (character < 0x80 ? 0.5f : 1.0f)};
  }
};

// Only notes what it is asked for.
class HeadlessDevice final : public Device {
 public:
  std::vector<std::string> openedUrls;
  bool quit = false;

  double PreciseSeconds() const override { return 0; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Quit() override { quit = true; }
};

// Keeps only the latest posts, so that a run of any length stays the same size.
class HeadlessShareSheet final : public ShareSheet {
 public:
  static constexpr std::size_t kKept = 8;

  std::deque<Post> posts;  // the latest, oldest first
  int opened = 0;

  void Open(const Post& post) override {
    ++opened;
    posts.push_back(post);
    if (posts.size() > kKept) posts.pop_front();
  }
};

}  // namespace lumenwick
