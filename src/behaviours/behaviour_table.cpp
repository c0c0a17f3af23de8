/*
 * Ties the text names used in attack and behaviour specs to the classes that carry them out. Each
 * row pairs a name with the Make instantiation for one class, and a caller gets a read-only view
 * of the rows. The patterns and behaviours write these names as plain strings, so the compiler
 * can't notice when a renamed row no longer matches them.
 */
#include "behaviours/behaviour_table.h"

#include "behaviours/bursting.h"
#include "behaviours/generators.h"
#include "behaviours/movers.h"
#include "behaviours/pace_bullets.h"
#include "behaviours/player_shots.h"
#include "behaviours/raiders.h"
#include "behaviours/steering.h"
#include "behaviours/turning_bullets.h"

namespace lumenwick {

// The name is the part of a spec before its first semicolon; ParamsforAI skips it and reads the
// numbers behind it. So "b_homing;0.3;0.7" belongs to the row "b_homing", with 0.3 as parameter 0
// and 0.7 as parameter 1.
std::span<const Behaviour::Entry> BehaviourTable() {
  // Static, because the returned span only points at the rows and must outlive the call. Bases
  // such as Mover and Generator have no row: they leave a pure virtual function open and can't be
  // created.
  static constexpr Behaviour::Entry kTable[] = {
      {"AttackBase", Make<AIAttackBase>},

      {"bullet", Make<AIbullet>},
      {"b_hensoku", Make<AIb_hensoku>},
      {"b_hensoku_ex", Make<AIb_hensoku_ex>},
      {"b_hensoku_dir", Make<AIb_hensoku_dir>},
      {"b_kasoku", Make<AIb_kasoku>},
      {"b_kasoku_ex", Make<AIb_kasoku_ex>},
      {"b_gensokuex", Make<AIb_gensokuex>},
      {"uchikaeshi", Make<AIuchikaeshi>},
      {"speedtest", Make<AIspeedtest>},
      {"CreateAni", Make<AICreateAni>},

      {"syncDir", Make<AIsyncDir>},
      {"dirSin", Make<AIdirSin>},
      {"b_dirSin", Make<AIb_dirSin>},
      {"b_diry", Make<AIb_diry>},
      {"homing", Make<AIhoming>},
      {"b_homing", Make<AIb_homing>},
      {"b_neraiuchi", Make<AIb_neraiuchi>},
      {"b_slime", Make<AIb_slime>},
      {"b_theworld", Make<AIb_theworld>},
      {"b_torimaki", Make<AIb_torimaki>},

      {"b_van", Make<AIb_van>},
      {"b_obs", Make<AIb_obs>},
      {"bunretu_bullet", Make<AIbunretu_bullet>},
      {"bunretu_slime", Make<AIbunretu_slime>},
      {"uchikaeshi_n", Make<AIuchikaeshi_n>},
      {"exploder", Make<AIexploder>},
      {"exploderEx", Make<AIexploderEx>},
      {"exploder_e", Make<AIexploder_e>},
      {"explodearea", Make<AIexplodearea>},
      {"explodearea_e", Make<AIexplodearea_e>},
      {"explodeareaEx", Make<AIexplodeareaEx>},

      {"def", Make<AIdef>},
      {"shotatonce", Make<AIshotatonce>},
      {"def_ex", Make<AIdef_ex>},
      {"daikaiten", Make<AIdaikaiten>},
      {"daikaiten_ex", Make<AIdaikaiten_ex>},
      {"spiral", Make<AIspiral>},
      {"wave_ex1", Make<AIwave_ex1>},
      {"wave_ex2", Make<AIwave_ex2>},
      {"wave_h", Make<AIwave_h>},
      {"wave_v", Make<AIwave_v>},
      {"wave1", Make<AIwave1>},
      {"wave2", Make<AIwave2>},

      {"zigzagex", Make<AIzigzagex>},
      {"atkex", Make<AIatkex>},
      {"zigzag", Make<AIzigzag>},
      {"dirMove", Make<AIdirMove>},
      {"dirMove2", Make<AIdirMove2>},
      {"dirMoveEx", Make<AIdirMoveEx>},
      {"hanekaeri", Make<AIhanekaeri>},
      {"yokogiri", Make<AIyokogiri>},
      {"yokogiri2", Make<AIyokogiri2>},
      {"variableexbase", Make<AIvariableexbase>},
      {"variableex1", Make<AIvariableex1>},

      {"yokokara", Make<AIyokokara>},
      {"yokokaraex", Make<AIyokokaraex>},
      {"taiatari", Make<AItaiatari>},
      {"uchinige", Make<AIuchinige>},
      {"uchinigeex", Make<AIuchinigeex>},

      {"genaround", Make<AIgenaround>},
      {"gendir", Make<AIgendir>},
      {"obstacle", Make<AIobstacle>},
      {"geso", Make<AIgeso>},
      {"rock", Make<AIrock>},

      {"p_missile", Make<AIp_missile>},
      {"p_whirlwind", Make<AIp_whirlwind>},
      {"traceenemy", Make<AItraceenemy>},
  };
  // The span takes its length from the array, so a new row needs no count changed.
  return kTable;
}

}  // namespace lumenwick
