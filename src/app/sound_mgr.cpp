/*
 * Plays music through one shared source, and each effect through a source of its own. The static
 * calls work on the latest SoundMgr, so one must exist before any of them, and Init must then sort
 * its clips into the two maps.
 */
#include "app/sound_mgr.h"

#include "engine/engine.h"

namespace lumenwick {

SoundMgr::SoundMgr()
    : Node("sound"),
      _clips(LoadAudioClips(Engine::assets())),
      _bgm(Engine::audio().CreateSource()) {
  instance = this;
}

void SoundMgr::Init() {
  instance->_bgmmap.clear();
  instance->_soundmap.clear();
  instance->_curbgm.clear();
  // Both maps point into _clips, which is const and so keeps its elements in place.
  for (const AudioClip& clip : instance->_clips) {
    if (clip.kind == AudioClip::eKind::Music) {
      instance->_bgmmap[clip.name] = &clip;
    } else {
      instance->_soundmap[clip.name] = {&clip, Engine::audio().CreateSource()};
    }
  }
}

void SoundMgr::PlayBgm(std::string_view file, bool loop) {
  const AudioClip* const* clip = Lookup(instance->_bgmmap, file);
  if (!clip || file == instance->_curbgm) return;
  instance->_bgm->Play(**clip, loop);
  instance->_curbgm = file;
}

void SoundMgr::StopBgm() {
  instance->_curbgm.clear();
  instance->_bgm->Stop();
}

void SoundMgr::PlaySound(std::string_view file, bool loop) {
  Effect* effect = Lookup(instance->_soundmap, file);
  // Only a loop over its own running loop is ignored. Any other request restarts the source, so a
  // single play also ends a loop.
  if (!effect || (loop && effect->loop && effect->source->IsPlaying())) return;
  effect->loop = loop;
  effect->source->Play(*effect->clip, loop);
}

bool SoundMgr::IsSoundPlaying(std::string_view file) {
  const Effect* effect = Lookup(instance->_soundmap, file);
  return effect && !effect->loop && effect->source->IsPlaying();
}

void SoundMgr::StopSound(std::string_view file) {
  if (const Effect* effect = Lookup(instance->_soundmap, file)) effect->source->Stop();
}

void SoundMgr::StopAllSound() {
  for (const auto& [name, effect] : instance->_soundmap) effect.source->Stop();
}

void SoundMgr::SetSoundVol(float vol) {
  // Reaches only the sources that exist now; Init makes new ones, which need the volume set again.
  for (const auto& [name, effect] : instance->_soundmap) effect.source->SetVolume(vol);
}

}  // namespace lumenwick
