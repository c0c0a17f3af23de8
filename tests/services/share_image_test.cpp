/*
 * Has ShareImage capture an offscreen screen, then checks the picture file and what reached the
 * headless share sheet. Sharing owns a small engine whose device and assets point at one scratch
 * folder, so a picture that the game writes can be read back through `assets`. Run drives a
 * capture routine to its end, after which the tests look at `sheet.posts`.
 */
#include "services/share_image.h"

#include <gmock/gmock.h>

#include "app/field.h"
#include "app/util.h"
#include "engine/backend/headless.h"
#include "engine/backend/key_value_store.h"
#include "engine/backend/silent_audio.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;

// A red field under a green cover, really drawn on a screen of the given size.
class Sharing {
 public:
  explicit Sharing(Vec2 screen) : _window({.size = screen, .offscreen = true}) {
    device.dataFolder = folder.path();
    AddSheet(kRed);
    cover = &AddSheet(kGreen);
  }

  // Returns the frames that it took.
  int Run(Routine routine) {
    const RoutineHandle running = Engine::scene().root().StartRoutine(std::move(routine));
    int frames = 0;
    // There is no limit on the frames, so a routine that never ends hangs the test.
    for (; running.IsRunning(); ++frames) {
      _engine.BeginFrame(1.0f / 60, {});
      _engine.ResumeRoutines();
      _engine.EndFrame();
    }
    return frames;
  }

  ScratchFolder folder;
  Assets assets{folder.path()};
  HeadlessDevice device;
  HeadlessShareSheet sheet;
  Node* cover;

 private:
  static Node& AddSheet(Color color) {
    Image& image = Engine::scene().root().Add<Image>();
    image.size = kFieldSize;
    image.color = color;
    return image;
  }

  LogListener _quiet{[](eLogLevel, std::string_view) {}};
  Window _window;
  SdlRenderer _renderer{_window, assets};
  BoxFonts _fonts;
  SilentAudio _audio;
  KeyValueStore _store;
  ShareImage _shareImage{sheet};
  // Must stay the last member: it is built from those above, and goes before them because members
  // are destroyed in reverse.
  Engine _engine{{assets, _renderer, _fonts, _audio, _store, device}, kFieldSize, 1};
};

// The expected picture is the largest 2:3 area that fits the screen. A width of 1080 gives a
// height of 1080 * 3 / 2 = 1620; a height of 2048 gives a width of 2048 * 2 / 3 = 1365.3, cut to
// 1365.
TEST(ShareImage, TheSharedFileIsTheFieldWithoutTheHiddenGroup) {
  const struct {
    Vec2 screen;
    Bitmap picture;
  } cases[] = {
      {{640, 960}, {640, 960}}, {{1080, 1920}, {1080, 1620}}, {{1536, 2048}, {1365, 2048}}};
  for (const auto& [screen, picture] : cases) {
    Sharing game(screen);
    game.Run(ShareImage::TakeScreenShot(game.cover));
    EXPECT_EQ(game.cover->alpha, 1);
    ASSERT_EQ(game.sheet.posts.size(), 1);
    EXPECT_EQ(game.sheet.posts[0].picture, game.folder / "sstemp.png");

    const std::vector rgba = LoadPixels(game.assets, Texture{"sstemp.png", picture}).rgba;
    // The first and last pixels, four bytes each: green would mean that the cover was captured,
    // and another colour that the crop went past the field.
    EXPECT_THAT(std::span(rgba).first<4>(), ElementsAre(255, 0, 0, 255)) << screen.x;
    EXPECT_THAT(std::span(rgba).last<4>(), ElementsAre(255, 0, 0, 255)) << screen.x;
  }
}

TEST(ShareImage, TheSheetOpensOnlyForAWrittenFileOnADevice) {
  Sharing game({160, 240});
  ShareImage::ShareScreenShot("before any capture");
  EXPECT_EQ(game.Run(ShareImage::SaveScreenShotProc()), 3);
  EXPECT_TRUE(ShareImage::textureok);

  game.device.development = true;
  ShareImage::ShareScreenShot("in a development run");
  EXPECT_THAT(std::filesystem::directory_iterator(game.folder.path())->path().filename().string(),
              testing::MatchesRegex("sstemp[0-9]{10}.png"));

  game.device.development = false;
  ShareImage::ShareScreenShot("Look! ");
  game.device.dataFolder /= "missing";
  ShareImage::ShareScreenShot("without a folder");
  // Of the four calls only "Look! " may post; the count also covers the ones before it.
  ASSERT_EQ(game.sheet.posts.size(), 1);
  EXPECT_EQ(game.sheet.posts[0].message, "Look! " + std::string(Util::gameLink));
}

}  // namespace
}  // namespace lumenwick
