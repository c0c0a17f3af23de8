// The sprites, animations, localized texts and object templates, each by its name.
#pragma once

#include <array>
#include <span>

#include "data/data_text.h"
#include "data/spr_ani_data.h"
#include "engine/object_template.h"
#include "engine/sprite.h"
#include "engine/string_map.h"

namespace lumenwick {

struct LocalTextData {
  std::array<std::string, 3> text;  // English, Korean, Japanese
};

class Resources {
 public:
  // The sprites stay their owner's.
  void Init(std::span<const Sprite> sprlist);

  // Both texts are optional, and a row that is too short to mean anything is passed over.
  void LoadAniData(std::string_view path);
  void LoadTextData(std::string_view path);
  void ReadAniData(const DataText& text);
  void ReadTextData(const DataText& text);

  void AddPrefab(std::string_view name, ObjectTemplate prefab);

  // Null for an unknown name.
  const Sprite* Spr(std::string_view path) const;
  const SprAniData* Ani(std::string_view name) const { return Lookup(m_animap, name); }
  const ObjectTemplate* Prefab(std::string_view name) const { return Lookup(m_prefabmap, name); }

  // Has the picture of a sprite or an animation made ready, as it will soon be drawn. Unknown
  // names are passed over.
  void Foresee(std::string_view spriteOrAni) const;

  // In the player's language, or in the one given; empty for an unknown id.
  const std::string& LocalText(std::string_view textid) const;
  const std::string& LocalText(std::string_view textid, int language) const;

 private:
  StringMap<const Sprite*> m_sprmap;
  StringMap<SprAniData> m_animap;
  StringMap<ObjectTemplate> m_prefabmap;
  StringMap<LocalTextData> m_textmap;
};

inline Resources ResourceMgr;

}  // namespace lumenwick
