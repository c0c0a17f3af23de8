/*
 * Checks the encrypted JSON text in which SaveData carries progress to and from the cloud. The
 * tests boot with a small skin table, take the blob as JSON, change members and load it back, then
 * look at SaveData or the store behind it. Loading is all or nothing: one bad member leaves the
 * store as it was, while a missing gold record or an unknown skin id is tolerated.
 */
#include <nlohmann/json.hpp>

#include "progress/quest.h"
#include "progress/save_data.h"
#include "support/core_fixture.h"

namespace lumenwick {
namespace {

using Json = nlohmann::ordered_json;

class CloudBlob : public CoreFixture {
 protected:
  CloudBlob() {
    // The table must be in place before Boot. Skin 102, with 0 where its neighbours have 500,
    // counts as owned from the start, so a new save already lists it.
    WriteData("chrskin", "id\n" + SkinRow("100") + SkinRow("101,,500") + SkinRow("102,,0") +
                             SkinRow("103,,500"));
    Boot();
  }

  static Json Saved() { return Json::parse(*Encryptor::Decrypt(SaveData.SerializeCloud())); }
  static bool Load(const Json& json) {
    return SaveData.DeserializeCloud(Encryptor::Encrypt(json.dump()));
  }
};

TEST_F(CloudBlob, HasItsMembersInOrder) {
  const Json json = Saved();
  ASSERT_EQ(json.size(), 169);
  const std::pair<int, const char*> members[] = {{0, "chrlv0=0"},
                                                 {8, "chrskin1=100"},
                                                 {30, "ownedchrskinlist=[102]"},
                                                 {31, "highscore0=\"0\""},
                                                 {52, "hightime100=\"0\""},
                                                 {96, "credit=5"},
                                                 {107, "potionnotice=false"},
                                                 {108, "latest_itemskin=0"},
                                                 {168, "acv_chrlv54=false"}};
  for (const auto& [index, text] : members) {
    const auto member = std::next(json.begin(), index);
    EXPECT_EQ(member.key() + '=' + member->dump(), text);
  }
}

TEST_F(CloudBlob, CarriesEveryMemberOutAndBack) {
  Json json = Saved();
  // Each number and string gets a serial of its own, so two members swapped on the way would show.
  for (int serial = 0; Json & value : json) {
    ++serial;
    if (value.is_number()) value = serial;
    if (value.is_boolean()) value = true;
    if (value.is_string()) value = std::to_string(serial);
  }
  for (int chrid = 0; chrid < kChrCount; ++chrid)
    json["chrskin" + std::to_string(chrid)] = chrid * 100;
  // Some of these members have narrow ranges that a serial may exceed, which would get the whole
  // blob refused; latest_stage, for one, ends at 9.
  json.update(Json::parse(R"({
    "chrskin1": 101, "ownedchrskinlist": [101, 102], "credit": 5, "potionnotice": false,
    "latest_stage": 9, "latest_mode": 2, "latest_chr": 5, "latest_itemskin": 6,
    "highscore209": "9223372036854775807", "hightime209": "12.5"})"));
  // Skin 103 is not in the blob's list, so loading must take it away. opt_sound is no part of the
  // blob and must stay as set here.
  SaveData.SetOwnedChrSkin(103, true);
  SaveData.opt_sound = false;

  ASSERT_TRUE(Load(json));
  EXPECT_EQ(Saved(), json);
  EXPECT_EQ(SaveData.highscore[209], INT64_MAX);
  EXPECT_EQ(SaveData.hightime[209], 12.5f);
  EXPECT_EQ(Quest.unlocked_chr(), 6);
  EXPECT_FALSE(SaveData.opt_sound);
  // A store on disk takes a value of any other type than this for damage.
  for (const auto& [key, value] : store.values())
    EXPECT_EQ(SaveData.TypeOf(key), value.index()) << key;
}

TEST_F(CloudBlob, MayLackARecordOrOwnNoSkin) {
  Json json = Saved();
  json.erase("gold");
  json["ownedchrskinlist"] = Json::array();
  // The missing gold member reads as 0 and does not leave the 70 standing.
  SaveData.gold = 70;
  SaveData.SetOwnedChrSkin(101, true);

  EXPECT_TRUE(Load(json));
  EXPECT_EQ(SaveData.gold, 0);
  EXPECT_FALSE(SaveData.ownedchrskin(101));
}

// Taken as no skins at all, each of these once cleared every skin that had been bought.
TEST_F(CloudBlob, ASkinListOfAnotherTypeIsRefusedAndTheBoughtSkinsStay) {
  const Json sound = Saved();
  SaveData.SetOwnedChrSkin(101, true);
  SaveData.SetOwnedChrSkin(103, true);
  const auto before = store.values();

  // A good 101 beside a bad entry must not get through. Cut to 32 bits, 4294967296 would become 0
  // and -2147483649 would become 2147483647.
  for (const char* list :
       {R"("101,203")", R"({"101": true})", R"(["101"])", "[101.0]", "[[101]]", "101", "true",
        "[true]", "[null]", R"([101, "x"])", "[101, 4294967296]", "[101, -2147483649]"}) {
    Json json = sound;
    json["ownedchrskinlist"] = Json::parse(list);
    EXPECT_FALSE(Load(json)) << list;
  }
  EXPECT_EQ(store.values(), before);
  EXPECT_TRUE(SaveData.ownedchrskin(101) && SaveData.ownedchrskin(103));
}

TEST_F(CloudBlob, KeepsOnlySkinsThatExist) {
  Json json = Saved();
  json["ownedchrskinlist"] = {103, 9999, -1};
  ASSERT_TRUE(Load(json));
  EXPECT_TRUE(SaveData.ownedchrskin(103));
  for (const char* key : {"ownedchrskin9999", "ownedchrskin-1"}) {
    EXPECT_FALSE(store.values().contains(key)) << key;
  }
}

// Each number as long as it can be written, and far more skins than the game has.
TEST_F(CloudBlob, TheLargestThatAGameCanWriteIsFarWithinTheLimit) {
  Json json = Saved();
  for (Json& value : json) {
    // The lowest int takes 11 characters with its sign, the most that an int can need.
    if (value.is_number()) value = std::numeric_limits<int>::min();
    if (value.is_string()) value = std::to_string(std::numeric_limits<std::int64_t>::max());
  }
  std::vector<int> skins;
  for (int chrid = 0; chrid < kChrCount; ++chrid) {
    for (int skin = 1; skin < 100; ++skin) skins.push_back(chrid * 100 + skin);
  }
  json["ownedchrskinlist"] = skins;
  const std::size_t size = Encryptor::Encrypt(json.dump()).size();
  RecordProperty("bytes", std::to_string(size));
  EXPECT_LT(size * 10, Records::kLargestCloudBlob) << size;
}

TEST_F(CloudBlob, IsRefusedWholeWhenAnyOfItIsWrong) {
  const Json sound = Saved();
  // The blob was taken while this level was 0, so a load that stopped halfway would overwrite the
  // 12 and show in the store.
  SaveData.chrlv[0] = 12;
  const auto before = store.values();

  // A null pointer removes the member, whereas the text "null" keeps it with a null value. Several
  // numbers sit just outside their type: 2147483648 is one more than an int holds.
  const std::pair<const char*, const char*> faults[] = {
      {"hightime105", nullptr},
      {"hightime0", "1.5"},
      {"hightime0", "\"NaN\""},
      {"highscore0", "\"1.5\""},
      {"highscore0", "\"9223372036854775808\""},
      {"ownedchrskinlist", nullptr},
      {"ownedchrskinlist", "null"},
      {"chrskin5", "\"500\""},
      {"gold", "2147483648"},
      {"gold", "-2147483649"},
      {"gold", "18446744073709551615"},
      {"gold", "1.0"},
      {"gold", "null"},
      {"credit", "true"},
      {"tutorial1", "1"},
      {"acv_chrlv54", "0"},
      {"gold", "-1"},
      {"total_played", "-2147483648"},
      {"chrlv3", "-1"},
      {"chrcleared0", "-1"},
      {"latest_itemskin", "7"},
      {"highscore0", "\"-5\""},
      {"hightime0", "\"-0.5\""},
      {"hightime0", "\"inf\""},
      {"ownedchrskinlist", "[101, 101, 102, 103]"}};
  for (const auto& [name, value] : faults) {
    Json json = sound;
    json.erase(name);
    if (value) json[name] = Json::parse(value);
    EXPECT_FALSE(Load(json)) << name << ' ' << testing::PrintToString(value);
  }

  const std::string text = sound.dump();
  // Nesting this deep must be refused without using up the stack.
  const std::string deep = std::string(48'000, '[') + std::string(48'000, ']');  // fits the limit
  // The cut at 640 characters leaves whole Base64 groups and 480 bytes, which are whole 16-byte
  // blocks, so its length does not give it away. The last blob is valid JSON, as trailing spaces
  // are allowed, and fails by its size.
  for (const std::string& blob :
       {std::string(), text, Encryptor::Encrypt(text, "another game"),
        Encryptor::Encrypt(text).substr(0, 64 * 10), Encryptor::Encrypt(text.substr(0, 2000)),
        Encryptor::Encrypt("[]"), Encryptor::Encrypt("{\"gold\":" + deep + ",\"a\":1,\"b\":1}"),
        Encryptor::Encrypt(text + std::string(Records::kLargestCloudBlob / 2, ' '))}) {
    EXPECT_FALSE(SaveData.DeserializeCloud(blob));
  }
  EXPECT_EQ(store.values(), before);
}

}  // namespace
}  // namespace lumenwick
