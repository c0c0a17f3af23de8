// The game's real mix, written to a file by the audio device that records, and heard as ears would.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/assets.h"
#include "engine/backend/audio.h"

namespace lumenwick::mix {

// What a listener makes of a record.
struct Hearing {
  double integrated = 0;  // LUFS, EBU R128
  double shortTerm = 0;   // the loudest 3 s, LUFS
  double momentary = 0;   // the loudest 400 ms, LUFS
  double peak = 0;        // the largest sample, dB from full scale
  int clicks = 0;         // where the wave bends far more sharply than around it, or is cut
  double worstClick = 0;  // the sharpest bend, as a multiple of the bends around it
  double clickAt = 0;     // seconds into the record
};

struct Record {
  std::vector<float> samples;  // interleaved stereo, from -1 to 1

  Hearing Hear() const;
  Record Between(double from, double to) const;  // seconds
};

// Opens the platform's own mixer on a device that writes what it plays to the file `name`.raw in
// the working folder. The device plays at real speed, so the game's frames must keep pace.
class Recorder {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  explicit Recorder(const std::string& name);
  ~Recorder();

  Assets& assets() { return _assets; }
  Audio& audio() { return *_audio; }

  // Waits until the next frame is due, at 60 a second of real time from the first call.
  void Pace();

  // Where the record stands, in seconds: what the device has written so far, which is at most a
  // buffer or two behind what it has mixed.
  double Now() const;

  // Closes the device, and takes what it wrote.
  Record Finish();

 private:
  std::filesystem::path _file;
  Assets _assets;
  std::unique_ptr<Audio> _audio;
  std::chrono::steady_clock::time_point _start;
  int _frames = 0;
};

}  // namespace lumenwick::mix
