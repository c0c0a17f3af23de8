// Records the game's real mix and listens to it: loudness, peaks and clicks.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include "app/sound_mgr.h"
#include "data/data_text.h"
#include "data/enemy_table.h"
#include "engine/backend/assets.h"
#include "engine/backend/audio.h"
#include "engine/backend/headless.h"
#include "engine/backend/key_value_store.h"
#include "engine/engine.h"
#include "engine/temporary_folder.h"
#include "platform/effect_mixer.h"
#include "platform/music_dip.h"
#include "playtest/balance.h"
#include "playtest/fight_hearing.h"
#include "playtest/harness.h"
#include "playtest/play_report.h"
#include "playtest/signal_log.h"
#include "playtest/sound_recorder.h"
#include "playtest/wav_file.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {

void PrintTo(const Hearing& h, std::ostream* out) {
  *out << fmt::format(
      "{:.1f} LUFS, short-term {:.1f}, momentary {:.1f}, peak {:.1f} dBFS, "
      "{} clicks (sharpest bend {:.1f} times those around it, at {:.2f} s)",
      h.integrated, h.shortTerm, h.momentary, h.peak, h.clicks, h.worstClick, h.clickAt);
}

namespace {

// What plays many times a second stays this far under the music, in LU.
constexpr double kUnderMusic = 6;
// A record that reaches it has clipped, or nearly: the same bound as for a fight's.
constexpr double kFullScale = FightHearing::kHighestPeak;

std::string Describe(const Hearing& hearing) { return testing::PrintToString(hearing); }

// Keeps the figures with the test's results, and shows them.
void Report(const std::string& record, const Hearing& hearing) {
  testing::Test::RecordProperty(record, Describe(hearing));
  std::cout << record << ": " << Describe(hearing) << "\n";
}

// The sound manager over the platform's mixer, without the rest of the game. The records stay
// in the working folder.
class Effects {
 public:
  explicit Effects(const std::filesystem::path& record)
      : file(record.string() + ".wav"), recorder(file) {
    engine.emplace(Backends{recorder.assets(), renderer, fonts, recorder.audio(), store, device},
                   Vec2{1, 1}, 1);
    Engine::scene().root().Add<SoundMgr>();
    SoundMgr::Init();
  }

  Record Finish() {
    engine.reset();
    recorder.Finish();
    return ReadWav(file);
  }

  // Plays `frames` frames, calling `each` in every one.
  void Play(int frames, const std::function<void(int)>& each = {}) {
    for (int frame = 0; frame < frames; ++frame) {
      if (each) each(frame);
      recorder.Pace();
    }
  }

