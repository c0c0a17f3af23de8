// The game's real mix, recorded through the platform's mixer and the audio device that writes a
// file, at game time however fast the frames run: the device waits for the frames, and the frames
// for the device.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/backend/assets.h"
#include "engine/temporary_folder.h"
#include "platform/mixer_audio.h"
#include "playtest/signal_log.h"

namespace lumenwick {

class SoundRecorder final : public AudioTap {
 public:
  // The mix goes to `file`, a WAV, the effects alone to EffectsFile(`file`), the signals alone to
  // SignalsFile(`file`), and their starts to SignalLogFile(`file`).
  explicit SoundRecorder(std::filesystem::path file);
  ~SoundRecorder() override;

  // `file` with ".effects" before its extension.
  static std::filesystem::path EffectsFile(const std::filesystem::path& file);

  Assets& assets() { return _assets; }
  Audio& audio() { return *_audio; }

  // After each frame of 1/60 s: lets the device play on to the frame's end, and waits until it
  // has mixed that far. A buffer mixes what the frames asked until the first frame that ends after
  // its start.
  void Pace();

  // Where the record stands, in seconds: the frames paced so far.
  double Now() const;

  // Once the game that played through it is gone: closes the device, and writes the files, as
  // long as the frames that were paced.
  void Finish();

  void BeforeBuffer(int frames) override;
  void AfterBuffer(const Buffer& buffer) override;

 private:
  void LetGo();

  const std::filesystem::path _file;
  TemporaryFolder _scratch;
  Assets _assets;
  std::ofstream _effects;  // raw, as the mix: 16 bits, stereo
  std::ofstream _signals;
  std::vector<SignalStart> _starts;
  int _frames = 0;
  std::mutex _mutex;
  std::condition_variable _turn;
  std::int64_t _paced = 0;  // sample frames that the game's frames have reached
  std::int64_t _mixed = 0;  // sample frames that have passed through the mixer since it opened
  // The first of them that is not silent, where the record is found in what the device wrote:
  // before it the device wrote only silence, of a length that differs from run to run.
  std::optional<std::int64_t> _firstSound;
  bool _free = false;             // the device no longer waits for the frames
  std::unique_ptr<Audio> _audio;  // last, since it calls back until it closes
};

}  // namespace lumenwick
