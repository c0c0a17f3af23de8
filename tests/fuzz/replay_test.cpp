// The fuzz targets without a fuzzer: on their seeds, and on what once went wrong.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "fuzz/targets/fuzz_target.h"

namespace lumenwick {
namespace {

// The fuzzer's -timeout: a found input that runs longer is a hang that came back, although slower
// there, with the fuzzer's instruments, than here.
constexpr std::chrono::seconds kPatience{30};

void Replay(FuzzTarget& target, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_NO_THROW(target.Run(input)) << input;
    EXPECT_LT(std::chrono::steady_clock::now() - begun, kPatience) << input;
  }
}

TEST(FuzzTargets, HoldForTheirSeeds) {
  for (const auto& [name, make] : kFuzzTargets) {
    const std::unique_ptr<FuzzTarget> target = make();
    Replay(*target, target->Seeds());
  }
}

TEST(FuzzTargets, HoldForWhatTheyOnceFound) {
  const std::string encodedSurrogate = "\xed\xa0\xa4 ";
  Replay(*MakeCipherTarget(), {encodedSurrogate});
  Replay(*MakeStoryTarget(), {"0,0,300,90,0,4,0\na\nb\n" + encodedSurrogate});
  Replay(*MakeCloudTarget(), {R"("chrexp0":2147483647)"});  // a count-up of hours
}

// scripts/fuzz copies there what a target failed on, one folder for each target.
TEST(FuzzTargets, HoldForWhatTheFuzzerFound) {
  namespace fs = std::filesystem;
  const fs::path found = FUZZ_FOUND;
  for (const auto& [name, make] : kFuzzTargets) {
    if (!fs::is_directory(found / name)) continue;
    std::vector<std::string> inputs;
    for (const fs::directory_entry& file : fs::directory_iterator(found / name)) {
      std::ifstream in(file.path(), std::ios::binary);
      inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    Replay(*make(), inputs);
  }
}

}  // namespace
}  // namespace lumenwick