  std::filesystem::path file;
  SoundRecorder recorder;
  BlindRenderer renderer{{1, 1}};
  BoxFonts fonts;
  KeyValueStore store;
  HeadlessDevice device;
  std::optional<Engine> engine;
};

// A whole loop of a tune, as it plays from the first frame on. Each test that runs at the same
// time records its own.
const Record& Tune(const std::string& name) {
  static std::map<std::string, Record> records;
  if (const auto found = records.find(name); found != records.end()) return found->second;
  const TemporaryFolder scratch;
  Effects effects(scratch / "tune");
  float seconds = 0;
  for (const AudioClip& clip : LoadAudioClips(effects.recorder.assets())) {
    if (clip.name == name) seconds = clip.seconds;
  }
  SoundMgr::PlayBgm(name, true);
  effects.Play(CeilToInt(seconds * Harness::kFramesPerSecond));
  return records[name] = effects.Finish();
}

// The music that the effects are mixed against.
const Record& GameTune() { return Tune("game"); }

// In LUFS.
double Music() {
  static const double loudness = [] {
    const Hearing tune = GameTune().Hear();
    Report("game-tune", tune);
    return tune.integrated;
  }();
  return loudness;
}

struct Often {
  const char* name;
  int every;  // frames between two starts
};

void PrintTo(const Often& often, std::ostream* out) { *out << often.name << "/" << often.every; }

class FrequentEffect : public testing::TestWithParam<Often> {};

// Alone, it is measured against the music; over the game's tune, the two must not clip.
TEST_P(FrequentEffect, IsSoftAndSmoothWhenStartedAgainAndAgain) {
  const Often often = GetParam();
  const std::string record = fmt::format("{}-every-{}", often.name, often.every);
  const auto start = [&](int frame) {
    if (frame % often.every == 0) SoundMgr::PlaySound(often.name);
  };
  constexpr int kFrames = 2 * 60;
  Hearing alone;
  {
    Effects effects(record);
    effects.Play(10);
    effects.Play(kFrames, start);
    effects.Play(30);
    alone = effects.Finish().Hear();
  }
  Hearing over;
  {
    Effects effects(record + "-over-game");
    SoundMgr::PlayBgm("game", true);
    effects.Play(30);
    effects.Play(kFrames, start);
    over = effects.Finish().Hear();
  }
  Report(record, alone);
  Report(record + "-over-game", over);
  EXPECT_LT(alone.integrated, Music() - kUnderMusic) << Describe(alone);
  EXPECT_LT(alone.momentary, Music() - kUnderMusic) << Describe(alone);
  EXPECT_EQ(alone.clicks, 0) << Describe(alone);
  EXPECT_EQ(over.clicks, 0) << Describe(over);
  EXPECT_LT(over.peak, kFullScale) << Describe(over);
}

INSTANTIATE_TEST_SUITE_P(Mix, FrequentEffect,
                         testing::Values(Often{"shot", 1}, Often{"hit", 1}, Often{"nodamage", 1},
                                         Often{"coin", 1}, Often{"killzako", 1},
                                         Often{"killzako", 4}, Often{"coin", 3}, Often{"bomb", 7},
                                         Often{"crashcapsule", 20}),
                         [](const auto& info) {
                           return fmt::format("{}_every_{}", info.param.name, info.param.every);
                         });

class HeldEffect : public testing::TestWithParam<const char*> {};

// Held for 0.4 s and let go for 0.25 s, ten times.
TEST_P(HeldEffect, StartsAndStopsWithoutAClick) {
  const char* name = GetParam();
  Effects effects(fmt::format("{}-held", name));
  effects.Play(10);
  for (int time = 0; time < 10; ++time) {
    effects.Play(24, [&](int) { SoundMgr::PlaySound(name, true); });
    SoundMgr::StopSound(name);
    effects.Play(15);
  }
  const Hearing hearing = effects.Finish().Hear();
  Report(fmt::format("{}-held", name), hearing);
  EXPECT_EQ(hearing.clicks, 0) << Describe(hearing);
  EXPECT_LT(hearing.integrated, Music() - kUnderMusic) << Describe(hearing);
}

INSTANTIATE_TEST_SUITE_P(Mix, HeldEffect, testing::Values("flame", "zizizi", "count"),
                         [](const auto& info) { return std::string(info.param); });

// The tune starts, pauses, goes on, gives way to another and stops: each of them a fade.
TEST(Mix, MusicStartsPausesSwitchesAndStopsWithoutAClick) {
  Effects effects("music");
  SoundMgr::PlayBgm("game", true);
  effects.Play(60);
  SoundMgr::PauseBgm();
  const double pausedFrom = effects.recorder.Now();
  effects.Play(30);
  const double pausedTo = effects.recorder.Now();
  SoundMgr::ResumeBgm();
  effects.Play(60);
  SoundMgr::PlayBgm("boss", true);
  effects.Play(60);
  SoundMgr::StopBgm();
  const double stopped = effects.recorder.Now();
  effects.Play(30);
  const Record record = effects.Finish();
  const Hearing hearing = record.Hear();
  Report("music", hearing);
  EXPECT_EQ(hearing.clicks, 0) << Describe(hearing);
  // The marks are where the frames stood when each was asked; the buffer that starts after them
  // mixes it, and the fades take 30 ms.
  EXPECT_LT(record.Between(pausedFrom + 0.15, pausedTo).Hear().peak, -90);
  EXPECT_LT(record.Between(stopped + 0.15, stopped + 0.5).Hear().peak, -90);
  // It goes on where it stood, as loud as the same bars unpaused.
  EXPECT_NEAR(record.Between(pausedTo + 0.1, pausedTo + 0.9).Hear().integrated,
              GameTune().Between(pausedFrom + 0.1, pausedFrom + 0.9).Hear().integrated, 1);
}

struct Firing {
  int chr;
  bool music;
};

void PrintTo(const Firing& firing, std::ostream* out) {
  *out << "hero " << firing.chr << (firing.music ? " over the game's tune" : " alone");
}

class HeroFiring : public testing::TestWithParam<Firing> {};

// The hero holds fire on a target that does not die, straight ahead, for 10 s.
TEST_P(HeroFiring, SitsUnderTheMusicWithoutAClick) {
  const auto [chr, music] = GetParam();
  const std::string name = fmt::format("hero-{}{}", chr, music ? "-over-game" : "");
  const std::filesystem::path file = name + ".wav";
  SoundRecorder recorder(file);
  double from = 0;
  double to = 0;
  {
    Harness::Options options;
    options.audio = &recorder.audio();
    Harness game(options);
    game.StartPlay({.chr = chr, .emptyStage = true});
    EnemyTable.Read(
        DataText::Of("test", "header\ndummy,1,boss_slime,1,0,0,0,99999,85,0,,0,0,0,0,,,,"));
    EnemyTable.SetBulletType();
    ObjRoot::CreateEnemy(nullptr, "dummy", "", "", PlayerObj::kStart + Vec2{0, 300}, 0, 0);
    if (!music) SoundMgr::SetMusicVol(0);
    // The call to arms and the tune's first bars.
    for (int frame = 0; frame < 3 * 60; ++frame) {
      game.Step();
      recorder.Pace();
    }
    game.Down({});
    from = recorder.Now();
    for (int frame = 0; frame < 10 * 60; ++frame) {
      game.Step();
      recorder.Pace();
    }
    game.Up({});
    to = recorder.Now();
    for (int frame = 0; frame < 30; ++frame) {
      game.Step();
      recorder.Pace();
    }
  }
  recorder.Finish();
  const Record record = ReadWav(file);
  const Hearing whole = record.Hear();
  const Hearing firing = record.Between(from + 0.2, to).Hear();
  Report(name, whole);
  Report(name + "-firing", firing);
  EXPECT_EQ(whole.clicks, 0) << Describe(whole);
  if (music) {
    EXPECT_LT(whole.peak, kFullScale) << Describe(whole);
  } else {
    EXPECT_LT(firing.shortTerm, Music() - kUnderMusic) << Describe(firing);
    // Without the music the mix is the effects alone, sample for sample, where the two line up.
    EXPECT_TRUE(record.samples == ReadWav(SoundRecorder::EffectsFile(file)).samples);
  }
}

INSTANTIATE_TEST_SUITE_P(Mix, HeroFiring,
                         testing::Values(Firing{1, false}, Firing{1, true}, Firing{3, false},
                                         Firing{3, true}),
                         [](const auto& info) {
                           return fmt::format("hero_{}{}", info.param.chr,
                                              info.param.music ? "_over_game" : "_alone");
                         });

// The rare effects that tell the player something, as the packer marked them.
std::vector<AudioClip> Signals(const Assets& assets) {
  std::vector<AudioClip> signals = LoadAudioClips(assets);
  std::erase_if(signals,
                [](const AudioClip& clip) { return clip.kind != AudioClip::eKind::Signal; });
  return signals;
}

// The frame of a clip at which the mixer's fade in first lets a sample through.
std::int64_t FirstHeard(const Record& clip) {
  const double fadeFrames = EffectMixer::kFadeIn * Record::kRate;
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    const auto frame = static_cast<std::int64_t>(i / Record::kChannels);
    const double gain = std::min(1.0, static_cast<double>(frame + 1) / fadeFrames);
    if (std::lround(gain * clip.samples[i] * 32768) != 0) return frame;
  }
  return -1;
}

