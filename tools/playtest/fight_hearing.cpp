#include "playtest/fight_hearing.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/log.h"
#include "playtest/octave_bands.h"
#include "playtest/sound_recorder.h"
#include "playtest/wav_file.h"

namespace lumenwick {
namespace {

constexpr int kChannels = Record::kChannels;
constexpr std::int64_t kRate = Record::kRate;

// LUFS: R128's absolute gate, under which a block counts as silence.
constexpr double kSilence = -70;
// The grid on which the bed is heard, and its window: tenths of a second, short-term.
constexpr std::int64_t kStep = kRate / 10;
constexpr int kShortTerm = 30;                // steps
constexpr unsigned long kShortTermMs = 3000;  // the same, as the meter counts
constexpr unsigned long kStepMs = 100;
// A signal is heard over the 400 ms from its start, the window of R128's momentary loudness.
constexpr unsigned long kWindowMs = 400;
constexpr std::int64_t kWindow = kRate * kWindowMs / 1000;  // frames
// Before that window, what the K-weighting and the bands' filters need to settle on the music as
// it plays: twenty times the slowest of them, the 63 Hz band's, which falls by 1/e in 5 ms.
constexpr std::int64_t kSettle = kRate / 10;
// A sample of the signals under -80 dBFS is silence: the mixer leaves true zeros where none plays.
constexpr float kAudibleSample = 1e-4f;
// After a silence of the signals this long, a sound of theirs is a new start. Within itself a
// signal is never silent for as long: for a millisecond at most. (The count's ticks, with 26 ms
// between them, are the bed.)
constexpr std::int64_t kQuietBetween = kRate / 10;
// A logged start sounds within this many frames: the mixer fades a clip in over 1 ms, and no signal
// holds back its first sound for longer than 4.3 ms. A start logged earlier than its sound would be
// measured on what comes before it.
constexpr std::int64_t kSoundsWithin = kRate / 100;
// Two signals are close when the second starts this long after the first: soon enough that a dip
// let go between them saws the tune, late enough that the music had time to rise.
constexpr std::int64_t kCloseFrom = kRate * 8 / 10;
constexpr std::int64_t kCloseTo = kRate * 3 / 2;
// The music's rise between them runs from the 400 ms after the first one's first 100 ms (the dip
// under it is down by then) to the 400 ms before the second.
constexpr std::int64_t kDown = kRate / 10;
constexpr std::int64_t kRiseWindow = kWindow;
// What must have been heard of a start before it is measured, and kept from before it.
constexpr std::int64_t kAfterStart = std::max(kWindow, kDown + kRiseWindow);
constexpr std::int64_t kBeforeStart = kSettle + kRiseWindow;

double Seconds(std::int64_t frame) { return static_cast<double>(frame) / kRate; }

double Decibels(double energy, double reference) { return 10 * std::log10(energy / reference); }

// Where a record beside the mix is not as long as it.
void RequireAsLong(std::int64_t frames, std::int64_t mixFrames, std::string_view what) {
  if (frames == mixFrames) return;
  throw FatalError("the {} last {:.2f} s, the mix {:.2f} s", what, Seconds(frames),
                   Seconds(mixFrames));
}

std::int64_t Frames(const Record& record) {
  return static_cast<std::int64_t>(record.samples.size() / kChannels);
}

std::vector<double> Sorted(std::vector<double> values) {
  std::ranges::sort(values);
  return values;
}

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  double sum = 0;
  for (const double value : values) sum += value;
  return sum / static_cast<double>(values.size());
}

}  // namespace

double SignalHearing::Worst() const {
  return margins.empty() ? HUGE_VAL : std::ranges::min(margins);
}

