/*
 * Parses numbers, draws random ones, measures sprites and words stage labels. The helpers keep no
 * state, but some need the engine, ResourceMgr or `Screens::instance` to be ready.
 */
#include "app/util.h"

#include <charconv>

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/screens.h"
#include "app/text.h"
#include "engine/engine.h"

namespace lumenwick::Util {

template <class Number>
std::optional<Number> Parse(std::string_view str) {
  str = Trim(str);
  // from_chars takes no plus sign, but does take "inf" and "nan".
  if (str.starts_with('+') && !str.starts_with("+-")) str.remove_prefix(1);
  Number number{};
  const char* const end = str.data() + str.size();
  const auto [stop, error] = std::from_chars(str.data(), end, number);
  // from_chars stops at the first character it cannot use, so "12px" fails on `stop != end`, and a
  // number too large for the type fails on `error`.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The header only declares the template, so a further number type needs its own line here.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);

int Rand(int max) {
  constexpr int kDraws = 1 << 16;
  // A `max` of 0 or less counts as 1 and gives 0, which avoids a division by zero.
  return Engine::random().Int(0, kDraws) % std::max(max, 1);
}

float GetSprWidth(const Sprite* spr) { return spr ? std::max(spr->size.x, spr->size.y) : 0; }

float GetSprWidth(std::string_view sprname) { return GetSprWidth(ResourceMgr.Spr(sprname)); }

float GetAniWidth(std::string_view aniname) {
  const SprAniData* ani = ResourceMgr.Ani(aniname);
  return ani ? GetSprWidth(ani->Spr(0)) : GetSprWidth(aniname);
}

std::string StageTextFormat(int loop, int stage) {
  return loop <= 0 ? Format("{0}", stage + 1) : Format("{0}-{1}", loop + 1, stage + 1);
}

std::string StageTextFormat(int loopstage) {
  // `loopstage` counts on from 0 through the loops: kStageCount itself is loop 1, stage 0, shown
  // as "2-1".
  return StageTextFormat(loopstage / kStageCount, loopstage % kStageCount);
}

void ShowMsgDlg(std::string_view title, std::string_view msg) {
  Screens::instance->ShowNotice(title, msg);
}

}  // namespace lumenwick::Util