// The largest difference between two stretches of samples, in steps of 16 bits.
double Apart(const Record& record, const Record& reference, float scale, std::int64_t from,
             std::int64_t to) {
  double apart = 0;
  for (std::int64_t i = from * Record::kChannels; i < to * Record::kChannels; ++i) {
    apart = std::max(apart, 32768.0 * std::abs(record.samples[i] - scale * reference.samples[i]));
  }
  return apart;
}

class SignalsOverTune : public testing::TestWithParam<const char*> {};

// Each signal in turn, 3 s apart, over a whole tune. The music is the mix without the effects.
TEST_P(SignalsOverTune, DipItWithoutAClickAndAreLoggedWhereTheySound) {
  const std::string tune = GetParam();
  const std::string name = "signals-over-" + tune;
  constexpr int kApart = 3 * Harness::kFramesPerSecond;
  Effects effects(name);
  const std::vector<AudioClip> signals = Signals(effects.recorder.assets());
  SoundMgr::PlayBgm(tune, true);
  effects.Play(Harness::kFramesPerSecond);
  for (const AudioClip& signal : signals) {
    SoundMgr::PlaySound(signal.name);
    effects.Play(kApart);
  }
  const Record mix = effects.Finish();
  const Record alone = ReadWav(SoundRecorder::EffectsFile(effects.file));
  const Record signalsAlone = ReadWav(SignalsFile(effects.file));
  Record music = mix;
  for (size_t i = 0; i < music.samples.size(); ++i) music.samples[i] -= alone.samples[i];
  const Hearing hearing = mix.Hear();
  const Hearing dipped = music.Hear();  // where a click of the dip would not hide in a signal's
  Report(name, hearing);
  Report(name + "-music", dipped);
  EXPECT_EQ(hearing.clicks, 0) << Describe(hearing);
  EXPECT_EQ(dipped.clicks, 0) << Describe(dipped);
  EXPECT_LT(hearing.peak, kFullScale) << Describe(hearing);
  EXPECT_TRUE(signalsAlone.samples == alone.samples);  // every effect here is a signal

  const std::vector<SignalStart> starts = ReadSignalLog(SignalLogFile(effects.file));
  ASSERT_EQ(starts.size(), signals.size());
  const auto frames = [](float seconds) {
    return static_cast<std::int64_t>(seconds * Record::kRate);
  };
  const Record& undipped = Tune(tune);
  std::int64_t quiet = 0;  // from where the signal before has ended
  std::int64_t calm = 0;   // from where the music has come back
  for (size_t s = 0; s < starts.size(); ++s) {
    const auto& [start, logged] = starts[s];
    SCOPED_TRACE(logged);
    EXPECT_EQ(logged, signals[s].name);
    // Sample-exact: silent up to the start, and sounding from the first sample the fade lets pass.
    const Record clip = ReadWav(effects.recorder.assets().FileOf(signals[s].asset));
    const auto& samples = signalsAlone.samples;
    const auto sounds = std::find_if(samples.begin() + quiet * Record::kChannels, samples.end(),
                                     [](float sample) { return sample != 0; });
    EXPECT_EQ((sounds - samples.begin()) / Record::kChannels, start + FirstHeard(clip));
    const auto length = static_cast<std::int64_t>(clip.samples.size() / Record::kChannels);
    quiet = start + length;

    // Untouched to the bit before, down to the floor within the attack, held while it sounds
    // within its hold, and back.
    const std::int64_t held = start + std::min(frames(MusicDip::kHold), length);
    EXPECT_LE(Apart(music, undipped, 1, calm, start), 1);
    EXPECT_LE(
        Apart(music, undipped, MusicDip::Floor(), start + frames(MusicDip::kAttack) + 1, held), 2);
    calm = held + frames(MusicDip::kRelease) + 1;
  }
  EXPECT_LE(Apart(music, undipped, 1, calm, static_cast<std::int64_t>(music.samples.size() / 2)),
            1);
}

