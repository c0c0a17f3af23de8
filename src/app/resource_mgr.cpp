/*
 * Fills four maps by name at loading time and answers lookups from them afterwards. Sprites are
 * held by pointer, while animations, texts and templates are owned here. A repeated sprite,
 * animation or text is an error, whereas a repeated template replaces the earlier one.
 */
#include "app/resource_mgr.h"

#include "app/system_root.h"
#include "app/text.h"
#include "engine/backend/renderer.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace lumenwick {

void Resources::Init(std::span<const Sprite> sprlist) {
  for (const Sprite& sprite : sprlist) {
    // The map keeps the address of the span's element, so the sprites must neither move nor die
    // while lookups go on.
    if (!m_sprmap.emplace(sprite.name, &sprite).second) {
      throw FatalError("two sprites are named '{}'", sprite.name);
    }
  }
}

void Resources::LoadAniData(std::string_view path) {
  if (const auto text = DataText::Load(path)) ReadAniData(*text);
}

void Resources::LoadTextData(std::string_view path) {
  if (const auto text = DataText::Load(path)) ReadTextData(*text);
}

void Resources::ReadAniData(const DataText& text) {
  for (const DataLine& line : text.body()) {
    const Row row = Row::WithoutEmptyCells(line);
    SprAniData ani;
    if (!ani.Load(row)) continue;
    if (!m_animap.emplace(row.Text(0), std::move(ani)).second) row.FailAsRepeated();
  }
}

void Resources::ReadTextData(const DataText& text) {
  for (const DataLine& line : text.body()) {
    const Row row = Row::WithoutEmptyCells(line);
    LocalTextData local;
    // A row needs its id and all three translations: one with three cells is skipped, one with
    // four is read.
    if (row.size() <= std::ssize(local.text)) continue;
    for (int cell = 1; std::string & translation : local.text) {
      // A cell holds one line of the data, so a line break within a translation is written as
      // "/n".
      translation = Replace(row.Text(cell++), "/n", "\n");
    }
    if (!m_textmap.emplace(row.Text(0), std::move(local)).second) row.FailAsRepeated();
  }
}

void Resources::AddPrefab(std::string_view name, ObjectTemplate prefab) {
  m_prefabmap.insert_or_assign(std::string(name), std::move(prefab));
}

const Sprite* Resources::Spr(std::string_view path) const {
  const Sprite* const* sprite = Lookup(m_sprmap, path);
  return sprite ? *sprite : nullptr;
}

void Resources::Foresee(std::string_view spriteOrAni) const {
  // An animation wins over a sprite of the same name, and stands for its first picture.
  const SprAniData* ani = Ani(spriteOrAni);
  const Sprite* sprite = ani ? ani->Spr(0) : Spr(spriteOrAni);
  if (sprite && sprite->texture) Engine::renderer().Foresee(*sprite->texture);
}

const std::string& Resources::LocalText(std::string_view textid) const {
  return LocalText(textid, SystemRoot::_language);
}

const std::string& Resources::LocalText(std::string_view textid, int language) const {
  // The result is a reference, so an unknown id needs an empty string that outlives the call.
  static const std::string kNone;
  const LocalTextData* local = Lookup(m_textmap, textid);
  // For a known id, at() throws if the language is outside 0 to 2.
  return local ? local->text.at(language) : kNone;
}

}  // namespace lumenwick
