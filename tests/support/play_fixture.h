// The real game in a play of an empty stage, with a hero who stands at the start.
#pragma once

#include <gmock/gmock.h>

#include "playtest/harness.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {

// A test fails when it leaves a logged error in `game.errors`.
class PlayFixture : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(game.errors, testing::IsEmpty()); }

  void Start(PlayChoice choice = {}) {
    choice.emptyStage = true;
    game.StartPlay(choice);
  }

  // Rows of a test's own, which no tuning of the content changes. After Start, without a header.
  static void AddEnemies(const std::string& rows) {
    EnemyTable.Read(DataText::Of("test", "header\n" + rows));
    EnemyTable.SetBulletType();
  }
  static void AddBullets(const std::string& rows) {
    BulletTable.Read(DataText::Of("test", "header\n" + rows));
    BulletTable.SetBulletType();
    EnemyTable.SetBulletType();
  }

  static ObjRoot& world() { return *ObjRoot::instance; }
  static UIPageGame& page() { return *UIPageGame::instance; }
  static PlayerObj& player() { return page()._playerobj; }

  Harness game;
};

MATCHER_P2(IsNear, point, tolerance, "") { return (arg - point).Length() <= tolerance; }

inline void PrintTo(const Vec2& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace lumenwick
