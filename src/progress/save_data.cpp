/*
 * Carries the rules that go beyond reading and writing one record: which skins count, how
 * experience becomes levels, what type a key has, and the takeover of old scores. The records keep
 * no copies, so AddExp computes in locals and writes the level and the rest once at the end.
 */
#include "progress/save_data.h"

#include "data/chr_skin_table.h"
#include "data/exp_table.h"
#include "progress/quest_item.h"

namespace lumenwick {

int Records::chrskin(int chrid) const {
  const ChrSkinTableData* skin = ChrSkinTable.Get(_chrskin[chrid]);
  return skin && skin->_chrid == chrid ? skin->_id : DefaultSkin(chrid);
}

bool Records::ownedchrskin(int chrskinid) const {
  const ChrSkinTableData* skin = ChrSkinTable.Get(chrskinid);
  return skin && (skin->_price == 0 || _ownedchrskin[chrskinid]);
}

int Records::LEVEL_MAX() { return ExpTable._lvmax; }

int Records::required_exp(int level) { return ExpTable.Exp(level); }

void Records::AddExp(int chrid, int exp) {
  // With costs of 100 and then 150, 300 points at level 0 lead to level 2 with 50 left.
  int left = std::max(SaturatingAdd(chrexp[chrid].Get(), exp), 0);
  int level = chrlv[chrid];
  while (level < LEVEL_MAX() && left >= required_exp(level)) left -= required_exp(level++);

  // From the curve's end on all levels cost the same; before it, `left` no longer covers one.
  const int cost = required_exp(level);
  // One division takes all levels past the curve: 2,500 left at a cost of 1,000 adds two and keeps
  // 500. The cost must not be zero.
  chrlv[chrid] = std::min(SaturatingAdd(level, left / cost), kLastLevel);
  chrexp[chrid] = left % cost;
}

std::optional<std::size_t> Records::TypeOf(std::string_view key) const {
  std::optional<std::size_t> type;
  const auto one = [&]<class T>(const Stored<T>& record) {
    if (record.key() == key) type = KeyValueStore::Value(T{}).index();
  };
  const auto perId = [&]<class T>(const SaveDataArray<T>& records) {
    if (records.Holds(key)) type = KeyValueStore::Value(T{}).index();
  };
  // A braced list needs a single pointer type, so records are grouped by the type of their value.
  for (const auto* records :
       {&chrlv, &chrexp, &chrcleared, &latestchrskin, &oldhighscore, &_chrskin}) {
    perId(*records);
  }
  perId(highscore);
  perId(hightime);
  perId(_ownedchrskin);
  for (const auto* record :
       {&signin_mode, &unlocked_stage, &latest_loop, &latest_stage, &latest_mode, &latest_chr,
        &latest_itemskin, &gold, &total_played, &total_cleared, &total_kill, &total_item, &total_xp,
        &total_gameover, &opt_itemskin, &_ver}) {
    one(*record);
  }
  for (const auto* record : {&tutorial1, &tutorial2, &reviewrequest, &pxclicked, &opt_sound,
                             &opt_music, &opt_radius, &opt_invincible}) {
    one(*record);
  }
  one(opt_movespeed);
  one(opt_doubletap);
  if (key.starts_with(QuestItem::kStepKeyPrefix)) type = KeyValueStore::Value(false).index();
  return type;
}

void Records::Migrate() {
  if (_ver <= 0) {
    for (const int id : kRecordIds) {
      if (highscore[id] < oldhighscore[id]) highscore[id] = oldhighscore[id].Get();
    }
  }
  // Set after the copying, so a takeover that was interrupted starts over; that does no harm, as
  // only a higher old score is copied.
  _ver = 1;
}

}  // namespace lumenwick
