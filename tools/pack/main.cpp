// lumenwick-pack: turns the text under content/ into the game's assets.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "data/encryptor.h"
#include "pack/art/contact_sheets.h"
#include "pack/art/sprite_list.h"
#include "pack/build.h"
#include "pack/data/cross_check.h"
#include "pack/failure.h"
#include "pack/plan.h"

namespace lumenwick::pack {
namespace {

// All the subcommands share these fields. For build, out is the assets folder, and for sheet it is
// where the sheets go.
struct Options {
  std::string content;
  std::string out;
  std::string only;
  std::string match;
  std::string name;
  double zoom = 2;
};

// PlanContent must come first, because it fills the game's tables that CrossCheck consults. The
// result is worth building from only while there are no problems.
Plan CheckedPlan(const Options& options, Problems& problems) {
  Plan plan = PlanContent(options.content, problems);
  CrossCheck(plan, problems);
  CheckComplete(options.content, problems);
  return plan;
}

void RunBuild(const Options& options, Problems& problems) {
  const Plan plan = CheckedPlan(options, problems);
  // Nothing is written while the content has a problem. Build can add problems of its own, so they
  // are asked for again before the count is printed.
  if (problems.Any()) return;
  const auto made = Build(plan, options.out, Fingerprint().Add(PACKER_EDITION), problems);
  if (made.empty() || problems.Any()) return;
  fmt::print("Made {} of {} assets.\n", made.size(), plan.assets.size() + plan.indexes.size());
}

void RunSheet(const Options& options, Problems& problems) {
  auto sprites = ReadSprites(fs::path(options.content) / "art", problems, options.only);
  // Keeps the names that contain the text of --match. Without that option the text is empty, which
  // every name contains.
  std::erase_if(sprites, [&](const Sprite& sprite) {
    return sprite.name.find(options.match) == std::string::npos;
  });
  // If reading the art went wrong, the sprite may be missing for that reason, so the reported
  // problems speak instead.
  if (sprites.empty() && !problems.Any()) Fail("there is no such sprite");
  for (const fs::path& file : WriteContactSheets(sprites, options.out, options.zoom)) {
    fmt::print("{}\n", file.string());
  }
}

std::string StandardInput() { return {std::istreambuf_iterator<char>(std::cin), {}}; }

void RunEncrypt(const Options& options) {
  // The cipher text gets a line end after it, whereas RunDecrypt prints the plain text exactly as
  // it came out.
  fmt::print("{}\n", Encryptor::Encrypt(StandardInput(), options.name));
}

void RunDecrypt(const Options& options) {
  // An empty result covers both damaged input and a wrong name, so the message has to mention
  // both.
  const auto plain = Encryptor::Decrypt(StandardInput(), options.name);
  if (!plain) Fail("the input is damaged, or is not the data text \"{}\"", options.name);
  fmt::print("{}", *plain);
}

int Run(int argc, char** argv) {
  CLI::App app("Turns Lumenwick's content into its assets.", "lumenwick-pack");
  app.require_subcommand(1);
  Options options;
  Problems problems;

  // Adds a subcommand that takes the content folder, and returns it so that the caller can chain
  // further options. The run function is copied into the callback, since the parameter is gone by
  // the time of parsing; options and problems are held by reference and live until Run returns.
  const auto contentCommand = [&](const char* name, const char* description, auto run) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("CONTENT", options.content, "The content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    return command->callback([&, run] { run(options, problems); });
  };

  // The callback drops the plan that CheckedPlan returns, as only the problems matter here.
  contentCommand("check", "Check the content", CheckedPlan);
  contentCommand("build", "Check the content, then make the assets that are out of date", RunBuild)
      ->add_option("OUT", options.out, "The assets folder")
      ->required();

  CLI::App* sheet =
      contentCommand("sheet", "Write labelled contact sheets of the sprites", RunSheet);
  sheet->add_option("DIR", options.out, "Where the sheets go")->required();
  sheet->add_option("--only", options.only, "Only this art folder");
  sheet->add_option("--match", options.match, "Only the sprites with this in their name");
  sheet->add_option("--zoom", options.zoom, "Pixels to a unit")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);

  const auto cipherCommand = [&](const char* name, const char* description, auto run) {
    app.add_subcommand(name, description)
        ->callback([&, run] { run(options); })
        ->add_option("--name", options.name, "The data text's name, such as enemy or 005")
        ->required();
  };
  cipherCommand("encrypt", "Encipher standard input as a data text", RunEncrypt);
  cipherCommand("decrypt", "Decipher the data text on standard input", RunDecrypt);

  // Parsing also runs the chosen subcommand's callback, so the problems are complete only
  // afterwards. Success stands for requests such as --help; a faulty command line, like any other
  // exception from a callback, goes on to main.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  }
  for (const std::string& line : problems.Lines()) fmt::print(stderr, "{}\n", line);
  return problems.Any() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace lumenwick::pack

// Content problems are printed by Run. What arrives here are failures that ended the work at once,
// such as a wrong name for decrypt.
int main(int argc, char** argv) {
  try {
    return lumenwick::pack::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumenwick-pack: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
