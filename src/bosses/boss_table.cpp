/*
 * Pairs the names used in specs with the factories that build the bosses, their summons, the
 * capsules and the clones. Other code reaches these classes by string alone: a capsule hatches its
 * monster with the spec name capmon1 and releases a double under the double's own name, so a row
 * can't be renamed without changing such strings too. Each row instantiates Make for its class,
 * hence the long list of headers.
 */
#include "bosses/boss_table.h"

#include "bosses/capsules.h"
#include "bosses/cavalry.h"
#include "bosses/clones.h"
#include "bosses/hydra.h"
#include "bosses/kraken.h"
#include "bosses/kuro.h"
#include "bosses/lastboss.h"
#include "bosses/manticore.h"
#include "bosses/mid_bosses.h"
#include "bosses/omegasix.h"
#include "bosses/phoenix.h"
#include "bosses/sandworm.h"
#include "bosses/serpents.h"
#include "bosses/simple_bosses.h"
#include "bosses/slime.h"
#include "bosses/summons.h"
#include "bosses/test_bosses.h"
#include "bosses/werewolf.h"
#include "bosses/wraith.h"

namespace lumenwick {

// The span owns nothing and points into the table inside, so a caller has nothing to free.
std::span<const Behaviour::Entry> BossTable() {
  // Static storage outlives the call; a plain local array would leave the returned span dangling.
  static constexpr Behaviour::Entry kTable[] = {
      {"boss_slime", Make<AIboss_slime>},
      {"boss_werewolf", Make<AIboss_werewolf>},
      {"boss_kuro", Make<AIboss_kuro>},
      {"boss_wraith", Make<AIboss_wraith>},
      {"boss_sandworm", Make<AIboss_sandworm>},
      {"boss_manticore", Make<AIboss_manticore>},
      {"boss_cavalry", Make<AIboss_cavalry>},
      {"boss_kraken", Make<AIboss_kraken>},
      {"boss_hydra", Make<AIboss_hydra>},
      {"boss_phoenix", Make<AIboss_phoenix>},
      {"boss_omegasix", Make<AIboss_omegasix>},

      {"lastboss", Make<AIlastboss>},
      {"boss1", Make<AIboss1>},
      {"boss2", Make<AIboss2>},
      {"boss3", Make<AIboss3>},
      {"boss_03test", Make<AIboss_03test>},
      {"test_danmaku", Make<AItest_danmaku>},

      {"mcircle", Make<AImcircle>},
      {"mcircle_ex", Make<AImcircle_ex>},
      {"mcircle2", Make<AImcircle2>},
      {"GobItem", Make<AIGobItem>},
      {"clone_knight", Make<AIclone_knight>},
      {"clone_wizard", Make<AIclone_wizard>},
      {"clone_archer", Make<AIclone_archer>},
      {"clone_sorcerer", Make<AIclone_sorcerer>},
      {"clone_warrior", Make<AIclone_warrior>},
      {"clone_ninja", Make<AIclone_ninja>},

      {"mboss", Make<AImboss>},
      {"mboss_ex", Make<AImboss_ex>},
      {"capsule", Make<AIcapsule>},
      {"capsule_ex", Make<AIcapsule_ex>},
      {"capmon2", Make<AIcapmon2>},
      {"capmon3", Make<AIcapmon3>},
      {"capmon1", Make<AIcapmon1>},
      {"shead", Make<AIshead>},
      {"sbody", Make<AIsbody>},
      {"shead_ex", Make<AIshead_ex>},
      {"sbody_ex", Make<AIsbody_ex>},
  };
  // The span takes its length from the array, so a new row needs no count changed.
  return kTable;
}

}  // namespace lumenwick
