#include "progress/save_data.h"

#include "data/chr_skin_table.h"
#include "data/exp_table.h"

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
  int left = std::max(SaturatingAdd(chrexp[chrid].Get(), exp), 0);
  int level = chrlv[chrid];
  while (level < LEVEL_MAX() && left >= required_exp(level)) left -= required_exp(level++);

  // From the curve's end on all levels cost the same; before it, `left` no longer covers one.
  const int cost = required_exp(level);
  chrlv[chrid] = std::min(SaturatingAdd(level, left / cost), kLastLevel);
  chrexp[chrid] = left % cost;
}

void Records::Migrate() {
  if (_ver <= 0) {
    for (const int id : kRecordIds) {
      if (highscore[id] < oldhighscore[id]) highscore[id] = oldhighscore[id].Get();
    }
  }
  _ver = 1;
}

}  // namespace lumenwick