double SignalHearing::Median() const {
  if (margins.empty()) return HUGE_VAL;
  const std::vector<double> sorted = Sorted(margins);
  const size_t middle = sorted.size() / 2;
  return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double SignalHearing::Best() const {
  return margins.empty() ? HUGE_VAL : std::ranges::max(margins);
}

double SignalHearing::BandWorst() const {
  return bandMargins.empty() ? HUGE_VAL : std::ranges::min(bandMargins);
}

double FightHearing::Rise() const { return Mean(rises); }
double FightHearing::Pump() const { return Mean(runRises); }

double FightHearing::Steepest() const {
  return runRises.empty() ? -HUGE_VAL : std::ranges::max(runRises);
}

std::vector<std::string> FightHearing::Faults() const {
  std::vector<std::string> faults;
  if (!missing.empty()) faults.push_back(missing);
  if (mix.peak >= kHighestPeak) faults.push_back(fmt::format("a peak of {:.1f} dBFS", mix.peak));
  if (mix.clicks > 0) {
    faults.push_back(fmt::format("{} clicks, the sharpest at {:.2f} s", mix.clicks, mix.clickAt));
  }
  // Otherwise a record that lost its tune would hold: nothing would be measured.
  const bool measured = std::isfinite(margin) || std::ranges::any_of(signals, [](const auto& kind) {
                          return !kind.second.margins.empty();
                        });
  if (!measured && unaccompanied > 0) {
    faults.push_back(
        "the music sounds throughout none of the 3 s that hold effects, nor at a "
        "signal's start");
  }
  if (margin < kLeastMargin) {
    faults.push_back(fmt::format(
        "the bed {:.1f} LU under the music in the 3 s to {:.1f} s; stretches less than {} LU "
        "under it: {}",
        margin, marginAt, kLeastMargin, stretchesUnder));
  }
  for (const auto& [name, kind] : signals) {
    const auto under =
        std::ranges::count_if(kind.margins, [](double m) { return m < kLeastMargin; });
    if (under > 0) {
      faults.push_back(fmt::format(
          "{}: {} of {} starts less than {} LU over the music, the worst {:.1f} LU at {:.2f} s",
          name, under, kind.margins.size(), kLeastMargin, kind.Worst(), kind.worstAt));
    }
    const auto buried =
        std::ranges::count_if(kind.bandMargins, [](double m) { return m <= kLeastBandMargin; });
    if (buried > 0) {
      faults.push_back(fmt::format(
          "{}: {} of {} starts not over the music in their main band, the worst {:.1f} dB at "
          "{:.2f} s, in the octave of {} Hz",
          name, buried, kind.bandMargins.size(), kind.BandWorst(), kind.bandWorstAt,
          kind.bandWorstHertz));
    }
  }
  if (Pump() >= kMostPump) {
    faults.push_back(fmt::format(
        "the music pumps: it rises {:.1f} dB on average between {} pairs of close signals within "
        "runs, the most {:.1f} dB before {:.2f} s",
        Pump(), runRises.size(), Steepest(), steepestAt));
  }
  if (silentStarts > 0) {
    faults.push_back(fmt::format(
        "starts logged where the signals do not sound at once: {}, the first {} at {:.3f} s",
        silentStarts, firstSilentStart.name, Seconds(firstSilentStart.frame)));
  }
  if (unloggedSounds > 0) {
    faults.push_back(fmt::format(
        "sounds of the signals after a silence with no start logged: {}, the first at {:.3f} s",
        unloggedSounds, firstUnloggedSound));
  }
  return faults;
}

FightEar::FightEar(std::vector<SignalStart> starts) : _starts(std::move(starts)) {}

void FightEar::Hear(std::span<const float> mix, std::span<const float> effects,
                    std::span<const float> signals) {
  if (effects.size() != mix.size() || signals.size() != mix.size()) {
    throw FatalError("the mix, the effects and the signals are heard {}, {} and {} samples at once",
                     mix.size(), effects.size(), signals.size());
  }
  for (size_t done = 0; done < mix.size();) {
    const size_t take =
        std::min(static_cast<size_t>(kStep - _intoStep) * kChannels, mix.size() - done);
    Step(mix.subspan(done, take), effects.subspan(done, take), signals.subspan(done, take));
    done += take;
  }
}

FightHearing FightEar::Heard() {
  if (_intoStep > 0) OnTheGrid();
  MeasureStarts(true);
  _fight.seconds = Seconds(_frames);
  _fight.mix = _mix.Heard();
  _fight.effects = _effects.Heard();
  return std::move(_fight);
}

// At most up to the end of a tenth of a second.
void FightEar::Step(std::span<const float> mix, std::span<const float> effects,
                    std::span<const float> signals) {
  _mix.Hear(mix);
  _effects.Hear(effects);
  _musicNow.resize(mix.size());
  _bedNow.resize(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    _musicNow[i] = mix[i] - effects[i];
    _bedNow[i] = effects[i] - signals[i];
  }
  _music.Add(_musicNow);
  _bed.Add(_bedNow);
  _effectsMeter.Add(effects);
  _signals.Add(signals);
  FindSounds(signals);
  _heldMusic.insert(_heldMusic.end(), _musicNow.begin(), _musicNow.end());
  _heldSignals.insert(_heldSignals.end(), signals.begin(), signals.end());
  const auto frames = static_cast<std::int64_t>(mix.size() / kChannels);
  _frames += frames;
  _intoStep += frames;
  MeasureStarts(false);
  if (_intoStep == kStep) OnTheGrid();
}

// At the end of each tenth of a second: the bed over the last 3 s, where it is to be heard.
void FightEar::OnTheGrid() {
  _intoStep = 0;
  ++_steps;
  _musicRun = _music.Last(kStepMs) >= kSilence ? _musicRun + 1 : 0;
  _quietRun = _signals.Last(kStepMs) < kSilence ? _quietRun + 1 : 0;
  bool under = false;
  if (_steps >= kShortTerm && _effectsMeter.Last(kShortTermMs) >= kSilence) {
    if (_musicRun < kShortTerm) {
      _fight.unaccompanied += 0.1;
    } else if (_quietRun >= kShortTerm) {  // otherwise a signal sounds, heard at its start
      const double margin = _music.Last(kShortTermMs) - _bed.Last(kShortTermMs);
      under = margin < FightHearing::kLeastMargin;
      if (under && !_wasUnder) ++_fight.stretchesUnder;
      if (margin < _fight.margin) {
        _fight.margin = margin;
        _fight.marginAt = 0.1 * _steps;
      }
    }
  }
  _wasUnder = under;
}

// Where the signals sound again after a silence, a start must have been logged in that silence.
void FightEar::FindSounds(std::span<const float> signals) {
  for (size_t i = 0; i < signals.size(); i += kChannels) {
    if (std::max(std::abs(signals[i]), std::abs(signals[i + 1])) < kAudibleSample) continue;
    const std::int64_t frame = _frames + static_cast<std::int64_t>(i / kChannels);
    if (_lastSound < 0 || frame - _lastSound > kQuietBetween) {
      while (_nextLogged < _starts.size() && _starts[_nextLogged].frame <= frame) {
        _lastLogged = _starts[_nextLogged++].frame;
      }
      if (_lastLogged <= _lastSound && _fight.unloggedSounds++ == 0) {
        _fight.firstUnloggedSound = Seconds(frame);
      }
    }
    _lastSound = frame;
  }
}

// The starts whose 400 ms have been heard, or all that are left once the record has ended; then
// lets go of what the next one does not need.
void FightEar::MeasureStarts(bool ended) {
  for (; _nextStart < _starts.size(); ++_nextStart) {
    if (!ended && _starts[_nextStart].frame + kAfterStart > _frames) break;
    MeasureRise(_starts[_nextStart]);
    MeasureStart(_starts[_nextStart]);
  }
  const std::int64_t keep = _nextStart < _starts.size()
                                ? std::min(_starts[_nextStart].frame - kBeforeStart, _frames)
                                : _frames;
  if (keep <= _heldFrom) return;
  const auto drop = static_cast<std::ptrdiff_t>((keep - _heldFrom) * kChannels);
  _heldMusic.erase(_heldMusic.begin(), _heldMusic.begin() + drop);
  _heldSignals.erase(_heldSignals.begin(), _heldSignals.begin() + drop);
  _heldFrom = keep;
}

// The frames from `from` to `to` of what is held, interleaved; silent past the record's ends.
std::vector<float> FightEar::Held(const std::vector<float>& held, std::int64_t from,
                                  std::int64_t to) const {
  std::vector<float> frames(static_cast<size_t>(to - from) * kChannels, 0);
  const std::int64_t first = std::max(from, _heldFrom);
  const std::int64_t last = std::min(to, _frames);
  if (last > first) {
    std::copy_n(held.begin() + (first - _heldFrom) * kChannels, (last - first) * kChannels,
                frames.begin() + (first - from) * kChannels);
  }
  return frames;
}

// The music's loudness from `from` to `to`, at most 3 s, settled on what comes before, in LUFS.
double FightEar::MusicOver(std::int64_t from, std::int64_t to) const {
  LoudnessMeter meter;
  meter.Add(Held(_heldMusic, std::max<std::int64_t>(from - kSettle, 0), to));
  return meter.Last(static_cast<unsigned long>((to - from) * 1000 / kRate));
}

// The music's rise since the start before, where that one was close.
void FightEar::MeasureRise(const SignalStart& start) {
  const double before = MusicOver(start.frame - kRiseWindow, start.frame);
  const std::int64_t gap = start.frame - _lastStart;
  const bool close = _lastStart >= 0 && gap >= kCloseFrom && gap <= kCloseTo;
  if (close && before >= kSilence && _musicAfterLast >= kSilence) {
    const double rise = before - _musicAfterLast;
    _fight.rises.push_back(rise);
    if (_lastInRun) {
      if (rise > _fight.Steepest()) _fight.steepestAt = Seconds(start.frame);
      _fight.runRises.push_back(rise);
    }
  }
  _lastStart = start.frame;
  _lastInRun = close;
  _musicAfterLast = MusicOver(start.frame + kDown, start.frame + kDown + kRiseWindow);
}

void FightEar::MeasureStart(const SignalStart& start) {
  const std::int64_t from = std::max<std::int64_t>(start.frame - kSettle, 0);
  const std::int64_t to = start.frame + kWindow;
  const std::vector<float> music = Held(_heldMusic, from, to);
  const std::vector<float> signals = Held(_heldSignals, from, to);
  LoudnessMeter musicMeter, signalsMeter;
  musicMeter.Add(music);
  signalsMeter.Add(signals);
  const double signal = signalsMeter.Last(kWindowMs);
  const double accompaniment = musicMeter.Last(kWindowMs);
  const auto settled = static_cast<size_t>(start.frame - from);
  const auto first = signals.begin() + static_cast<std::ptrdiff_t>(settled * kChannels);
  const bool soundsAtOnce = std::any_of(first, first + kSoundsWithin * kChannels, [](float sample) {
    return std::abs(sample) >= kAudibleSample;
  });
  if (signal < kSilence || !soundsAtOnce) {
    if (_fight.silentStarts++ == 0) _fight.firstSilentStart = start;
    return;
  }
  SignalHearing& kind = _fight.signals[start.name];
  if (accompaniment < kSilence) {
    ++kind.alone;
    return;
  }
  const double margin = signal - accompaniment;
  if (margin < kind.Worst()) kind.worstAt = Seconds(start.frame);
  kind.margins.push_back(margin);

  const BandEnergies signalBands = OctaveEnergies(signals, settled);
  const BandEnergies musicBands = OctaveEnergies(music, settled);
  const auto main =
      static_cast<size_t>(std::ranges::max_element(signalBands) - signalBands.begin());
  const double bandMargin = Decibels(signalBands[main], musicBands[main]);
  if (bandMargin < kind.BandWorst()) {
    kind.bandWorstAt = Seconds(start.frame);
    kind.bandWorstHertz = kOctaveCentres[main];
  }
  kind.bandMargins.push_back(bandMargin);
}

FightHearing HearFight(const Record& mix, const Record& effects, const Record& signals,
                       std::vector<SignalStart> starts) {
  RequireAsLong(Frames(effects), Frames(mix), "effects");
  RequireAsLong(Frames(signals), Frames(mix), "signals");
  FightEar ear(std::move(starts));
  ear.Hear(mix.samples, effects.samples, signals.samples);
  return ear.Heard();
}

FightHearing HearFightFiles(const std::filesystem::path& file) {
  WavReader mix(file);
  WavReader effects(SoundRecorder::EffectsFile(file));
  std::vector<std::string> missing;
  for (const std::filesystem::path& beside : {SignalsFile(file), SignalLogFile(file)}) {
    if (!std::filesystem::exists(beside)) missing.push_back(beside.filename().string());
  }
  std::optional<WavReader> signals;
  std::vector<SignalStart> starts;
  if (missing.empty()) {
    signals.emplace(SignalsFile(file));
    starts = ReadSignalLog(SignalLogFile(file));
  }
  RequireAsLong(effects.Frames(), mix.Frames(), "effects");
  if (signals) RequireAsLong(signals->Frames(), mix.Frames(), "signals");

  FightEar ear(std::move(starts));
  constexpr size_t kPiece = kRate * kChannels;  // a second
  std::vector<float> mixPiece(kPiece), effectsPiece(kPiece), signalsPiece(kPiece, 0);
  while (const std::int64_t frames = mix.Read(mixPiece)) {
    const auto samples = static_cast<size_t>(frames) * kChannels;
    effects.Read(effectsPiece);
    if (signals) signals->Read(signalsPiece);
    ear.Hear(std::span(mixPiece).first(samples), std::span(effectsPiece).first(samples),
             std::span(signalsPiece).first(samples));
  }
  FightHearing fight = ear.Heard();
  if (!missing.empty()) {
    fight.missing = fmt::format(
        "no signals beside the mix ({} missing): every effect was heard as "
        "the bed",
        fmt::join(missing, " and "));
  }
  return fight;
}

}  // namespace lumenwick
