// Hears a record as the playtest does: here, its clicks.

#include "playtest/hearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

}  // namespace
}  // namespace lumenwick
