/*
 * Imitates playback with the engine's real-time clock alone: a clip plays until the moment in
 * _end, and a pause trades that moment for the seconds left.
 */
#include "engine/backend/silent_audio.h"

#include <limits>

#include "engine/engine.h"

namespace lumenwick {
namespace {

class SilentSource final : public AudioSource {
 public:
  void Play(const AudioClip& clip, bool loop) override {
    _end = loop ? std::numeric_limits<double>::infinity() : Now() + clip.seconds;
    _left = 0;
  }

  void Stop() override { _end = _left = 0; }

  void Pause() override {
    // A second pause finds nothing playing and keeps _left. A loop has infinity left, so it
    // resumes endless.
    if (IsPlaying()) _left = std::exchange(_end, 0) - Now();
  }

  void Resume() override {
    if (_left > 0) _end = Now() + std::exchange(_left, 0);
  }

  void SetVolume(float) override {}
  bool IsPlaying() const override { return Now() < _end; }

 private:
  static double Now() { return Engine::clock().realTime; }

  double _end = 0;
  double _left = 0;  // seconds still to play, while paused
};

}  // namespace

std::unique_ptr<AudioSource> SilentAudio::CreateSource() {
  return std::make_unique<SilentSource>();
}

}  // namespace lumenwick
