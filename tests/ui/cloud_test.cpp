/*
 * Plays the cloud save and load flows through the option page's buttons and message boxes, against
 * a real services file in the test's folder. Each test begins with the options open; Transfer
 * walks one flow from button to outcome, and Save and Load name its question. Tests also open the
 * services file directly, to lock it, alter the snapshot or read what was stored.
 */
#include "app/resource_mgr.h"
#include "app/ui_fade.h"
#include "engine/backend/key_value_store.h"
#include "platform/database.h"
#include "services/gpgs_util.h"
#include "ui/menu_fixture.h"

namespace lumenwick {
namespace {

class CloudTest : public MenuFixture {
 protected:
  CloudTest() { OpenOption(); }

  void OpenOption() {
    Enter();
    Press("menu_option");
  }

  // Nothing may lie over the message box.
  void Answer(std::string_view textid, std::string_view button) {
    EXPECT_TRUE(Shows(ResourceMgr.LocalText(textid))) << textid;
    EXPECT_FALSE(FindOnScreen("connecting") || UIFade::instance->IsActive()) << textid;
    Press(button);
  }

  void Transfer(std::string_view button, std::string_view question, std::string_view outcome) {
    Press(button);
    // The sign-in question comes only once: a second Save or Load in the same boot goes straight
    // to its own question.
    if (!GPGSUtil::IsSignedIn()) Answer("cloudsignin", "msg_yes");
    Answer(question, "msg_yes");
    Answer(outcome, "msg_ok");
    EXPECT_FALSE(SystemRoot::IsShown("msg") || IsPaused());
  }
  void Save(std::string_view outcome) { Transfer("option_cloudsave", "cloudsaveconfirm", outcome); }
  void Load(std::string_view outcome) { Transfer("option_cloudload", "cloudloadcaution", outcome); }

  // Calls `attempt` while the services file is locked and while it cannot be opened. Afterwards it
  // is as it was. (A damaged one is set aside for a fresh one.)
  void WithoutServices(const std::function<void()>& attempt) {
    {
      Database intruder(services);
      intruder.Run("BEGIN EXCLUSIVE");
      attempt();
    }
    // The lock has to be released first, hence the inner scope. A directory under the file's name
    // then makes opening fail, where a missing file could simply be created anew.
    std::filesystem::rename(services, folder / "aside");
    std::filesystem::create_directory(services);
    attempt();
    std::filesystem::remove(services);
    std::filesystem::rename(folder / "aside", services);
  }

  const std::filesystem::path services = folder / "services.db";
};

TEST_F(CloudTest, CarriesProgressIntoASecondDataFolderOfTheSamePlayer) {
  SaveData.gold = 4321;
  SaveData.highscore[0] = 98'765;
  Save("cloudsavesuccess");
  EXPECT_FALSE(FindOnScreen("signin"));

  // The same services file under another player: the snapshot just saved must not be found.
  BootWith({.services = services, .player = "somebody else"});
  OpenOption();
  Load("cloudloadfailed");

  BootWith({.services = services});
  OpenOption();
  Load("cloudloadsuccess");
  EXPECT_EQ(SaveData.gold, 4321);
  EXPECT_TRUE(Shows("98,765")) << "the start page is rebuilt";

  Database file(services);
  Statement row = file.Query("SELECT name, description, cover, played_seconds FROM snapshot");
  ASSERT_TRUE(row.Next());
  EXPECT_EQ(row.Bytes(0), "lumenwicksave");
  EXPECT_THAT(row.Bytes(1), testing::StartsWith("Saved game at 2"));
  EXPECT_THAT(row.Bytes(2), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(row.Integer(3), 0);
}

TEST_F(CloudTest, NoEndsTheFlowAtEitherQuestion) {
  Press("option_cloudsave");
  Answer("cloudsignin", "msg_no");
  EXPECT_FALSE(GPGSUtil::IsSignedIn() || SystemRoot::IsShown("msg"));

  Press("option_cloudsave");
  Answer("cloudsignin", "msg_yes");
  Answer("cloudsaveconfirm", "msg_no");
  // Signed in by now, but the save was declined, so there is no snapshot to load.
  Load("cloudloadfailed");
}

TEST_F(CloudTest, AnEmptyOrForeignSnapshotChangesNothing) {
  Save("cloudsavesuccess");
  SaveData.gold = 7;
  const auto before = Engine::store().values();
  const std::string blob = SaveData.SerializeCloud();
  // An empty snapshot, a foreign one, and a real one cut off after 64 bytes.
  for (const std::string& bytes : {std::string(), std::string("hello"), blob.substr(0, 64)}) {
    Database(services).Run("UPDATE snapshot SET bytes = ?", Blob{bytes});
    Load("cloudloadfailed");
  }
  EXPECT_EQ(Engine::store().values(), before);
}

TEST_F(CloudTest, AFileOutOfReachKeepsBothCopies) {
  SaveData.gold = 1;
  Save("cloudsavesuccess");
  SaveData.gold = 2;
  WithoutServices([this] {
    Save("cloudsavefailed");
    Load("cloudloadfailed");
  });
  {
    Database intruder(services);
    intruder.Run("BEGIN IMMEDIATE");  // it still opens, but takes no commit
    Save("cloudsavefailed");
  }
  EXPECT_EQ(SaveData.gold, 2);
  // Loading brings back 1, which proves that none of the failed saves had put the 2 into the
  // snapshot.
  Load("cloudloadsuccess");
  EXPECT_EQ(SaveData.gold, 1);
}

TEST_F(CloudTest, ARefusedSignInIsToldAtOnceWhereverItWasAskedFor) {
  WithoutServices([this] {
    // Booted in here, so that a sign-in made at the start also meets the unreachable file. The
    // whole body runs twice, once for each kind of failure.
    Boot();
    Wait(1);
    // With sign-in at the start the attempt needs no press, only a frame to show its result.
    SaveData.signin_mode == kSignInAtStart ? Step() : Press("cover_signin");
    Answer("signinfailed", "msg_ok");

    Enter();
    Press("signin");
    Answer("signinfailed", "msg_ok");

    Press("menu_option");
    Press("option_cloudload");
    Answer("cloudsignin", "msg_yes");
    Answer("signinfailed", "msg_ok");
    Press("icon_close");
    Press("menu_start");
    EXPECT_TRUE(SystemRoot::IsCurrentPage("game"));
  });
}

TEST_F(CloudTest, ClosingTheOptionsDuringTheSignInLeavesNothingBehind) {
  Press("option_cloudsave");
  Tap("msg_yes");
  // Stops while the request is still under way; closing the options any later would miss the case.
  ASSERT_TRUE(game->StepUntil([] { return FindOnScreen("connecting"); }));
  SystemRoot::HideUI("option");
  Wait(kSettleTime);
  // No "signin" button means that the sign-in itself went through, yet the save question that
  // normally follows must not appear.
  EXPECT_FALSE(FindOnScreen("connecting") || SystemRoot::IsShown("msg") || FindOnScreen("signin"));
}

}  // namespace
}  // namespace lumenwick
