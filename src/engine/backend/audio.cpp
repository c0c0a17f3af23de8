/*
 * Parses the packer's clip list, whose entries are four words each: kind, name, asset and seconds.
 * One bad entry or absent clip fails the whole load.
 */
#include "engine/backend/audio.h"

#include <algorithm>
#include <iterator>
#include <locale>
#include <sstream>
#include <string_view>

#include "engine/backend/assets.h"
#include "engine/log.h"

namespace lumenwick {

std::vector<AudioClip> LoadAudioClips(const Assets& assets) {
  constexpr const char* kClipList = "audio.txt";
  std::istringstream list(assets.Require(kClipList));
  // The list writes its decimals with a point, whatever the global locale says.
  list.imbue(std::locale::classic());

  struct Kind {
    std::string_view word;
    AudioClip::eKind kind;
  };
  constexpr Kind kKinds[] = {{"music", AudioClip::eKind::Music},
                             {"sound", AudioClip::eKind::Sound},
                             {"signal", AudioClip::eKind::Signal}};
  std::vector<AudioClip> clips;
  for (std::string kind; list >> kind;) {
    AudioClip& clip = clips.emplace_back();
    const Kind* known = std::ranges::find(kKinds, kind, &Kind::word);
    // The clip was appended before it is read, so the size counts the entry at fault from 1.
    if (!(list >> clip.name >> clip.asset >> clip.seconds) || known == std::end(kKinds)) {
      throw FatalError("damaged asset {}, line {}", kClipList, clips.size());
    }
    clip.kind = known->kind;
    if (!assets.Has(clip.asset)) throw FatalError("missing asset {}", clip.asset);
  }
  return clips;
}

}  // namespace lumenwick
