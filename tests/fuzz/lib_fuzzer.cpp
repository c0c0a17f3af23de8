// libFuzzer's way into the targets: lumenwick-fuzz --target=NAME [--seed-into=FOLDER] [ARG...]

#include <filesystem>
#include <fstream>

#include "fuzz/targets/fuzz_target.h"

namespace lumenwick {
namespace {

FuzzTarget* target = nullptr;

// libFuzzer leaves the arguments that begin with two dashes to us.
std::string_view ValueOf(std::string_view option, char** args) {
  for (; *args; ++args) {
    if (std::string_view(*args).starts_with(option)) return *args + option.size();
  }
  return {};
}

void WriteSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (int number = 0; const std::string& seed : target->Seeds()) {
    std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*count*/, char*** args) {
  for (const auto& [name, make] : kFuzzTargets) {
    if (name == ValueOf("--target=", *args)) target = make().release();
  }
  if (!target) {
    std::fputs("lumenwick-fuzz: --target=NAME must name a target\n", stderr);
    std::exit(2);
  }
  std::atexit([] { delete target; });  // while the game's globals still stand
  if (const auto folder = ValueOf("--seed-into=", *args); !folder.empty()) WriteSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->Run({reinterpret_cast<const char*>(data), size});
  return 0;
}

}  // namespace lumenwick
