/*
 * Builds the whole scene once, in the constructor, and then advances it by one frame a call. The
 * constructor hangs the system root, the play page and the world's root in the engine's scene,
 * adds the pages and dialogs, and only then starts the system root. Frame steps these same three
 * between the engine's own beginning and end of a frame.
 */
#include "main/game.h"

#include "app/field.h"
#include "app/store_notices.h"
#include "app/system_root.h"
#include "behaviours/ai_attack_base.h"
#include "behaviours/behaviour_table.h"
#include "bosses/boss_table.h"
#include "engine/backend/device.h"
#include "ui/connecting_sign.h"
#include "ui/dialogs/dlg_boss_result.h"
#include "ui/dialogs/dlg_bullet_skin.h"
#include "ui/dialogs/dlg_chr_skin.h"
#include "ui/dialogs/dlg_game_over.h"
#include "ui/dialogs/dlg_help.h"
#include "ui/dialogs/dlg_item_skin.h"
#include "ui/dialogs/dlg_license.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/dialogs/dlg_option.h"
#include "ui/dialogs/dlg_quest.h"
#include "ui/dialogs/dlg_quest_reward.h"
#include "ui/dialogs/dlg_result.h"
#include "ui/dialogs/dlg_story.h"
#include "ui/dialogs/dlg_tutorial.h"
#include "ui/online/dlg_leaderboard.h"
#include "ui/online/service_achievements.h"
#include "ui/online/service_board.h"
#include "ui/pages/page_ending.h"
#include "ui/pages/page_loading.h"
#include "ui/pages/page_start.h"
#include "ui/pages/page_title.h"
#include "ui/status/game_page_labels.h"
#include "ui/status/hp_gauge.h"
#include "ui/status/power_gauge.h"
#include "ui/status/top_info.h"
#include "ui/status/warning_banner.h"
#include "ui/whereabouts.h"
#include "world/behaviour_factory.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {

// Members are initialised in the order in which the class declares them, and that order matters:
// Engine::scene() is static and is asked only once _engine exists, and _play is added under the
// _pageroot of the _root made just before it.
Game::Game(const Backends& backends, GameServices& services, ShareSheet& shareSheet,
           std::uint64_t seed)
    : _bridge(services),
      _shareImage(shareSheet),
      _engine(backends, kFieldSize, seed),
      _root(Engine::scene().root().Add<SystemRoot>()),
      _play(_root._pageroot.Add<UIPageGame>()),
      _world(Engine::scene().root().Add<ObjRoot>()) {
  BehaviourFactory::Register(BehaviourTable());
  BehaviourFactory::Register(BossTable());
  // Statics outlive a Game, so a second one in the same process would otherwise start with what
  // the first had left in them.
  AIAttackBase::ResetStatics();

  _root.Add<StoreNotices>(&services);
  _root._connecting.Add<ConnectingSign>();
  if (backends.device.development) _root.Add<WhereaboutsLog>();
  AddPages();
  AddUIs();
  // Last, so that the tree is complete when the root starts.
  _root.Start();
}

void Game::AddPages() {
  // The play page is already in the tree, added by the constructor ahead of the pages below, so
  // here it only gets its labels.
  LayOutLabels(_play);
  Node& pages = _root._pageroot;
  pages.Add<UIPageInit>();
  pages.Add<UIPageTitle>();
  pages.Add<UIPageLoading>();
  pages.Add<UIPageStart>();
  pages.Add<UIPageEnding>();
}

// Later ones lie over earlier ones.
void Game::AddUIs() {
  Node& uis = _root._uiroot;
  uis.Add<UITopInfo>();
  uis.Add<UIHPGauge>();
  uis.Add<UIPowerGauge>();
  uis.Add<WarningBanner>();
  uis.Add<UIDlgTutorial>();
  uis.Add<UIDlgStory>();
  uis.Add<UIDlgResult>();
  uis.Add<UIDlgBossResult>();
  uis.Add<UIDlgGameOver>();
  uis.Add<UIDlgOption>(UIDlgOption::eVariant::Option);
  uis.Add<UIDlgOption>(UIDlgOption::eVariant::Pause);
  uis.Add<UIDlgHelp>();
  uis.Add<UIDlgLicense>();

  uis.Add<UIDlgQuest>();
  uis.Add<UIDlgQuestReward>();
  uis.Add<UIDlgChrSkin>();
  uis.Add<UIDlgItemSkin>();
  uis.Add<UIDlgBulletSkin>();

  uis.Add<UIDlgLeaderboard>();
  uis.Add<ServiceBoard>();
  uis.Add<ServiceAchievements>();
  // Last, so that a message covers whatever dialog is open beneath it.
  uis.Add<UIDlgMsg>();
}

void Game::Frame(float seconds, std::span<const InputEvent> input, bool draw) {
  _engine.BeginFrame(seconds, input);
  // Before all the steps, so that they all see the same outcome of a service call within one
  // frame.
  GPGSUtil::client().DeliverCompletions();

  _root.Step();
  _play._playerobj.Step();
  _play.Step();
  _world.StepObjects();
  _world.Step();

  _engine.UpdateNodes();
  _engine.ResumeRoutines();
  // Only the drawing is left out: the steps, nodes and routines above run either way.
  if (draw) _engine.Draw();
  _engine.EndFrame();
}

}  // namespace lumenwick
