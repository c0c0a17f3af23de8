/*
 * Draws tiny pictures into an offscreen window and reads single pixels back, then pushes SDL
 * events at the window and checks what the game would be told. For the drawing tests, page.png is
 * written first, then the list is filled, and Render sorts and draws it. Pixels count from the top
 * left, while the canvas has its origin in the middle and y upwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/log.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"
#include "platform/window_input.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using Pixel = std::vector<std::uint8_t>;

// A square canvas at two pixels to a unit, with 100 pixels to spare on either side.
class WindowTest : public testing::Test {
 protected:
  void Render(bool waitForPictures = true) {
    list.Sort();
    renderer.WaitForPictures(waitForPictures);
    renderer.Render(list, Viewport::Fit({100, 100}, renderer.ScreenSize()));
  }
  Pixel At(int x, int y) { return renderer.ReadPixels({x, y, 1, 1}).rgba; }

  const Pixel red{255, 0, 0, 255};
  const Pixel green{0, 255, 0, 255};

  // Each member is built from those above it and destroyed in reverse order, so the page and its
  // upload go before the renderer, and the renderer before its window.
  ScratchFolder folder;
  Assets assets{folder.path()};
  Window window{{.size = {400, 200}, .offscreen = true}};
  SdlRenderer renderer{window, assets};
  Texture page{"page.png", {1, 2}};
  DrawList list;
};

TEST_F(WindowTest, DrawsTexturesUprightAndCutsAtTheCanvasAndTheClip) {
  folder.Write("page.png", ToPng({1, 2, {255, 0, 0, 255, 0, 255, 0, 255}}));
  list.Add({}, {.texture = &page, .size = {300, 100}}, kWhite);
  // With the origin at pixel (200, 100), this clip covers columns 200 to 219 and rows 0 to 49. So
  // (200, 49) below is blue, while (220, 10) and (200, 50) lie just outside.
  list.Fill({.clip = {{0, 25}, {10, 50}}}, {{-99, -99}, {99, 99}}, kBlue);
  Render();

  EXPECT_EQ(At(100, 0), red);
  EXPECT_EQ(At(299, 199), green);
  // Row 100 lies midway between the page's red and green pixels, so filtering gives about half of
  // 255.
  EXPECT_NEAR(At(150, 100)[0], 128, 4) << "filtered";
  EXPECT_EQ(At(99, 0), At(300, 199)) << "the surround";
  EXPECT_EQ(At(200, 49), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(At(220, 10), red);
  EXPECT_EQ(At(200, 50)[2], 0);
  EXPECT_TRUE(page.bitmap.rgba.empty());
}

// The frame goes on without a page that is still being decoded, and without what lies wholly
// under an opaque one.
TEST_F(WindowTest, DrawsWhatIsReadyAndOnlyWhatShows) {
  folder.Write("page.png", ToPng({1, 2, {255, 0, 0, 255, 0, 255, 0, 255}}));
  Texture missing{"missing.png", {1, 1}};
  list.Fill({}, {{-50, -50}, {50, 50}}, kBlue);
  list.Add({.layer = Layer{1}}, {.texture = &page, .size = {100, 100}}, kWhite);
  Render(/*waitForPictures=*/false);
  EXPECT_EQ(At(200, 150), (Pixel{0, 0, 255, 255})) << "the page is not ready yet";

  // Decoding goes on beside the frames; 500 rounds of 2 ms give it at least a second.
  for (int frame = 0; frame < 500 && !page.upload; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Render(/*waitForPictures=*/false);
  }
  ASSERT_TRUE(page.upload);
  EXPECT_EQ(At(200, 40), red);

  // Hidden pages are not even asked for, so a missing one does no harm.
  list.Clear();
  list.Add({}, {.texture = &missing, .size = {100, 100}}, kWhite);
  list.Add({.layer = Layer{1}}, {.texture = &page, .size = {100, 100}}, kWhite);
  Render();
  EXPECT_FALSE(missing.upload);
  EXPECT_EQ(At(200, 40), red);
}

TEST_F(WindowTest, ADamagedPageIsFatal) {
  const std::string sound = ToPng({1, 2, Pixel(8)});
  // Eight bytes fill a 1 by 2 picture as well as a 2 by 1, so the last case is a whole PNG whose
  // shape alone differs from the texture's.
  for (const std::string& bytes : {std::string(), sound.substr(0, 45), ToPng({2, 1, Pixel(8)})}) {
    folder.Write("page.png", bytes);
    list.Add({}, {.texture = &page, .size = {10, 10}}, kWhite);
    EXPECT_THROW(Render(), FatalError);
  }
}

TEST_F(WindowTest, MouseAndKeysStandInForThePhone) {
  using enum InputEvent::eKind;
  WindowInput input(window);
  // Empties the queue of what opening the window put there, so that the second Poll returns only
  // the events pushed below.
  input.Poll();
  for (SDL_Event event : std::initializer_list<SDL_Event>{
           {.motion = {.type = SDL_MOUSEMOTION}},
           {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}},
           {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_MIDDLE}},
           {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
           {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK}},
           {.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.5f, .y = 1}},
           {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
           {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
           {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
           {.type = SDL_QUIT}}) {
    SDL_PushEvent(&event);
  }

  using Seen = std::tuple<InputEvent::eKind, int, float, float>;
  std::vector<Seen> seen;
  for (const InputEvent& event : input.Poll()) {
    seen.emplace_back(event.kind, event.pointer, event.screen.x, event.screen.y);
  }
  // Ten events give seven. The y axis is turned over, so 50 from the top of 200 becomes 150. The
  // buttons are pointers 0 and 1, so finger 0 becomes pointer 2. A motion without a button, the
  // middle button and a key repeat give nothing, and a motion with both buttons held moves pointer
  // 0 alone.
  EXPECT_EQ(seen, (std::vector<Seen>{{PointerDown, 0, 100, 150},
                                     {PointerDown, 1, 0, 200},
                                     {PointerMove, 0, 0, 200},
                                     {PointerUp, 2, 200, 0},
                                     {BackKey, 0, 0, 0},
                                     {Suspend, 0, 0, 0},
                                     {Suspend, 0, 0, 0}}));  // closing suspends too
  EXPECT_TRUE(input.closeRequested());
}

}  // namespace
}  // namespace lumenwick
