#include "engine/backend/audio.h"

#include <locale>
#include <sstream>

#include "engine/backend/assets.h"
#include "engine/log.h"

namespace lumenwick {

std::vector<AudioClip> LoadAudioClips(const Assets& assets) {
  constexpr const char* kClipList = "audio.txt";
  std::istringstream list(assets.Require(kClipList));
  list.imbue(std::locale::classic());

  std::vector<AudioClip> clips;
  for (std::string kind; list >> kind;) {
    AudioClip& clip = clips.emplace_back();
    clip.kind = kind == "music" ? AudioClip::eKind::Music : AudioClip::eKind::Sound;
    if (!(list >> clip.name >> clip.asset >> clip.seconds) ||
        (kind != "music" && kind != "sound")) {
      throw FatalError("damaged asset {}, line {}", kClipList, clips.size());
    }
    if (!assets.Has(clip.asset)) throw FatalError("missing asset {}", clip.asset);
  }
  return clips;
}

}  // namespace lumenwick
