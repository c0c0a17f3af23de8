/*
 * Reads the tunes and recipes while the plan is drawn up, and leaves the slow rendering to
 * closures that the build calls later. The index, audio.txt, gives each clip's length as measured
 * from the finished file, so the clips must be made before it.
 */
#include "pack/audio/plan_audio.h"

#include <fmt/core.h>

#include "pack/audio/recipe.h"
#include "pack/audio/sox.h"
#include "pack/audio/tune.h"
#include "pack/failure.h"
#include "pack/text.h"

namespace lumenwick::pack {
namespace {

struct ClipKind {
  const char* folder;
  const char* sourceExtension;
  const char* assetExtension;
};

constexpr ClipKind kMusic{"music", ".abc", ".ogg"};
constexpr ClipKind kSound{"sounds", ".txt", ".wav"};

// The first word of the clip's line in audio.txt.
const char* KindWord(const Tune&) { return "music"; }
const char* KindWord(const Recipe& recipe) { return recipe.Signal() ? "signal" : "sound"; }

struct IndexEntry {
  std::string kindAndName;
  std::string file;
};

std::string DescribeClips(const std::vector<IndexEntry>& entries, const fs::path& assets) {
  std::string text;
  for (const auto& [kindAndName, file] : entries) {
    // A line reads like "music theme music/theme.ogg 61.250", with the length in seconds.
    text += fmt::format("{} {} {:.3f}\n", kindAndName, file, sox::Seconds(assets / file));
  }
  return text;
}

}  // namespace

void PlanAudio(const fs::path& content, Plan& plan, Problems& problems) {
  std::vector<IndexEntry> entries;
  // Takes in each clip's file name and inputs, so that adding, renaming or changing a clip makes
  // audio.txt out of date.
  Fingerprint allInputs;

  const auto planClips = [&]<typename Source>(const ClipKind& kind, auto& names) {
    for (const fs::path& source : ListFolder(content / kind.folder)) {
      if (source.extension() != kind.sourceExtension) continue;
      problems.Try({source}, [&] {
        const std::string name = source.stem();
        // The name stands between spaces in audio.txt, where a blank inside it would shift the
        // fields that follow. Failing here keeps the clip out of the plan altogether.
        if (Words(name) != std::vector{name}) Fail("a clip's name must be one word");
        const std::string file = fmt::format("{}/{}{}", kind.folder, name, kind.assetExtension);
        const Fingerprint inputs = Fingerprint().AddFile(source);
        Source clip(source, problems);
        // KindWord must look at the clip before the next statement moves it into the closure.
        entries.push_back({fmt::format("{} {}", KindWord(clip), name), file});
        plan.assets.push_back(
            {file, {source}, inputs, [clip = std::move(clip)](const fs::path& target) {
               sox::Save(clip.Render(), target);
             }});
        names.insert(name);
        allInputs.Add(file).Add(inputs);
      });
    }
  };
  // The source type appears in no parameter, so it cannot be deduced and has to be named in the
  // call.
  planClips.operator()<Tune>(kMusic, plan.music);
  planClips.operator()<Recipe>(kSound, plan.sounds);

  // The entries are captured by copy, because the closure runs after this function has returned.
  plan.indexes.push_back({"audio.txt", {content}, allInputs, [entries](const fs::path& target) {
                            WriteFile(target, DescribeClips(entries, target.parent_path()));
                          }});
}

}  // namespace lumenwick::pack