// The tune that peaks highest, and the one with the loudest moments.
INSTANTIATE_TEST_SUITE_P(Mix, SignalsOverTune, testing::Values("game", "menu"),
                         [](const auto& info) { return std::string(info.param); });

// Seconds of silence on either side of a packed effect, so that its start and its end are heard.
constexpr double kAround = 0.05;

// The packed effects by name, each alone between silences.
std::map<std::string, Record, std::less<>> EffectClips() {
  const Assets assets(BUILT_ASSETS);
  const std::vector<float> silence(static_cast<size_t>(kAround * Record::kRate) * Record::kChannels,
                                   0);
  std::map<std::string, Record, std::less<>> clips;
  for (const AudioClip& clip : LoadAudioClips(assets)) {
    if (clip.kind == AudioClip::eKind::Music) continue;
    Record& record = clips[clip.name];
    record.samples = silence;
    const Record sound = ReadWav(assets.FileOf(clip.asset));
    record.samples.insert(record.samples.end(), sound.samples.begin(), sound.samples.end());
    record.samples.insert(record.samples.end(), silence.begin(), silence.end());
  }
  return clips;
}

// As where the game has stopped the music, where a wave's corners in a dying tail click (the hero's
// hit's cry is a square wave). The held effects loop, and the mixer's fade lets them go.
TEST(Mix, EachEffectEndsWithoutAClick) {
  for (const auto& [name, clip] : EffectClips()) {
    if (name == "flame" || name == "zizizi" || name == "count") continue;
    const Hearing hearing = clip.Hear();
    EXPECT_EQ(hearing.clicks, 0) << name << ": " << Describe(hearing);
  }
}

