// SoX, for synthesis, effects and sound files. Its warnings, such as of clipping, throw.
#pragma once

#include "pack/audio/clip.h"
#include "pack/process.h"

namespace lumenwick::pack::sox {

// `effects` begin with "synth", which makes one channel.
Clip Synthesize(const Command& effects);

Clip Apply(const Clip& clip, const Command& effects);

// As Ogg Vorbis or 16-bit WAV, by the file's extension.
void Save(const Clip& clip, const fs::path& file);
Clip Load(const fs::path& file);
double Seconds(const fs::path& file);

}  // namespace lumenwick::pack::sox
