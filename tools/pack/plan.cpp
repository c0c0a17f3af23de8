/*
 * Gathers the assets of art, audio, fonts and data in one plan, whose make functions run later.
 */
#include "pack/plan.h"

#include "pack/art/plan_art.h"
#include "pack/audio/plan_audio.h"
#include "pack/data/plan_data.h"

namespace lumenwick::pack {
namespace {

void PlanFonts(Plan& plan) {
  // No Try surrounds the fonts, so one that cannot be read ends the planning at once.
  plan.assets.push_back(ReadyAsset("fonts/jp.ttf", {JAPANESE_FONT}, ReadFile(JAPANESE_FONT)));
  plan.assets.push_back(ReadyAsset("fonts/kr.ttf", {KOREAN_FONT}, ReadFile(KOREAN_FONT)));
}

}  // namespace

Asset ReadyAsset(std::string file, Location source, std::string bytes) {
  // The fingerprint must be taken before the bytes move into the function below.
  const Fingerprint inputs = Fingerprint().Add(bytes);
  return {std::move(file), std::move(source), inputs,
          [bytes = std::move(bytes)](const fs::path& target) { WriteFile(target, bytes); }};
}

Plan PlanContent(const fs::path& content, Problems& problems) {
  Plan plan;
  PlanArt(content, plan, problems);
  PlanAudio(content, plan, problems);
  PlanFonts(plan);
  PlanData(content, plan, problems);
  return plan;
}

}  // namespace lumenwick::pack