// The interface answers the player's own touch, so it is never news: by the loudest 400 ms of the
// packed clips, none of its sounds is louder than the hero's hit.
TEST(Mix, TheInterfaceIsNoLouderThanTheHerosHit) {
  std::map<std::string, Hearing, std::less<>> clips;
  for (const auto& [name, clip] : EffectClips()) clips[name] = clip.Hear();
  const Hearing& hit = clips.at("miss");
  Report("clip-miss", hit);
  for (const char* name : {"pause", "click", "select", "back", "yes"}) {
    SCOPED_TRACE(name);
    const Hearing& sound = clips.at(name);
    Report(fmt::format("clip-{}", name), sound);
    EXPECT_LE(sound.momentary, hit.momentary) << Describe(sound);
  }
}

// The tunes over which each signal sounds in the game. The hero's fall, the boss's warning and
// the call to arms come where the music stops, or before it starts.
struct Heard {
  const char* signal;
  std::vector<std::string> tunes;
};

void PrintTo(const Heard& heard, std::ostream* out) { *out << heard.signal; }

class SignalOnset : public testing::TestWithParam<Heard> {};

// Wherever in its tunes it falls, a signal's first 400 ms stand over the music dipped under it as
// far as a fight's hearing asks: the tunes' loudest 400 ms are the worst place.
TEST_P(SignalOnset, StandsOverTheLoudestMomentOfItsTunes) {
  const auto& [name, tunes] = GetParam();
  constexpr double kWindow = 0.4;  // seconds, as the hearing weighs a start
  Record onset = EffectClips().at(name).Between(kAround, kAround + kWindow);
  onset.samples.resize(static_cast<size_t>(kWindow * Record::kRate * Record::kChannels), 0);
  const double loudness = onset.Hear().momentary;
  for (const std::string& tune : tunes) {
    const double loudest = Tune(tune).Hear().momentary + MusicDip::kDepth;
    std::cout << fmt::format("{} over {}: {:.1f} LUFS over {:.1f}, dipped: {:.1f} LU\n", name, tune,
                             loudness, loudest, loudness - loudest);
    EXPECT_GE(loudness - loudest, FightHearing::kLeastMargin) << name << " over " << tune;
  }
}

const std::vector<std::string> kPlayTunes = {"game", "boss", "lastboss"};

INSTANTIATE_TEST_SUITE_P(
    Mix, SignalOnset,
    testing::Values(Heard{"miss", kPlayTunes}, Heard{"powerup", kPlayTunes},
                    Heard{"coin02", kPlayTunes}, Heard{"powerdown", kPlayTunes},
                    Heard{"killboss", kPlayTunes}, Heard{"levelup", {"clear", "menu"}},
                    Heard{"questreward", {"clear", "menu"}}, Heard{"timeleap", {"ed"}}),
    [](const auto& info) { return std::string(info.param.signal); });

// While the music is dipped under a signal, it is paused, resumed, gives way to another tune and
// stops, and signals are stopped as the game does: the music alone bends sharply at none of them.
TEST(Mix, TheDipHoldsNoClickThroughThePausesStopsAndChangesOfTheMusic) {
  Effects effects("dip-interrupted");
  SoundMgr::PlayBgm("game", true);
  effects.Play(Harness::kFramesPerSecond);
  const auto whileDipped = [&](const char* signal, int frames, void (*then)()) {
    SoundMgr::PlaySound(signal);
    effects.Play(frames);
    then();
    effects.Play(Harness::kFramesPerSecond);
  };
  whileDipped("powerup", 6, [] { SoundMgr::PauseBgm(); });
  whileDipped("miss", 1, [] { SoundMgr::ResumeBgm(); });
  whileDipped("killboss", 12, [] { SoundMgr::PlayBgm("boss", true); });
  whileDipped("powerdown", 10, [] { SoundMgr::StopSound("powerdown"); });
  whileDipped("levelup", 20, [] { SoundMgr::StopAllSound(); });
  whileDipped("coin02", 2, [] { SoundMgr::StopBgm(); });
  const Record mix = effects.Finish();
  const Record alone = ReadWav(SoundRecorder::EffectsFile(effects.file));
  Record music = mix;
  for (size_t i = 0; i < music.samples.size(); ++i) music.samples[i] -= alone.samples[i];
  const Hearing hearing = mix.Hear();
  const Hearing dipped = music.Hear();
  Report("dip-interrupted", hearing);
  Report("dip-interrupted-music", dipped);
  EXPECT_EQ(hearing.clicks, 0) << Describe(hearing);
  EXPECT_EQ(dipped.clicks, 0) << Describe(dipped);
}

