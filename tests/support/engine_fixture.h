// A bare engine on headless back ends, stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "engine/backend/assets.h"
#include "engine/backend/headless.h"
#include "engine/backend/key_value_store.h"
#include "engine/backend/silent_audio.h"
#include "engine/engine.h"

namespace lumenwick {

class EngineFixture : public testing::Test {
 protected:
  static constexpr Vec2 kCanvas{640, 960};
  static constexpr float kFrameTime = 1.0f / 60;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The exchange empties the queue, so with several frames the first gets all the input and
      // the rest get none.
      engine.BeginFrame(kFrameTime, std::exchange(input, {}));
      engine.UpdateNodes();
      engine.ResumeRoutines();
      engine.EndFrame();
    }
  }

  // Each takes a frame, and a point of the canvas.
  void Down(Vec2 at, int pointer = 0) { Touch(InputEvent::eKind::PointerDown, at, pointer); }
  void Move(Vec2 at, int pointer = 0) { Touch(InputEvent::eKind::PointerMove, at, pointer); }
  void Up(Vec2 at, int pointer = 0) { Touch(InputEvent::eKind::PointerUp, at, pointer); }

  void Touch(InputEvent::eKind kind, Vec2 at, int pointer) {
    // Events are queued in screen coordinates, hence the conversion from the canvas. Whatever a
    // test has already put in `input` goes out in the same frame, ahead of this touch.
    input.push_back({kind, pointer, Engine::viewport().ToScreen(at)});
    Step();
  }

  Assets assets{""};
  BlindRenderer renderer{kCanvas};
  BoxFonts fonts;
  SilentAudio audio;
  KeyValueStore store;
  HeadlessDevice device;
  Engine engine{{assets, renderer, fonts, audio, store, device}, kCanvas, 1};
  // Has to follow `engine`, since members are built in order of declaration and the scene is there
  // only once the engine is.
  Node& root = Engine::scene().root();
  std::vector<InputEvent> input;  // for the next frame
};

}  // namespace lumenwick
