/*
 * Parses a recipe into a list of steps without making a sound, then runs the list on an empty mix
 * in Render. The order of the lines matters for "layer" and "apply", since an effect works on what
 * has been mixed so far. "loop" and "peak" are only noted, and take effect after the last step
 * wherever they stand.
 */
#include "pack/audio/recipe.h"

#include <fmt/format.h>

#include "pack/audio/score.h"
#include "pack/audio/sox.h"
#include "pack/failure.h"
#include "pack/text.h"

namespace lumenwick::pack {
namespace {

// In decibels: where the mix peaks when SoX gets it, so that an effect does not clip.
constexpr double kWorkingPeak = -18;
constexpr double kLongestSeconds = 30;

double ParseSeconds(const std::string& word) {
  const double seconds = ParseNumber(word);
  if (seconds <= 0 || seconds > kLongestSeconds) {
    Fail("a length must be above 0 and at most {} seconds", kLongestSeconds);
  }
  return seconds;
}

// From "INSTRUMENT TEMPO NOTES...".
Score ParseNotes(const Command& words) {
  // General MIDI keeps channel 10 for percussion; other instruments are chosen by program number.
  const std::string instrument = words[0] == "drums" ? "channel 10" : "program " + words[0];
  // Called only so that a word that is not a number throws; the value is not needed.
  if (words[0] != "drums") ParseNumber(words[0]);
  // The unit is a sixteenth, so at tempo 120 a plain "C" lasts 0.125 seconds and "C4" lasts 0.5.
  Score score(fmt::format(
      "X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI nobeataccents\n{}\n",
      ParseNumber(words[1]), instrument, fmt::join(words.begin() + 2, words.end(), " ")));
  // The complaint's line number is left out, as it counts the lines of the text built above and
  // not those of the recipe.
  if (!score.Complaints().empty()) Fail("{}", score.Complaints().front().message);
  return score;
}

// Reads "synth ..." or "notes ...", and returns what makes that layer's sound.
std::function<Clip()> ParseLayer(const Command& words) {
  if (words.size() >= 2 && words[0] == "synth") {
    ParseSeconds(words[1]);  // SoX would go on for ever without
    return [words] { return sox::Synthesize(words); };
  }
  // Four words are the least that leave a note after the instrument and the tempo.
  if (words.size() >= 4 && words[0] == "notes") {
    return [score = ParseNotes({words.begin() + 1, words.end()})] { return score.Perform(); };
  }
  Fail(R"(a layer is "synth SECONDS ..." or "notes INSTRUMENT TEMPO NOTES")");
}

}  // namespace

Recipe::Recipe(const fs::path& file, Problems& problems) {
  bool sound = true;
  for (const SourceLine& line : ReadLines(file)) {
    // Goes on after a bad line, so that one run reports them all. The flag then keeps a recipe
    // with bad lines from being called empty as well.
    sound &= problems.Try(line.where, [&] { Read(line); });
  }
  if (sound && _steps.empty()) problems.Report({file}, "the recipe has no layer");
}

void Recipe::Read(const SourceLine& line) {
  const Command words = Words(line.text);
  if (!words.empty() && words[0] == "signal") {
    if (words.size() > 1) Fail(R"("signal" stands alone on its line)");
    _signal = true;
    return;
  }
  // From here on rest[0] exists, which the branches below rely on.
  if (words.size() < 2) Fail("\"{}\" is not a whole step", line.text);
  const Command rest(words.begin() + 1, words.end());
  if (words[0] == "layer") {
    const double level = ParseNumber(rest[0]);
    _steps.push_back(
        {line.where, [level, make = ParseLayer({rest.begin() + 1, rest.end()})](Clip& mix) {
           Clip layer = make();
           // The level sets the layer's peak however loud it came out: -6 puts it at -24 dB.
           layer.SetPeak(kWorkingPeak + level);
           mix.Mix(layer);
         }});
  } else if (words[0] == "apply") {
    _steps.push_back({line.where, [rest](Clip& mix) { mix = sox::Apply(mix, rest); }});
  } else if (words[0] == "loop") {
    _loopSeconds = ParseSeconds(rest[0]);
  } else if (words[0] == "peak") {
    _peak = ParseNumber(rest[0]);
    if (_peak >= 0) Fail("the peak must be below 0 dB");
  } else {
    Fail("unknown step \"{}\"", words[0]);
  }
}

Clip Recipe::Render() const {
  Clip mix;
  for (const Step& step : _steps) {
    At(step.where, [&] { step.run(mix); });
  }
  // A loop needs its ringing tail to lay over the start, so only a sound that plays once is
  // trimmed.
  if (_loopSeconds > 0) {
    mix.FoldIntoLoop(_loopSeconds);
  } else {
    mix.TrimTail();
  }
  // Comes last, because folding adds samples together and so moves the peak.
  mix.SetPeak(_peak);
  return mix;
}

}  // namespace lumenwick::pack
