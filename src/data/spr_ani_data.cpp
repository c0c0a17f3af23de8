/*
 * Fills an animation from a row, one sprite per cell after the interval.
 */
#include "data/spr_ani_data.h"

#include "app/resource_mgr.h"

namespace lumenwick {

bool SprAniData::Load(const Row& datas) {
  // Past this point there is at least one frame, so Spr() never takes a remainder by 0.
  if (datas.size() <= kFirstFrame) return false;

  m_interval = datas.Float(1, 0.15f);
  if (m_interval <= 0) datas.Fail("the interval must be above 0");
  m_totalframe = datas.size() - kFirstFrame;
  m_totaltime = static_cast<float>(m_totalframe) * m_interval;
  m_sprlist.clear();
  for (int cell = kFirstFrame; cell < datas.size(); ++cell) {
    m_sprlist.push_back(ResourceMgr.Spr(datas.Text(cell)));
  }
  return true;
}

}  // namespace lumenwick
