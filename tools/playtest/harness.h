// The real game without a window: stepped at 60 frames a second, and touched from code.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/field.h"
#include "engine/backend/audio.h"
#include "engine/backend/headless.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/log.h"
#include "ui/frame_watch.h"

namespace lumenwick {

class Game;

// What the start page would choose. Everything counts from 0.
struct PlayChoice {
  int stage = 0;
  int mode = 0;
  int chr = 0;
  int loop = 0;
  int level = 0;
  bool bossAttack = false;
  bool emptyStage = false;  // no waves and no boss
};

// One exists at a time. It starts the game as a player would, on a fresh profile.
class Harness {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameTime = 1.0f / kFramesPerSecond;

  struct Options {
    std::uint64_t seed = 1;
    Vec2 screen = kFieldSize;
    std::string language = "en";
    bool development = false;
    bool realFonts = false;
    bool pictures = false;             // a real renderer and real fonts, off the screen
    bool timeFrames = false;           // with pictures: draws every frame, and times it whole
    std::filesystem::path dataFolder;  // a profile and services that outlast the run
    std::filesystem::path services;    // a file to share with other runs, in place of the folder's
    std::string player = "Tester";
    Audio* audio = nullptr;  // a real device in place of silence
  };

  Harness();
  explicit Harness(const Options& options);
  ~Harness();

  // Replaces a data text, such as "data/enemy", before the game has read it. The tables are read
  // in the first frames, and a stage's script when it is first played.
  void SetData(std::string_view path, std::string_view plain);

  // Goes past the menus and the tutorials, straight to the first frame of a play.
  void StartPlay(const PlayChoice& choice = {});

  void Step(int frames = 1);
  void StepSeconds(float seconds) { Step(FloorToInt(seconds * kFramesPerSecond + 0.5f)); }

  int frame() const { return _frame; }  // how many have been run

  // False when `seconds` of real time pass first.
  bool StepUntil(const std::function<bool()>& done, float seconds = 30);

  // Input for the next frame, at points of the canvas.
  void Down(Vec2 at, int pointer = 0) { Touch(InputEvent::eKind::PointerDown, at, pointer); }
  void Move(Vec2 at, int pointer = 0) { Touch(InputEvent::eKind::PointerMove, at, pointer); }
  void Up(Vec2 at, int pointer = 0) { Touch(InputEvent::eKind::PointerUp, at, pointer); }
  void Back() { Send({InputEvent::eKind::BackKey}); }
  void Suspend() { Send({InputEvent::eKind::Suspend}); }
  void Send(const InputEvent& event) { _input.push_back(event); }

  // Down in one frame and up in the next.
  void Tap(Vec2 at, int pointer = 0);

  // Only without `pictures`.
  void Resize(Vec2 screen);

  // Draws the screen to the last pixel, as a window would; needs `pictures`. Unless it waits, a
  // picture that is still being decoded is left out, as in a window.
  void Render(bool waitForPictures = false);

  // Writes the screen as a PNG file, every picture in it; needs `pictures`.
  void Screenshot(const std::filesystem::path& file);

  // The scene as it stands, sorted into batches.
  const DrawList& Compose();

  // How often a sound or a tune has been started.
  int TimesPlayed(std::string_view clip) const;

  // With `timeFrames`, the frames after the loading page first appeared.
  FrameWatch& frameWatch() { return _watch; }

  HeadlessDevice device;
  HeadlessShareSheet shareSheet;
  std::vector<std::string> errors;  // as logged
  std::function<void()> afterFrame;

 private:
  struct Machine;

  void Touch(InputEvent::eKind kind, Vec2 at, int pointer);

  LogListener _log;
  bool _timeFrames = false;
  FrameWatch _watch;
  int _frame = 0;
  std::vector<InputEvent> _input;
  DrawList _drawList;
  std::unique_ptr<Machine> _machine;
  std::unique_ptr<Game> _game;
};

}  // namespace lumenwick
