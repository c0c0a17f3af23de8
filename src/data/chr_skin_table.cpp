/*
 * Reads the heroes' skins, groups them by hero and puts their bonuses into words. BonusesOf is the
 * one list of what counts as a bonus; the text and the ids are both made from it, so they agree in
 * content and order. A new bonus therefore needs an entry there as well as a cell in Add.
 */
#include "data/chr_skin_table.h"

#include "app/format.h"
#include "app/resource_mgr.h"

namespace lumenwick {
namespace {

struct Bonus {
  enum eStyle { kPlus = 1, kPercent = 2, kReverse = 4 };  // reverse: less is better

  // Takes whole numbers, fractions and flags alike; a flag that is set becomes 1, and one that is
  // not becomes 0 and drops out of the list.
  Bonus(std::string_view textid, auto value, int style = 0)
      : textid(textid), value(static_cast<float>(value)), style(style) {}

  std::string Line() const {
    // The plus is added here for gains only, as a negative number brings its own sign.
    const std::string number = Format(value > 0 && style & kPlus ? "+{0}{1}" : "{0}{1}", value,
                                      style & kPercent ? "%" : "");
    // A hitboxbonus of -3 is green, because its style is reversed; a goldbonus of -3 is red.
    const bool favourable = style & kReverse ? value < 0 : value > 0;
    const auto colored = favourable ? "<color=#00ff00>{0}</color>" : "<color=#ff0000>{0}</color>";
    return Format(ResourceMgr.LocalText(textid), Format(colored, number));
  }

  std::string_view textid;
  float value;
  int style;
};

std::vector<Bonus> BonusesOf(const ChrSkinTableData& skin) {
  using enum Bonus::eStyle;
  std::vector<Bonus> bonuses{
      {"hpmaxbonus", skin._hpmaxbonus, kPlus},
      {"hpmaxfix", skin._hpmaxfix, kReverse},
      {"rangebonus", skin._rangebonus, kPlus},
      {"hitboxbonus", skin._hitboxbonus, kPlus | kReverse},
      {"healbonus", skin._healbonus},
      {"healrate", skin._healrate, kPercent},
      {"powerbonus", skin._powerbonus, kPlus | kPercent},
      {"autopowerup", skin._autopowerup},
      {"powertimebonus", skin._powertimebonus, kPlus},
      {"overpowerup", skin._overpowerup},  // its text has no place for a number
      {"goldbonus", skin._goldbonus, kPlus | kPercent},
      {"xpbonus", skin._xpbonus, kPlus | kPercent},
  };
  // A zero means that the skin leaves this value alone, so it earns no line.
  std::erase_if(bonuses, [](const Bonus& bonus) { return bonus.value == 0; });
  return bonuses;
}

}  // namespace

// A fixed value overrides both the level and _hpmaxbonus. Otherwise a drawback can't take the hero
// below 1: 100 bare hit points with a bonus of -150 give 1, not -50.
float ChrSkinTableData::MaxHp(float bare) const {
  if (_hpmaxfix >= 1) return static_cast<float>(_hpmaxfix);
  return std::max(bare + static_cast<float>(_hpmaxbonus), 1.0f);
}

std::string ChrSkinTableData::BonusText() const {
  std::string text;
  for (const Bonus& bonus : BonusesOf(*this)) text += bonus.Line() + '\n';
  // Drops the last line break. A skin without bonuses has none, and pop_back must not be called on
  // an empty string.
  if (!text.empty()) text.pop_back();
  return text;
}

std::vector<std::string_view> ChrSkinTableData::BonusTextIds() const {
  std::vector<std::string_view> ids;
  // The ids view string literals, so they outlive the temporary list of bonuses.
  for (const Bonus& bonus : BonusesOf(*this)) ids.push_back(bonus.textid);
  return ids;
}

std::span<const ChrSkinTableData* const> ChrSkinCatalog::ChrSkinList(int chrid) const {
  if (chrid < 0 || chrid >= kChrCount) return {};
  return _chrskinlist[chrid];
}

void ChrSkinCatalog::Add(const Row& row) {
  // Each hero owns a block of kSkinIdsPerChr ids, and dividing an id by that gives the hero. Up to
  // kLastId the result stays within _chrskinlist.
  constexpr int kLastId = kChrCount * kSkinIdsPerChr - 1;
  const int id = row.Int(0);
  if (id < 0 || id > kLastId) row.Fail(Format("a skin's id must be from 0 to {0}", kLastId));

  const std::string prefix = row.Text(1);
  const ChrSkinTableData skin{
      ._id = id,
      ._chrid = id / kSkinIdsPerChr,
      ._aniprefix = prefix,
      ._anileft = prefix + '0',
      ._anidown = prefix + '1',
      ._aniright = prefix + '2',
      ._aniup = prefix + '3',
      ._price = row.Int(2),
      ._hpmaxbonus = row.Int(3),
      ._hpmaxfix = row.Int(4),
      ._rangebonus = row.Float(5),
      ._hitboxbonus = row.Float(6),
      ._healbonus = row.Float(7),
      ._healrate = row.Float(8),
      ._powerbonus = row.Float(9),
      ._autopowerup = row.Int(10),
      ._powertimebonus = row.Float(11),
      ._overpowerup = row.Flag(12),
      ._goldbonus = row.Int(13),
      ._xpbonus = row.Int(14),
  };
  // The hero's list points at the record in the table, so records must stay where they are once
  // added.
  _chrskinlist[skin._chrid].push_back(&AddNumbered(row, skin));
}

}  // namespace lumenwick
