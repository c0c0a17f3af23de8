// The commands of lumenwick-playtest, and what they share.
#pragma once

#include <CLI/CLI.hpp>

#include "playtest/harness.h"

namespace lumenwick {

// Each adds its subcommand, which runs when the command line names it and throws when it fails.
void AddPlayCommand(CLI::App& app);
void AddTraceCommand(CLI::App& app);
void AddTourCommand(CLI::App& app);
void AddCampaignCommand(CLI::App& app);
void AddMonkeyCommand(CLI::App& app);

// Unlike CLI::Range, it also refuses "nan".
CLI::Validator NumberFrom(float low, float high);

void AddModeOption(CLI::App& command, int& mode);
void AddSeedOption(CLI::App& command, std::uint64_t& seed);

// Throws FatalError when the game has logged an error.
void RequireNoErrors(const Harness& game);

}  // namespace lumenwick
