/*
 * Plays the cloud save and load dialogs against a services file in a scratch folder. Save and Load
 * press the button, let the frames run and return the screens shown since the last look, so each
 * expectation covers one press. Several tests open the same file through a Database of their own,
 * to read the snapshot or to lock it.
 */
#include "platform/database.h"
#include "progress/save_data.h"
#include "services/cloud_flow.h"
#include "services/services_fixture.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;

class CloudTest : public ServicesFixture {
 protected:
  // Both return what the player was shown.
  std::vector<std::string> Save() {
    flow.OnClickCloudSave();
    return Finish();
  }
  std::vector<std::string> Load() {
    flow.OnClickCloudLoad();
    return Finish();
  }

  std::vector<std::string> Finish() {
    Step(kAWhile);
    EXPECT_FALSE(IsConnecting());
    return screens.Take();
  }

  CloudFlow& flow = root.Add<CloudFlow>();
};

TEST_F(CloudTest, CarriesProgressToAnotherProfile) {
  SaveData.gold = 1234;
  EXPECT_THAT(Save(), ElementsAre("cloudsignin", "cloudsaveconfirm", "cloudsavesuccess"));

  store.EraseAll();
  // No sign-in question this time, since the one answered during the save still holds.
  EXPECT_THAT(Load(), ElementsAre("cloudloadcaution", "rebuild", "cloudloadsuccess"));
  EXPECT_EQ(SaveData.gold, 1234);

  Database file(folder / kServicesFile);
  Statement row = file.Query("SELECT name, description, played_seconds FROM snapshot");
  ASSERT_TRUE(row.Next());
  EXPECT_EQ(row.Bytes(0), "lumenwicksave");
  EXPECT_THAT(row.Bytes(1), testing::StartsWith("Saved game at 2"));
  EXPECT_EQ(row.Integer(2), 0);
}

TEST_F(CloudTest, NoEndsTheFlowAtEitherQuestion) {
  screens.yes = false;
  EXPECT_THAT(Save(), ElementsAre("cloudsignin"));
  EXPECT_FALSE(GPGSUtil::IsSignedIn());
  SignIn();
  // Once signed in, the first question is the confirmation; a No there ends with neither a success
  // nor a failure screen.
  EXPECT_THAT(Save(), ElementsAre("cloudsaveconfirm"));
}

TEST_F(CloudTest, AnAbsentEmptyOrForeignSnapshotChangesNothing) {
  SignIn();
  SaveData.gold = 7;
  const auto before = store.values();
  // Its first 64 bytes make a snapshot that begins like a real save but breaks off, which must be
  // refused as firmly as foreign text.
  const std::string blob = SaveData.SerializeCloud();
  EXPECT_THAT(Load(), ElementsAre("cloudloadcaution", "cloudloadfailed"));
  for (const std::string& bytes : {std::string(), std::string("hello"), blob.substr(0, 64)}) {
    services.CommitSnapshot("lumenwicksave", {bytes}, [](bool) {});
    EXPECT_THAT(Load(), ElementsAre("cloudloadcaution", "cloudloadfailed")) << bytes;
  }
  EXPECT_EQ(store.values(), before);
}

TEST_F(CloudTest, ALockedFileKeepsBothCopies) {
  SaveData.gold = 1;
  Save();
  SaveData.gold = 2;
  {
    Database intruder(folder / kServicesFile);
    intruder.Run("BEGIN IMMEDIATE");  // it still opens, but takes no commit
    EXPECT_THAT(Save(), ElementsAre("cloudsaveconfirm", "cloudsavefailed"));
    // An exclusive lock keeps out readers as well, so now the load fails too.
    intruder.RunScript("ROLLBACK; BEGIN EXCLUSIVE");
    EXPECT_THAT(Save(), ElementsAre("cloudsaveconfirm", "cloudsavefailed"));
    EXPECT_THAT(Load(), ElementsAre("cloudloadcaution", "cloudloadfailed"));
    EXPECT_EQ(SaveData.gold, 2);
  }
  Load();
  // The lock went with the intruder at the end of the block. Loading 1 shows that neither failed
  // save of 2 reached the snapshot.
  EXPECT_EQ(SaveData.gold, 1);
}

TEST_F(CloudTest, TheWaitForASignInEndsAfterTenSecondsOrWithItsDialog) {
  folder.Write(kServicesFile, "something else altogether");
  flow.OnClickCloudLoad();
  Step(595);
  EXPECT_TRUE(IsConnecting());
  EXPECT_THAT(Finish(), ElementsAre("cloudsignin", "signinfailed"));

  flow.OnClickCloudLoad();
  flow.SetActive(false);
  // No frame is stepped in between, so switching the flow off must itself end the connecting
  // state.
  EXPECT_FALSE(IsConnecting());
}

}  // namespace
}  // namespace lumenwick
