// Measures the shipped pictures in grey, as a player who tells no colours apart sees them.

#include <cmath>
#include <map>

#include "app/resource_mgr.h"
#include "data/bullet_table.h"
#include "platform/png_file.h"
#include "support/play_fixture.h"

namespace lumenwick {
namespace {

// The contrasts that are usually asked of small print, and of a sign.
constexpr float kPrint = 4.5f;
constexpr float kSign = 3;

float Contrast(float light, float dark) { return (light + 0.05f) / (dark + 0.05f); }

float Luminance(const std::uint8_t* rgb) {
  const auto linear = [](float channel) { return std::pow(channel / 255, 2.2f); };
  return 0.2126f * linear(rgb[0]) + 0.7152f * linear(rgb[1]) + 0.0722f * linear(rgb[2]);
}

// The grey that `share` of them are darker than.
float Quantile(std::vector<float>& greys, float share) {
  const int place = FloorToInt(share * static_cast<float>(greys.size()));
  std::ranges::nth_element(greys, greys.begin() + place);
  return greys.at(place);
}

class Legibility : public PlayFixture {
 protected:
  // Of the sprite's opaque pixels, one to a unit of the field.
  std::vector<float> Greys(const Sprite& sprite) {
    Bitmap& page = _pages[sprite.texture];
    if (page.rgba.empty()) page = LoadPixels(Engine::assets(), *sprite.texture);
    std::vector<float> greys;
    for (float y = 0.5f; y < sprite.size.y; ++y) {
      for (float x = 0.5f; x < sprite.size.x; ++x) {
        const float u = Lerp(sprite.uv.min.x, sprite.uv.max.x, x / sprite.size.x);
        const float v = Lerp(sprite.uv.min.y, sprite.uv.max.y, y / sprite.size.y);
        const int index = FloorToInt(v * page.height) * page.width + FloorToInt(u * page.width);
        const std::uint8_t* pixel = &page.rgba[4 * index];
        if (pixel[3] == 255) greys.push_back(Luminance(pixel));
      }
    }
    return greys;
  }

 private:
  std::map<const Texture*, Bitmap> _pages;
};

TEST_F(Legibility, EveryEnemyBulletStandsOutFromEveryLand) {
  Start();
  for (int stage = 0; stage < kStageCount; ++stage) {
    std::vector<float> land = Greys(*ResourceMgr.Spr(fmt::format("bg{:02}", stage)));
    const float ground = Quantile(land, 0.5f);
    const float highlights = Quantile(land, 0.99f);
    const float lamps = Quantile(land, 0.999f);
    for (const auto& [id, row] : BulletTable.rows()) {
      if (id.starts_with("p_")) continue;  // the heroes' shots
      SCOPED_TRACE(fmt::format("{} in land {}", id, stage + 1));
      std::vector<float> bullet = Greys(*ResourceMgr.Spr(row.spr));
      const float core = Quantile(bullet, 0.9f);
      const float rim = Quantile(bullet, 0.1f);
      EXPECT_GT(Contrast(core, highlights), kPrint);
      EXPECT_GT(Contrast(core, lamps), kSign);
      // The rim is what parts it from pale figures, smoke and other bullets.
      EXPECT_LT(rim, ground / 2);
    }
  }
}

}  // namespace
}  // namespace lumenwick
