// One looping animation: sprites shown in turn at a fixed interval.
#pragma once

#include <vector>

namespace lumenwick {

class Row;
struct Sprite;

class SprAniData {
 public:
  static constexpr int kFirstFrame = 2;  // the cell after the name and the interval

  float m_interval = 0.1f;  // seconds of game time, above 0
  int m_totalframe = 1;
  float m_totaltime = 1;

  // From a name, an interval and the frames' sprite names. False for a row without a frame.
  bool Load(const Row& datas);

  // Frames past the last begin again. Null where the name has no sprite.
  const Sprite* Spr(int frame) const { return m_sprlist[frame % m_totalframe]; }

 private:
  std::vector<const Sprite*> m_sprlist{nullptr};
};

}  // namespace lumenwick
