// The heroes' skins, with their prices and bonuses.
#pragma once

#include <array>

#include "app/game_shape.h"
#include "data/table_base.h"

namespace lumenwick {

struct ChrSkinTableData {
  int _id = 0;
  int _chrid = 0;
  std::string _aniprefix;
  std::string _anileft;
  std::string _anidown;
  std::string _aniright;
  std::string _aniup;
  int _price = 0;

  int _hpmaxbonus = 0;
  int _hpmaxfix = 0;  // from 1 up, the hit points at any level
  float _rangebonus = 0;
  float _hitboxbonus = 0;
  float _healbonus = 0;  // on each kill, as is `_healrate`
  float _healrate = 0;
  float _powerbonus = 0;      // percent
  int _autopowerup = 0;       // charges in a play
  float _powertimebonus = 0;  // seconds
  bool _overpowerup = false;  // a running power-up may be renewed
  int _goldbonus = 0;         // percent
  int _xpbonus = 0;           // percent

  // The hit points of a hero who has `bare` of them without a skin.
  float MaxHp(float bare) const;

  bool IsEffect() const { return !BonusTextIds().empty(); }

  // A localized line for each bonus, its number green, or red for a drawback.
  std::string BonusText() const;
  std::vector<std::string_view> BonusTextIds() const;
};

class ChrSkinCatalog final : public TableBase<int, ChrSkinTableData> {
 public:
  // In the order of the text; empty for an unknown hero.
  std::span<const ChrSkinTableData* const> ChrSkinList(int chrid) const;

 private:
  void Add(const Row& row) override;

  std::array<std::vector<const ChrSkinTableData*>, kChrCount> _chrskinlist;
};

inline ChrSkinCatalog ChrSkinTable;

}  // namespace lumenwick
