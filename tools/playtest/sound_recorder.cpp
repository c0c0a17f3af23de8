#include "playtest/sound_recorder.h"

#include <chrono>

#include "engine/log.h"
#include "playtest/harness.h"
#include "playtest/wav_file.h"

namespace lumenwick {
namespace {

constexpr int kFrameSamples = Record::kRate / Harness::kFramesPerSecond;
constexpr int kFrameBytes = sizeof(std::int16_t) * Record::kChannels;
// Of real time, for the device to mix a frame's sound.
constexpr auto kPatience = std::chrono::seconds(10);

}  // namespace

SoundRecorder::SoundRecorder(std::filesystem::path file)
    : _file(std::move(file)),
      _assets(BUILT_ASSETS),
      _effects(_scratch / "effects.raw", std::ios::binary) {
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

void SoundRecorder::AfterBuffer(const std::int16_t* effects, int frames) {
  const std::scoped_lock lock(_mutex);
  if (!_free) _effects.write(reinterpret_cast<const char*>(effects), frames * kFrameBytes);
  _mixed += frames;
  _turn.notify_all();
}

void SoundRecorder::LetGo() {
  const std::scoped_lock lock(_mutex);
  _free = true;
  _turn.notify_all();
}

// The device wrote silence before the mixer took its buffers, and goes on once it is let go.
void SoundRecorder::Finish() {
  LetGo();
  _audio.reset();
  _effects.close();
  const std::filesystem::path mix = _scratch / "mix.raw";
  std::error_code unwritten;
  const auto written = static_cast<std::int64_t>(std::filesystem::file_size(mix, unwritten));
  if (unwritten || written == 0)
    throw FatalError("the audio device wrote nothing for {}", _file.string());
  const std::int64_t before = written / kFrameBytes - _mixed;
  if (before < 0) throw FatalError("the audio device lost part of {}", _file.string());
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path());
  std::ifstream mixed(mix, std::ios::binary);
  WriteWav(_file, mixed, before, _paced);
  std::ifstream effects(_scratch / "effects.raw", std::ios::binary);
  WriteWav(EffectsFile(_file), effects, 0, _paced);
}

}  // namespace lumenwick
