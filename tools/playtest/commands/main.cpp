// lumenwick-playtest: the game without a window, played by bots.

#include "app/util.h"
#include "playtest/commands/commands.h"

namespace lumenwick {

void AddModeOption(CLI::App& command, int& mode) {
  // Static, because the parser calls the lambda below after this function has returned. A name's
  // place in the list is the mode, so "hard" gives 2.
  static const std::vector<std::string> names{"easy", "normal", "hard"};
  const auto choose = [&mode](const std::string& name) {
    // The IsMember check runs before this, so the search finds its name and never yields the end.
    mode = static_cast<int>(std::ranges::find(names, name) - names.begin());
  };
  command.add_option_function<std::string>("--mode", choose, "The difficulty")
      ->required()
      ->check(CLI::IsMember(names));
}

// Both ends are allowed. The bounds are captured by value because the validator outlives this
// call. An empty result tells CLI11 that the text is accepted.
CLI::Validator NumberFrom(float low, float high) {
  const auto check = [=](const std::string& text) -> std::string {
    const std::optional<float> value = Util::Parse<float>(text);
    // A NaN fails both comparisons and is turned away with the rest.
    if (value && *value >= low && *value <= high) return {};
    return fmt::format("{} is not a number from {} to {}", text, low, high);
  };
  return {check, ""};
}

void AddSeedOption(CLI::App& command, std::uint64_t& seed) {
  // Below 2^64, about 1.8e19, so a seed that passes the check fits its 64 bits.
  constexpr float kLargestSeed = 1e19f;
  command.add_option("--seed", seed, "The same seed gives the same output")
      ->check(NumberFrom(0, kLargestSeed))
      ->capture_default_str();
}

void AddSoundOption(CLI::App& command, std::string& file) {
  command
      .add_option("--sound", file,
                  "Records the game's real mix at game time as a WAV, and the effects alone "
                  "beside it (FILE.effects.wav)")
      ->type_name("FILE");
}

void RequireNoErrors(const Harness& game) {
  if (game.errors.empty()) return;
  throw FatalError("{} error(s) logged, the first: {}", game.errors.size(), game.errors.front());
}

namespace {

void Run(int argc, char** argv) {
  CLI::App app("Runs Lumenwick without a window, as fast as it can.", "lumenwick-playtest");
  app.require_subcommand(0, 1);  // so that an unknown command is reported by its name
  AddPlayCommand(app);
  AddTraceCommand(app);
  AddTourCommand(app);
  AddCampaignCommand(app);
  AddMonkeyCommand(app);
  AddHearCommand(app);
  try {
    // The chosen command runs inside this call, as its callback. What it throws passes through
    // here to main, which prints it and returns failure.
    app.parse(argc, argv);
    if (app.get_subcommands().empty()) throw FatalError("a command is required; see --help");
  } catch (const CLI::Success& answered) {
    // A request for help arrives as a CLI::Success: it is printed here, and the program still ends
    // with success.
    app.exit(answered);
  }
}

}  // namespace
}  // namespace lumenwick

int main(int argc, char** argv) {
  try {
    lumenwick::Run(argc, argv);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumenwick-playtest: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
