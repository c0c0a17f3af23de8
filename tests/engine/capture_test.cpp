#include <gtest/gtest.h>

#include "engine/backend/assets.h"
#include "engine/backend/headless.h"
#include "engine/backend/key_value_store.h"
#include "engine/backend/silent_audio.h"
#include "engine/engine.h"

namespace lumenwick {
namespace {

// Marks each frame's pixels with the number of the drawing they were read from.
class CountingRenderer final : public Renderer {
 public:
  int drawings = 0;
  int waitingDrawings = 0;
  bool whole = true;  // whether a drawing that does not wait shows every picture

  Vec2 ScreenSize() const override { return {640, 960}; }
  void Render(const DrawList&, const Viewport&) override {
    ++drawings;
    if (_waiting) ++waitingDrawings;
  }
  void WaitForPictures(bool wait) override { _waiting = wait; }
  bool DrewWhole() const override { return _waiting || whole; }
  void Present() override {}
  std::string EncodePng(const Bitmap&) const override { return ""; }
  Bitmap ReadPixels(const PixelRect& area) override {
    return {area.width, area.height,
            std::vector<std::uint8_t>(4, static_cast<std::uint8_t>(drawings))};
  }

 private:
  bool _waiting = false;
};

class CaptureTest : public testing::Test {
 protected:
  void Frame(bool draw = true) {
    engine.BeginFrame(1.0f / 60, {});
    engine.UpdateNodes();
    engine.ResumeRoutines();
    if (draw) engine.Draw();
    engine.EndFrame();
  }

  Assets assets{""};
  CountingRenderer renderer;
  BoxFonts fonts;
  SilentAudio audio;
  KeyValueStore store;
  HeadlessDevice device;
  Engine engine{{assets, renderer, fonts, audio, store, device}, {640, 960}, 1};
};

// A capture wanted in a frame and taken at its end is the drawing that the frame showed; any other
// has the scene drawn again, whole.
TEST_F(CaptureTest, TakesTheFrameDrawnOnlyWhenItWasWholeAndJustEnded) {
  struct Case {
    const char* name;
    bool wanted;
    bool whole;
    bool drawn;
    int framesBetween;  // drawn after the wanted one, before the capture
    bool again;         // whether the capture draws the scene again
  };
  for (const Case& test : {Case{"whole", true, true, true, 0, false},
                           Case{"a picture left out", true, false, true, 0, true},
                           Case{"not wanted", false, true, true, 0, true},
                           Case{"not drawn", true, true, false, 0, true},
                           Case{"taken a frame late", true, true, true, 1, true}}) {
    SCOPED_TRACE(test.name);
    renderer.whole = test.whole;
    Frame();
    if (test.wanted) Engine::CaptureThisFrame();
    Frame(test.drawn);
    for (int i = 0; i < test.framesBetween; ++i) Frame();
    const int waited = renderer.waitingDrawings;
    const Bitmap captured = Engine::Capture();
    EXPECT_EQ(renderer.waitingDrawings - waited, test.again ? 1 : 0);
    EXPECT_EQ(captured.rgba[0], renderer.drawings);  // the last drawing, either way
    EXPECT_EQ(captured.width, 640);
    EXPECT_EQ(captured.height, 960);
    Frame();  // nothing wanted lingers into the next capture
    Engine::Capture();
    EXPECT_EQ(renderer.waitingDrawings - waited, test.again ? 2 : 1);
  }
}

}  // namespace
}  // namespace lumenwick
