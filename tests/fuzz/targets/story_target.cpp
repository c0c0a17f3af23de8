// The story reader, and the dialog that tells what it has read. An input is a story's text.

#include "app/screens.h"
#include "data/story_script.h"
#include "engine/engine.h"
#include "fuzz/targets/fuzz_target.h"
#include "playtest/harness.h"
#include "playtest/story_reader.h"

namespace lumenwick {
namespace {

// Parses each input on its own, then, unless Enciphered turns it down, puts it in a running game,
// opens it as a story and taps through it. One game serves every run, so a run first hides the UI
// that the last may have left.
class StoryTarget final : public FuzzTarget {
 public:
  StoryTarget() {
    _game.StartPlay({.emptyStage = true});
    _game.Step();
  }

  std::vector<std::string> Seeds() override {
    return {*DecTextAsset("data/lb0"), *DecTextAsset("data/lb6"), *DecTextAsset("data/ed0"),
            "0,0,300,90,0,4,0\n<color=#ff0000>A</color>/nB/pC\n가/p나\nあ、/pい。"};
  }

  void Run(std::string_view input) override {
    constexpr int kTaps = 3;
    const bool whole = StoryScript::Read(DataText::Of("fuzzed", input)).has_value();
    if (!Enciphered(input)) return;

    SystemRoot::HideAllUI();
    // Taken from the length, so an input replays in the same language: 7 bytes give 1.
    SystemRoot::_language = static_cast<SystemRoot::eLanguage>(input.size() % 3);
    _game.SetData("data/fuzzed", input);
    Screens::instance->OpenStory("data/fuzzed");
    Require(whole || !IsStoryOpen(), "a story that is not whole stays shut");
    for (int tap = 0; tap < kTaps && IsStoryOpen(); ++tap) {
      _game.Tap({});
      _game.Compose();
    }
    // Three taps need not finish a long story, so a dialog still open passes; once it is shut,
    // time must run.
    Require(IsStoryOpen() || Engine::clock().timeScale > 0, "the play goes on after a story");
    Require(_game.errors.empty(), "nothing logs an error");
  }

 private:
  Harness _game{{.realFonts = true}};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeStoryTarget() { return std::make_unique<StoryTarget>(); }

}  // namespace lumenwick
