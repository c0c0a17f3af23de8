/*
 * Covers the story from its script text to the box that types it. The reader splits a script into
 * a header and pages for three languages; the box then pauses the play, types a page, shows a
 * finger and waits for a tap, and after the last page gives the play back. Most scene tests
 * replace the data with a tiny script first, while one goes through the real scenes to measure
 * their texts.
 */
#include "app/resource_mgr.h"
#include "app/screens.h"
#include "data/story_script.h"
#include "engine/canvas/label.h"
#include "playtest/story_reader.h"
#include "progress/user_data.h"
#include "ui/ui_fixture.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;

std::optional<StoryScript> Read(std::string_view plain) {
  return StoryScript::Read(DataText::Of("story", plain));
}

TEST(StoryScriptTest, DropsEmptyFieldsLinesAndPages) {
  // The empty third field is dropped, so 300 and 100 move up to be the size; "x" reads as 0 and
  // the anchor 99 is clamped to 8. In the text /n breaks a line and /p a page, and the empty page
  // between two /p vanishes. Commas in it stay, and the line after the third language is ignored.
  const auto script = Read("1,x,,300,100,1,99,0.5\r\n\r\na, b/nc/p/pd\nko\nja\nspare");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->position, (Vec2{1, 0}));
  EXPECT_EQ(script->size, (Vec2{300, 100}));
  EXPECT_EQ(script->anchor, 8);
  EXPECT_THAT(script->pages[0], ElementsAre("a, b\nc", "d"));
  EXPECT_THAT(script->pages[2], ElementsAre("ja"));
}

TEST(StoryScriptTest, RefusesAShortScriptOrHeader) {
  // Empty fields and lines are dropped before counting, so the second script has two languages
  // left and the third a header of six fields instead of seven.
  for (const auto* plain : {"", "0,0,9,9,1,0,0\nen\n\nja", "0,0,9,9,,1,0\nen\nko\nja"}) {
    EXPECT_FALSE(Read(plain)) << plain;
  }
}

class StoryTest : public UiPlayFixture {
 protected:
  void Tell(std::string_view text) {
    // The same text stands for all three languages, so the result does not depend on the one
    // booted. A character takes 0.05 seconds, or 3 frames.
    game->SetData("data/tale", fmt::format("0,0,500,200,1,0,0.05\n{0}\n{0}\n{0}", text));
    Screens::instance->OpenStory("data/tale");
  }

  // The story must be open, as the node is used without a check. The reference follows the label
  // while it types, so copy the text to keep an earlier state.
  static const std::string& Typed() {
    return static_cast<Label*>(FindOnScreen("story_text"))->text();
  }

  bool AwaitPage() {
    // The wait ends with the finger or with the story closed, and the second check tells them
    // apart. A loop can therefore use this as its condition and stop after the last page.
    return game->StepUntil([] { return !IsStoryOpen() || FindOnScreen("story_finger"); }) &&
           IsStoryOpen();
  }
};

TEST_F(StoryTest, TypesWholeCharactersAtItsPaceAndWaitsForATap) {
  // The characters take 1, 3, 3 and 3 bytes, so typing by bytes would show broken text between
  // them.
  Tell("a한あ…/pb");
  std::vector<std::string> seen{Typed()};
  int frames = 0;
  for (; !FindOnScreen("story_finger"); ++frames) {
    // Each pass sends a touch event, which also takes the frame. Taps during typing must neither
    // skip ahead nor speed it up: four characters still take about 12 frames.
    frames % 2 ? Up({}) : Down({});
    if (Typed() != seen.back()) seen.push_back(Typed());
  }
  EXPECT_THAT(seen, ElementsAre("a", "a한", "a한あ", "a한あ…"));
  EXPECT_NEAR(frames, 12, 1);

  // The story already holds the pause, so leaving the app must not put the pause dialog on top of
  // it.
  Send(InputEvent::eKind::Suspend);
  Wait(1);
  EXPECT_TRUE(IsPaused() && !SystemRoot::IsShown("pause"));
  Tap("story_next");
  AwaitPage();
  EXPECT_EQ(Typed(), "b");
  Tap("story_next");
  EXPECT_FALSE(IsStoryOpen() || IsPaused());
}

