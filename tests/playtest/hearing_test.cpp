// Hears a record as the playtest does: its loudness and its clicks, the whole at once or piece by
// piece; and the octaves in which a signal is set against the music.

#include "playtest/hearing.h"

#include "playtest/octave_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace lumenwick {
namespace {

// A 440 Hz tone at -12 dBFS, `seconds` long, that ends as `ending` lets it.
Record Tone(double seconds, double (*ending)(double untilEnd)) {
  const auto frames = static_cast<size_t>(seconds * Record::kRate);
  Record record;
  for (size_t frame = 0; frame < frames; ++frame) {
    const double time = static_cast<double>(frame) / Record::kRate;
    const double sample =
        0.25 * std::sin(2 * std::numbers::pi * 440 * time) * ending(seconds - time);
    record.samples.insert(record.samples.end(), Record::kChannels, static_cast<float>(sample));
  }
  return record;
}

double CutDead(double) { return 1; }
double FadedOver30Ms(double untilEnd) { return std::min(untilEnd / 0.03, 1.0); }

// A long record is heard a few seconds at a time: a cut finds its click wherever it falls, at the
// edge of those stretches too, and a fade finds none.
TEST(Hearing, FindsACutToSilenceWhereverItFalls) {
  for (const double cutAt : {3.0, 10.0, 10.0 + 1.0 / Record::kRate, 10.0 - 1.0 / Record::kRate}) {
    SCOPED_TRACE(cutAt);
    for (const auto& [ending, clicks] :
         {std::pair(&CutDead, true), std::pair(&FadedOver30Ms, false)}) {
      Record record = Tone(cutAt, ending);
      record.samples.resize(record.samples.size() + 2 * Record::kRate * Record::kChannels, 0);
      const Hearing hearing = record.Hear();
      EXPECT_EQ(hearing.clicks > 0, clicks) << hearing.clicks << " at " << hearing.clickAt;
      if (clicks) {
        EXPECT_NEAR(hearing.clickAt, cutAt, 0.01);
      }
    }
  }
}

// A long record is heard a piece at a time, in pieces of any length, and is heard the same.
TEST(Hearing, HearsPieceByPieceAsTheWhole) {
  Record record = Tone(4.05, &CutDead);
  record.samples.resize(record.samples.size() + Record::kRate * Record::kChannels / 2, 0);
  const Hearing whole = record.Hear();
  EXPECT_GT(whole.clicks, 0);  // the cut
  for (const size_t piece : {1, 441, 4410, 100000}) {
    SCOPED_TRACE(piece);
    Ear ear;
    const std::span<const float> samples = record.samples;
    for (size_t from = 0; from < samples.size(); from += piece * Record::kChannels) {
      ear.Hear(samples.subspan(from, std::min(piece * Record::kChannels, samples.size() - from)));
    }
    const Hearing heard = ear.Heard();
    EXPECT_DOUBLE_EQ(heard.integrated, whole.integrated);
    EXPECT_DOUBLE_EQ(heard.shortTerm, whole.shortTerm);
    EXPECT_DOUBLE_EQ(heard.momentary, whole.momentary);
    EXPECT_DOUBLE_EQ(heard.peak, whole.peak);
    EXPECT_EQ(heard.clicks, whole.clicks);
    EXPECT_NEAR(heard.worstClick, whole.worstClick, 1e-6);
  }
}

// A tone at the centre of each octave lies in that band: about 10 dB less of it in the next ones,
// over 30 dB less two octaves away.
TEST(Hearing, FindsEachToneInItsOctave) {
  for (size_t band = 0; band < kOctaveCentres.size(); ++band) {
    SCOPED_TRACE(kOctaveCentres[band]);
    std::vector<float> samples;
    for (int frame = 0; frame < Record::kRate / 2; ++frame) {
      const double time = static_cast<double>(frame) / Record::kRate;
      const auto sample =
          static_cast<float>(std::sin(2 * std::numbers::pi * kOctaveCentres[band] * time));
      samples.insert(samples.end(), Record::kChannels, sample);
    }
    const BandEnergies energies = OctaveEnergies(samples, Record::kRate / 10);
    const auto under = [&](size_t other) {
      return 10 * std::log10(energies[band] / energies[other]);
    };
    EXPECT_EQ(std::ranges::max_element(energies) - energies.begin(), static_cast<long>(band));
    for (size_t other = 0; other < kOctaveCentres.size(); ++other) {
      const size_t apart = band > other ? band - other : other - band;
      if (apart > 0) {
        EXPECT_GT(under(other), apart == 1 ? 8 : 30) << kOctaveCentres[other];
      }
    }
  }
}

}  // namespace
}  // namespace lumenwick
