#include <fmt/ranges.h>

#include <cmath>

#include "playtest/commands/commands.h"
#include "playtest/fight_hearing.h"
#include "playtest/wav_file.h"

namespace lumenwick {
namespace {

// LUFS, LU and dB; JSON has no infinity, so silence is null.
std::string Figure(double value) {
  return std::isfinite(value) ? fmt::format("{:.1f}", value) : "null";
}

void Hear(const std::string& file) {
  const Record mix = ReadWav(file);
  const FightHearing fight = HearFight(mix, ReadWav(SoundRecorder::EffectsFile(file)));
  fmt::print(
      R"({{"seconds": {:.1f}, "integrated": {}, "short_term": {}, "effects_short_term": {}, )"
      R"("margin": {}, "margin_at": {:.1f}, "unaccompanied": {:.1f}, "peak": {}, )"
      R"("clicks": {}}})"
      "\n",
      mix.Seconds(), Figure(fight.mix.integrated), Figure(fight.mix.shortTerm),
      Figure(fight.effects.shortTerm), Figure(fight.margin), fight.marginAt, fight.unaccompanied,
      Figure(fight.mix.peak), fight.mix.clicks);
  if (const std::vector<std::string> faults = fight.Faults(); !faults.empty()) {
    throw FatalError("{}: {}", file, fmt::join(faults, "; "));
  }
}

}  // namespace

void AddHearCommand(CLI::App& app) {
  const auto file = std::make_shared<std::string>();
  CLI::App& hear = *app.add_subcommand(
      "hear", "Hears a record made with --sound, and fails on a clip, a click or loud effects");
  hear.add_option("FILE", *file, "The mix, with its effects beside it")->required();
  hear.callback([file] { Hear(*file); });
}

}  // namespace lumenwick
