// Records as WAV files: what is written reads back, and a file of another kind is refused.

#include "playtest/wav_file.h"

#include <gmock/gmock.h>

#include <span>
#include <sstream>

#include "engine/log.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

TEST(WavFile, ReadsBackWhatWasWrittenAndRefusesWhatIsCutShort) {
  const ScratchFolder scratch;
  // Three frames of raw samples, of which the first is skipped; the fourth is missing, so silent.
  const std::int16_t raw[] = {1, 2, 3, -4, 32767, -32768};
  std::istringstream in(std::string(reinterpret_cast<const char*>(raw), sizeof(raw)));
  WriteWav(scratch / "a.wav", in, 1, 3);
  EXPECT_THAT(ReadWav(scratch / "a.wav").samples,
              testing::ElementsAre(3 / 32768.f, -4 / 32768.f, 32767 / 32768.f, -1, 0, 0));
  // A piece at a time, as a long record is read: two frames, then the one that is left.
  WavReader reader(scratch / "a.wav");
  EXPECT_EQ(reader.Frames(), 3);
  std::vector<float> piece(4);
  EXPECT_EQ(reader.Read(piece), 2);
  EXPECT_THAT(piece, testing::ElementsAre(3 / 32768.f, -4 / 32768.f, 32767 / 32768.f, -1));
  EXPECT_EQ(reader.Read(piece), 1);
  EXPECT_THAT(std::span(piece).first(2), testing::ElementsAre(0, 0));
  EXPECT_EQ(reader.Read(piece), 0);

  const std::string whole = scratch.Read("a.wav");
  scratch.Write("short.wav", whole.substr(0, whole.size() - 2));
  EXPECT_THROW(ReadWav(scratch / "short.wav"), FatalError);
  std::string mono = whole;
  mono[22] = 1;  // the channels
  scratch.Write("mono.wav", mono);
  EXPECT_THROW(ReadWav(scratch / "mono.wav"), FatalError);
}

}  // namespace
}  // namespace lumenwick
