#include "playtest/sound_recorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/log.h"
#include "playtest/harness.h"
#include "playtest/wav_file.h"

namespace lumenwick {
namespace {

constexpr int kFrameSamples = Record::kRate / Harness::kFramesPerSecond;
constexpr int kFrameBytes = sizeof(std::int16_t) * Record::kChannels;
// Of real time, for the device to mix a frame's sound.
constexpr auto kPatience = std::chrono::seconds(10);

// The frame of the first sample that is not 0.
std::optional<std::int64_t> FirstSound(std::istream& raw) {
  std::vector<std::int16_t> chunk(1 << 16);
  for (std::int64_t frame = 0;;) {
    raw.read(reinterpret_cast<char*>(chunk.data()),
             static_cast<std::streamsize>(chunk.size() * sizeof(std::int16_t)));
    const auto samples = static_cast<size_t>(raw.gcount()) / sizeof(std::int16_t);
    if (samples == 0) return std::nullopt;
    const auto end = chunk.begin() + static_cast<std::ptrdiff_t>(samples);
    const auto sound = std::find_if(chunk.begin(), end, [](std::int16_t sample) { return sample; });
    if (sound != end) return frame + (sound - chunk.begin()) / Record::kChannels;
    frame += static_cast<std::int64_t>(samples / Record::kChannels);
  }
}

}  // namespace

SoundRecorder::SoundRecorder(std::filesystem::path file)
    : _file(std::move(file)),
      _assets(BUILT_ASSETS),
      _effects(_scratch / "effects.raw", std::ios::binary),
      _signals(_scratch / "signals.raw", std::ios::binary) {
  // Refused now rather than after a run that may last an hour.
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path());
  if (!std::ofstream(_file, std::ios::binary)) throw FatalError("cannot write {}", _file.string());
  _audio = OpenRecordingAudio(_assets, _scratch / "mix.raw", *this);
}

SoundRecorder::~SoundRecorder() { LetGo(); }

std::filesystem::path SoundRecorder::EffectsFile(const std::filesystem::path& file) {
  std::filesystem::path effects = file;
  return effects.replace_extension(".effects" + file.extension().string());
}

void SoundRecorder::Pace() {
  std::unique_lock lock(_mutex);
  _paced = static_cast<std::int64_t>(++_frames) * kFrameSamples;
  _turn.notify_all();
  if (!_turn.wait_for(lock, kPatience, [&] { return _mixed >= _paced; })) {
    throw FatalError("the audio device that writes {} stopped", _file.string());
  }
}

double SoundRecorder::Now() const {
  return static_cast<double>(_frames) / Harness::kFramesPerSecond;
}

void SoundRecorder::BeforeBuffer(int) {
  std::unique_lock lock(_mutex);
  // Only once the frames have passed its start, so that the game never steps while it mixes.
  _turn.wait(lock, [&] { return _free || _paced > _mixed; });
}

void SoundRecorder::AfterBuffer(const Buffer& buffer) {
  const std::scoped_lock lock(_mutex);
  if (!_free) {
    _effects.write(reinterpret_cast<const char*>(buffer.effects), buffer.frames * kFrameBytes);
    _signals.write(reinterpret_cast<const char*>(buffer.signals), buffer.frames * kFrameBytes);
    for (const EffectMixer::Start& start : buffer.starts) {
      _starts.push_back({_mixed + start.frame, std::string(start.name)});
    }
  }
  if (!_firstSound) {
    const std::int16_t* mix = buffer.mix;
    const std::int16_t* end = mix + static_cast<std::ptrdiff_t>(buffer.frames) * Record::kChannels;
    const std::int16_t* sound = std::find_if(mix, end, [](std::int16_t sample) { return sample; });
    if (sound != end) _firstSound = _mixed + (sound - mix) / Record::kChannels;
  }
  _mixed += buffer.frames;
  _turn.notify_all();
}

void SoundRecorder::LetGo() {
  const std::scoped_lock lock(_mutex);
  _free = true;
  _turn.notify_all();
}

// The device wrote silence before the mixer took its buffers, and goes on once it is let go; as it
// closes it may write one more buffer of silence, which it never mixed. So the record is found by
// its first sound, not by counting back from the end.
void SoundRecorder::Finish() {
  LetGo();
  _audio.reset();
  _effects.close();
  _signals.close();
  const std::filesystem::path mix = _scratch / "mix.raw";
  std::error_code unwritten;
  const auto written = static_cast<std::int64_t>(std::filesystem::file_size(mix, unwritten));
  if (unwritten || written == 0)
    throw FatalError("the audio device wrote nothing for {}", _file.string());
  std::ifstream mixed(mix, std::ios::binary);
  std::int64_t before = 0;  // a silent record lies anywhere in the silence
  if (_firstSound) {
    const std::optional<std::int64_t> heard = FirstSound(mixed);
    if (!heard || *heard < *_firstSound) {
      throw FatalError("the audio device lost part of {}", _file.string());
    }
    before = *heard - *_firstSound;
  }
  mixed.clear();
  WriteWav(_file, mixed, before, _paced);
  std::ifstream effects(_scratch / "effects.raw", std::ios::binary);
  WriteWav(EffectsFile(_file), effects, 0, _paced);
  std::ifstream signals(_scratch / "signals.raw", std::ios::binary);
  WriteWav(SignalsFile(_file), signals, 0, _paced);
  std::ofstream log(SignalLogFile(_file));
  for (const auto& [frame, name] : _starts) {
    if (frame < _paced)
      log << fmt::format("{:.6f} {}\n", static_cast<double>(frame) / Record::kRate, name);
  }
  if (!log) throw FatalError("cannot write {}", SignalLogFile(_file).string());
}

}  // namespace lumenwick