// Over the tune that peaks highest, with shots, hits and kills: hits on the hero in quick
// succession, the power ebbing and a mid-boss's fall, and the power-up that its coins bring, all at
// once, again and again with the tune and with one another in other places.
TEST(Mix, APileOfSignalsStaysUnderTheCeiling) {
  Effects effects("signals-piled");
  SoundMgr::PlayBgm("game", true);
  effects.Play(Harness::kFramesPerSecond);
  for (int pile = 0; pile < 16; ++pile) {
    effects.Play(4 * Harness::kFramesPerSecond, [&](int frame) {
      SoundMgr::PlaySound("shot");
      SoundMgr::PlaySound("hit");
      if (frame % 4 == 0) SoundMgr::PlaySound("killzako");
      if (frame == 0) SoundMgr::PlaySound("killboss");
      if (frame == pile % 4) SoundMgr::PlaySound("powerdown");
      if (frame == pile % 3 + 2) {
        SoundMgr::PlaySound("powerup");
        SoundMgr::PlaySound("coin02");
      }
      if (frame % 6 == pile % 5 && frame < 30) SoundMgr::PlaySound("miss");
    });
  }
  const Hearing hearing = effects.Finish().Hear();
  Report("signals-piled", hearing);
  EXPECT_EQ(hearing.clicks, 0) << Describe(hearing);
  EXPECT_LT(hearing.peak, kFullScale) << Describe(hearing);
}

// Records the dodge bot's play, as `play --sound` does, to `file`.
void RecordPlay(const std::filesystem::path& file, const PlayChoice& choice,
                const PlayStyle& style) {
  SoundRecorder recorder(file);
  {
    Harness::Options options;
    options.audio = &recorder.audio();
    Harness game(options);
    game.afterFrame = [&] { recorder.Pace(); };
    game.StartPlay(choice);
    PlayOut(game, style);
  }
  recorder.Finish();
}

// Shows how each kind of signal stood over the music at its starts.
void PrintSignals(const std::string& record, const FightHearing& fight) {
  std::cout << fmt::format("{}: bed {:.1f} LU under the music at least, at {:.1f} s\n", record,
                           fight.margin, fight.marginAt);
  for (const auto& [name, kind] : fight.signals) {
    std::cout << fmt::format(
        "{}: {} {} times over the music, worst {:.1f} LU at {:.1f} s, median {:.1f}; {} alone\n",
        record, name, kind.margins.size(), kind.Worst(), kind.worstAt, kind.Median(), kind.alone);
  }
}

// The dodge bot fights the first boss for 40 s: the tune, the weapon, the hits and the kills.
TEST(Mix, ABossFightKeepsItsEffectsUnderTheMusic) {
  const std::filesystem::path file = "boss-fight.wav";
  int frames = 40 * Harness::kFramesPerSecond;
  RecordPlay(file, {.stage = 0, .mode = 1, .bossAttack = true},
             {.until = [&] { return --frames < 0; }});
  const FightHearing fight = HearFightFiles(file);
  Report("boss-fight", fight.mix);
  Report("boss-fight-effects", fight.effects);
  PrintSignals("boss-fight", fight);
  EXPECT_THAT(fight.Faults(), testing::IsEmpty());
}

// The last stage on hard, as a player meets it: at the level that it is tuned for, and hit, until
// the hero falls. The hits, the power-up and the power-down stand over the music, the dip under
// them does not click, and the bed of shots, kills and coins stays under the music.
TEST(Mix, AnOrdinaryStageHoldsItsSignalsOverTheMusicAndItsBedUnder) {
  const std::filesystem::path file = "stage-10-hard.wav";
  RecordPlay(file, {.stage = 9, .mode = 2, .level = kTunedLevels[9] - 1}, {});
  const FightHearing fight = HearFightFiles(file);
  Report("stage-10-hard", fight.mix);
  PrintSignals("stage-10-hard", fight);
  EXPECT_THAT(fight.Faults(), testing::IsEmpty());
  for (const char* name : {"miss", "powerup", "powerdown"}) {  // heard over the music
    EXPECT_TRUE(fight.signals.contains(name) && !fight.signals.at(name).margins.empty()) << name;
  }
  Record music = ReadWav(file);
  const Record effects = ReadWav(SoundRecorder::EffectsFile(file));
  for (size_t i = 0; i < music.samples.size(); ++i) music.samples[i] -= effects.samples[i];
  const Hearing dipped = music.Hear();
  Report("stage-10-hard-music", dipped);
  EXPECT_EQ(dipped.clicks, 0) << Describe(dipped);
}

}  // namespace
}  // namespace lumenwick
