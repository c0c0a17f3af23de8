// The real game with its real fonts, just started up, and touched by the names of its nodes.
#pragma once

#include <gmock/gmock.h>

#include "app/system_root.h"
#include "engine/engine.h"
#include "playtest/harness.h"
#include "playtest/on_screen.h"
#include "support/scratch_folder.h"

namespace lumenwick {

// A test fails when the game logs an error.
class UiFixture : public testing::Test {
 protected:
  static constexpr float kSettleTime = 0.8f;  // of a pop-in, a carousel or a change of page

  UiFixture() { Boot(); }
  ~UiFixture() override { Quit(); }

  // In place of the running game. The profile and the services stay, as they do over a restart.
  void Boot(std::string language = "en") {
    BootWith({.language = std::move(language), .realFonts = true, .dataFolder = folder.path()});
  }
  void BootWith(const Harness::Options& options) {
    Quit();
    game.emplace(options);
    game->StepUntil([] { return !SystemRoot::IsStartingUp(); });
  }

  void Step(int frames = 1) { game->Step(frames); }
  void Wait(float seconds) { game->StepSeconds(seconds); }

  // Each takes a frame, and a point of the canvas.
  void Down(Vec2 at, int pointer = 0) { Send(InputEvent::eKind::PointerDown, at, pointer); }
  void Up(Vec2 at, int pointer = 0) { Send(InputEvent::eKind::PointerUp, at, pointer); }
  void BackKey() { Send(InputEvent::eKind::BackKey); }
  void Send(InputEvent::eKind kind, Vec2 at = {}, int pointer = 0) {
    game->Send({kind, pointer, Engine::viewport().ToScreen(at)});
    Step();
  }

  // Touches the screen where that node is, whatever may cover it.
  void Tap(std::string_view name) {
    const Node* node = FindOnScreen(name);
    ASSERT_TRUE(node) << name << " is not on the screen";
    game->Tap(node->ToCanvas().origin);
  }

  // Each waits for the screen to settle.
  void Press(std::string_view name) {
    Tap(name);
    Wait(kSettleTime);
  }
  void Back() {
    BackKey();
    Wait(kSettleTime);
  }

  static bool IsPaused() { return Engine::clock().timeScale == 0; }

  ScratchFolder folder;
  std::optional<Harness> game;

 private:
  void Quit() {
    if (!game) return;
    EXPECT_THAT(game->errors, testing::IsEmpty());
    game.reset();
  }
};

// In the first moments of an empty stage.
class UiPlayFixture : public UiFixture {
 protected:
  UiPlayFixture() { game->StartPlay({.emptyStage = true}); }
};

}  // namespace lumenwick
