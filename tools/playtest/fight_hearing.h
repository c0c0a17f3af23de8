// What a record of a play must hold: no clip, no click, each signal heard over the music at its
// start, the bed of frequent effects under the music wherever no signal sounds, and a music that
// does not pump under signals that follow each other.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "playtest/hearing.h"
#include "playtest/loudness_meter.h"
#include "playtest/signal_log.h"

namespace lumenwick {

// How the starts of one kind of signal stood against the music.
struct SignalHearing {
  // By how much the signal's loudness over the 400 ms from each start stood over the music's, in
  // LU, in order; only where the music sounded.
  std::vector<double> margins;
  double worstAt = 0;  // seconds
  // By how much the signal's energy stood over the music's in its main band, the octave in which
  // it had the most, in dB, at the same starts; and the least, with where and in which band.
  std::vector<double> bandMargins;
  double bandWorstAt = 0;     // seconds
  double bandWorstHertz = 0;  // the band's centre
  int alone = 0;              // starts where the music was silent over those 400 ms

  double Worst() const;      // LU; infinite without a start measured
  double Median() const;     // LU
  double Best() const;       // LU
  double BandWorst() const;  // dB
};

struct FightHearing {
  static constexpr double kHighestPeak = -1;     // dBFS
  static constexpr double kLeastMargin = 3;      // LU: a signal over the music, the bed under it
  static constexpr double kLeastBandMargin = 0;  // dB: a signal over the music in its main band
  static constexpr double kMostPump = 2;         // dB: the music's rise between close signals

  double seconds = 0;  // the record's length
  Hearing mix;
  Hearing effects;  // alone
  // The least by which the bed's short-term loudness (the effects without the signals) lies under
  // the music's, in LU, over every 3 s in which the music sounds throughout (every 100 ms of it
  // over -70 LUFS, the gate of R128) and no signal sounds. The music is the mix without the
  // effects. Infinite when the bed sounds in no such stretch.
  double margin = HUGE_VAL;
  double marginAt = 0;     // the end of those 3 s, in seconds
  int stretchesUnder = 0;  // runs of such 3 s, on the grid of 100 ms, under kLeastMargin
  // Seconds at whose end the last 3 s held effects, but the music stood silent for a while: where
  // it has not begun, or where the game stops it for a warning, a death or a clear.
  double unaccompanied = 0;
  std::map<std::string, SignalHearing> signals;  // by the effect's name

  // Where two signals start close together, 0.8 to 1.5 s apart with none between them: how far
  // the music rose from the 400 ms after the first one's first 100 ms to the 400 ms before the
  // second, in dB, in order. Only where the music sounded over both.
  std::vector<double> rises;
  // Of those, the rises within a run of close signals: where the first of the two followed close
  // on the one before it, too. The first two signals of a run can only be two dips, as nothing
  // knows that the second is coming; from then on, a dip let go and taken again saws the tune at
  // the pace of the signals. Where the dip holds, only the tune's own swell is left.
  std::vector<double> runRises;
  double steepestAt = 0;    // the second start of the pair in a run that rose the most, seconds
  double Rise() const;      // the mean of the rises, in dB; 0 without close signals
  double Pump() const;      // the mean of the rises within runs, in dB; 0 without
  double Steepest() const;  // the most of those

  // Where the log of starts and the signals' record disagree: logged starts after which the signals
  // are silent for 10 ms, or over the whole 400 ms, and sounds of the signals after a silence with
  // no start logged in it.
  int silentStarts = 0;
  SignalStart firstSilentStart;
  int unloggedSounds = 0;
  double firstUnloggedSound = 0;  // seconds

  std::string missing;  // what was not found beside the mix, so that all its effects are the bed

  // Empty when the record holds: one line for each fault. Effects that never sound beside the
  // music, neither the bed throughout 3 s nor a signal at its start, fail.
  std::vector<std::string> Faults() const;
};

// Hears a record of a play piece by piece, in order: the mix, the effects within it and the signals
// within those, with the log of the signals' starts.
class FightEar {
 public:
  explicit FightEar(std::vector<SignalStart> starts);

  // Interleaved frames, following the last, as many of each.
  void Hear(std::span<const float> mix, std::span<const float> effects,
            std::span<const float> signals);
  FightHearing Heard();  // once the whole record has been heard

 private:
  void Step(std::span<const float> mix, std::span<const float> effects,
            std::span<const float> signals);
  void OnTheGrid();
  void FindSounds(std::span<const float> signals);
  void MeasureStarts(bool ended);
  void MeasureStart(const SignalStart& start);
  void MeasureRise(const SignalStart& start);
  std::vector<float> Held(const std::vector<float>& held, std::int64_t from, std::int64_t to) const;
  double MusicOver(std::int64_t from, std::int64_t to) const;

  FightHearing _fight;
  std::vector<SignalStart> _starts;
  Ear _mix, _effects;
  LoudnessMeter _music, _bed, _effectsMeter, _signals;
  std::vector<float> _musicNow, _bedNow;  // of the piece being heard
  std::int64_t _frames = 0;               // heard so far
  std::int64_t _intoStep = 0;             // of them since the last tenth of a second
  int _steps = 0;                         // tenths of a second heard
  int _musicRun = 0;                      // of them in a row in which the music sounded
  int _quietRun = 0;                      // and in which no signal did
  bool _wasUnder = false;                 // at the last point of the grid that was measured
  // The music and the signals since a little before the next start to measure, interleaved.
  std::int64_t _heldFrom = 0;
  std::vector<float> _heldMusic, _heldSignals;
  size_t _nextStart = 0;          // the next start to measure
  size_t _nextLogged = 0;         // the next start that no sound has yet reached
  std::int64_t _lastLogged = -1;  // the frame of the last start that one has
  std::int64_t _lastSound = -1;   // the last frame in which the signals sounded
  // The last start measured, whether it followed close on the one before, and the music's
  // loudness just after it, in LUFS.
  std::int64_t _lastStart = -1;
  bool _lastInRun = false;
  double _musicAfterLast = -HUGE_VAL;
};

// The three records must be as long as each other.
FightHearing HearFight(const Record& mix, const Record& effects, const Record& signals,
                       std::vector<SignalStart> starts);
// Reads the mix from `file`, and its effects, signals and their log from beside it, a piece at a
// time. Without the signals, it hears every effect as the bed, and says that they are missing.
FightHearing HearFightFiles(const std::filesystem::path& file);

}  // namespace lumenwick
