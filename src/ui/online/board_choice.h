// One of the sixty boards.
#pragma once

#include "app/format.h"
#include "app/util.h"
#include "services/gpgs_util.h"

namespace lumenwick {

// Identifies a board by stage, mode and kind: id() looks up the time or the score board, and
// title() counts stages from one, so stage 0 reads "Stage 1".
struct BoardChoice {
  int stage = 0;
  int mode = 0;
  bool bosstime = false;

  std::string id() const { return (bosstime ? GPGSUtil::lbid2 : GPGSUtil::lbid)(stage, mode); }
  std::string title() const { return Format("Stage {0} {1}", stage + 1, Util::_modetext[mode]); }
};

}  // namespace lumenwick
