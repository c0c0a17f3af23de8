// The commands of lumenwick-playtest, and what they share.
#pragma once

#include <CLI/CLI.hpp>

#include "playtest/harness.h"
#include "playtest/sound_recorder.h"

namespace lumenwick {

// Each adds its subcommand, which runs when the command line names it and throws when it fails.
void AddPlayCommand(CLI::App& app);
void AddTraceCommand(CLI::App& app);
void AddTourCommand(CLI::App& app);
void AddCampaignCommand(CLI::App& app);
void AddMonkeyCommand(CLI::App& app);
void AddHearCommand(CLI::App& app);

// Unlike CLI::Range, it also refuses "nan".
CLI::Validator NumberFrom(float low, float high);

void AddModeOption(CLI::App& command, int& mode);
void AddSeedOption(CLI::App& command, std::uint64_t& seed);

// --sound FILE.
void AddSoundOption(CLI::App& command, std::string& file);

// The game's real mix, when a file is named: made before the game, which plays through it, and
// written after it.
class SoundOption {
 public:
  explicit SoundOption(const std::string& file) {
    if (!file.empty()) _recorder.emplace(file);
  }

  Audio* audio() { return _recorder ? &_recorder->audio() : nullptr; }

  void Follow(Harness& game) {
    if (_recorder) game.afterFrame = [this] { _recorder->Pace(); };
  }

  void Finish() {
    if (_recorder) _recorder->Finish();
  }

 private:
  std::optional<SoundRecorder> _recorder;
};

// Throws FatalError when the game has logged an error.
void RequireNoErrors(const Harness& game);

}  // namespace lumenwick
