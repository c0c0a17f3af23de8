// Runs another program, without a shell.
#pragma once

#include <string>
#include <vector>

namespace lumenwick::pack {

using Command = std::vector<std::string>;

struct ProcessOutput {
  std::string out;
  std::string errors;
};

// Waits for the program, which is looked for on the PATH. Throws if it cannot be run or fails.
ProcessOutput RunProcess(const Command& command);

}  // namespace lumenwick::pack
