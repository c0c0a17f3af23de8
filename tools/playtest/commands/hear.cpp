/*
 * Measures a recorded fight and prints the figures as one line of JSON, then fails if
 * HearFightFiles found faults. Kind writes the part for one kind of signal, Hear joins these parts
 * and adds the figures of the whole mix, and Figure keeps each level valid as JSON.
 */
#include <fmt/ranges.h>

#include <cmath>
#include <cstdio>

#include "playtest/commands/commands.h"
#include "playtest/fight_hearing.h"

namespace lumenwick {
namespace {

// LUFS, LU and dB; JSON has no infinity, so silence is null.
std::string Figure(double value) {
  // Not-a-number becomes null as well. A value of -12.34 is written as -12.3.
  return std::isfinite(value) ? fmt::format("{:.1f}", value) : "null";
}

// `"NAME": {…}` for one kind of signal.
std::string Kind(const std::string& name, const SignalHearing& kind) {
  std::vector<std::string> margins;
  for (const double margin : kind.margins) margins.push_back(Figure(margin));
  // Doubled braces print as single ones. The count is the number of margins, so it agrees with the
  // list at the end.
  return fmt::format(
      R"("{}": {{"count": {}, "alone": {}, "worst": {}, "worst_at": {:.2f}, "median": {}, )"
      R"("best": {}, "band_worst": {}, "band_worst_at": {:.2f}, "margins": [{}]}})",
      name, kind.margins.size(), kind.alone, Figure(kind.Worst()), kind.worstAt,
      Figure(kind.Median()), Figure(kind.Best()), Figure(kind.BandWorst()), kind.bandWorstAt,
      fmt::join(margins, ", "));
}

// Prints one JSON line of figures, and each fault on a line of its own.
void Hear(const std::string& file) {
  const FightHearing fight = HearFightFiles(file);
  std::vector<std::string> kinds;
  int alone = 0;
  for (const auto& [name, kind] : fight.signals) {
    kinds.push_back(Kind(name, kind));
    // Adds up over all kinds; the total stands beside the signals, while each kind shows its own
    // share.
    alone += kind.alone;
  }
  // In the signals field, the outer two pairs of braces print one literal pair around the joined
  // kinds, each of which brings its own name and braces.
  fmt::print(
      R"({{"seconds": {:.1f}, "integrated": {}, "short_term": {}, "effects_short_term": {}, )"
      R"("margin": {}, "margin_at": {:.1f}, "unaccompanied": {:.1f}, "peak": {}, )"
      R"("clicks": {}, "signals": {{{}}}, "alone": {}, "close_pairs": {}, "rise": {}, )"
      R"("pairs_in_runs": {}, "pump": {}, "steepest_rise": {}, "steepest_rise_at": {:.2f}}})"
      "\n",
      fight.seconds, Figure(fight.mix.integrated), Figure(fight.mix.shortTerm),
      Figure(fight.effects.shortTerm), Figure(fight.margin), fight.marginAt, fight.unaccompanied,
      Figure(fight.mix.peak), fight.mix.clicks, fmt::join(kinds, ", "), alone, fight.rises.size(),
      Figure(fight.Rise()), fight.runRises.size(), Figure(fight.Pump()), Figure(fight.Steepest()),
      fight.steepestAt);
  const std::vector<std::string> faults = fight.Faults();
  if (faults.empty()) return;
  // Standard output may be buffered. Flushing it puts the figures before the faults when both
  // streams go to the same place.
  std::fflush(stdout);
  // Stops one short, because the last fault is thrown to make the command fail. Of three faults,
  // two are printed here and the third travels in the exception.
  for (size_t i = 0; i + 1 < faults.size(); ++i) {
    fmt::print(stderr, "lumenwick-playtest: {}: {}\n", file, faults[i]);
  }
  throw FatalError("{}: {}", file, faults.back());
}

}  // namespace

void AddHearCommand(CLI::App& app) {
  // Shared with the callback, which runs after this function has returned; the option writes the
  // parsed name into the same string.
  const auto file = std::make_shared<std::string>();
  CLI::App& hear = *app.add_subcommand(
      "hear",
      "Hears a record made with --sound, and fails on a clip, a click, a signal that the music "
      "buries, a bed of effects that is too loud, or a music that pumps under close signals");
  hear.add_option("FILE", *file,
                  "The mix, with its effects, its signals and their log beside it "
                  "(FILE.effects.wav, FILE.signals.wav, FILE.signals.txt)")
      ->required();
  hear.callback([file] { Hear(*file); });
}

}  // namespace lumenwick