TEST_F(StoryTest, LeavesThePlayRunningWhenItHasNothingToTell) {
  const auto isRunning = [] { return !IsStoryOpen() && !IsPaused(); };
  Screens::instance->OpenStory("data/missing");
  EXPECT_TRUE(isRunning());
  Tell("/p");
  EXPECT_TRUE(isRunning());
  UserData.bossattack = true;
  Tell("a");
  EXPECT_TRUE(isRunning());
  // Cleared again so that the next case fails or passes by the cleared stage alone.
  UserData.bossattack = false;
  UIPageGame::ClearStage();
  Tell("a");
  EXPECT_TRUE(isRunning());
}

TEST_F(StoryTest, CanBeReadThoughTheHeroFallsInItsFirstFrame) {
  Tell("a");
  PlayerObj& player = UIPageGame::instance->_playerobj;
  // Takes all the health while the story is open. The game over has to wait until the story has
  // been read.
  player.Damaged(player._curhp, false);
  ReadStory(*game);
  EXPECT_TRUE(game->StepUntil([] { return SystemRoot::IsShown("gameover"); }));
}

TEST_F(StoryTest, EveryPageOfEverySceneFitsItsBox) {
  for (const auto* language : {"en", "ko", "ja"}) {
    Boot(language);
    // Each boot brings a new game, so a play has to be started again before a story can open.
    game->StartPlay({.emptyStage = true});
    for (const std::string scene :
         {"lb0", "lb1", "lb2", "lb3", "lb4", "lb5", "lb6", "ed0", "ed1", "ed2", "ed3", "ed4"}) {
      Screens::instance->OpenStory("data/" + scene);
      ASSERT_TRUE(IsStoryOpen()) << scene;
      for (; AwaitPage(); Tap("story_next")) {
        EXPECT_THAT(Misfits(), testing::IsEmpty());

        // A word that the box breaks by itself would jump to the next line while it is typed.
        const TextLayout& layout = static_cast<Label*>(FindOnScreen("story_text"))->layout();
        // The lines laid out must equal the breaks written in the script plus one.
        EXPECT_EQ(layout.lines().size(), std::ranges::count(Typed(), '\n') + 1) << Typed();
      }
    }
  }
}

TEST_F(StoryTest, TheEndingTellsItsLoopsStoryAndThenSpinsAwayToTheMenu) {
  for (const std::string scene : {"ed0", "ed1", "ed2", "ed3", "ed4"}) {
    // Each scene gets its own name as the English text, so the text on screen tells which scene
    // was chosen. At a pace of 0 it need not be waited for.
    game->SetData("data/" + scene, fmt::format("0,0,500,200,1,0,0\n{}\nko\nja", scene));
  }
  for (const int loop : {0, 1}) {
    game->StartPlay({.loop = loop, .emptyStage = true});
    SystemRoot::GoPage("ending");
    ASSERT_TRUE(game->StepUntil(IsStoryOpen));
    Wait(5);
    EXPECT_EQ(Typed() == "ed0", loop == 0);
    const Node& picture = *FindOnScreen("ending_picture");
    EXPECT_EQ(picture.scale.x, 1);

    // Closing by a tap and by the back key must both lead on to the spin.
    loop == 0 ? Tap("story_next") : BackKey();
    Wait(3.4f);
    EXPECT_EQ(picture.scale.x, 0);
    EXPECT_EQ(picture.rotation, -135);
    EXPECT_TRUE(Shows(ResourceMgr.LocalText("ending_tobe")));
    Wait(1);
    EXPECT_TRUE(SystemRoot::IsCurrentPage("start"));
  }
}

}  // namespace
}  // namespace lumenwick
