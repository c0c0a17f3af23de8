// The cloud blob. By its first character, an input is the JSON behind the cipher, some members that
// replace those of a sound blob, or the blob itself.

#include "app/system_root.h"
#include "app/text.h"
#include "data/encryptor.h"
#include "engine/backend/key_value_store.h"
#include "fuzz/targets/fuzz_target.h"
#include "playtest/harness.h"
#include "playtest/on_screen.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "ui/dialogs/dlg_chr_skin.h"
#include "ui/pages/page_start.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

// Loads a blob over a small known save, then walks through the menu and a won stage, so that a
// value that was accepted but is out of range gets used by the pages that read it.
class CloudTarget final : public FuzzTarget {
 public:
  CloudTarget() {
    _game.StartPlay();
    // Kept as plain JSON, since the inputs that replace members are spliced into it.
    _sound = *Encryptor::Decrypt(SaveData.SerializeCloud());
  }

  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds{
        _sound, Encryptor::Encrypt(_sound),
        R"("unlocked_stage":34,"latest_loop":2,"latest_stage":9,"latest_mode":2,"gold":90000)",
        R"("acv_unlocked_stage0":true,"latest_chr":1,"chrskin1":102,"ownedchrskinlist":[1,102])",
        R"("highscore0":"812340","hightime0":"41.5","chrlv0":98,"chrexp0":4000)"};
    // Splitting at braces and commas yields single members; one such as "gold":0 becomes
    // "gold":2147483647, the largest int.
    for (const std::string_view member : Split(_sound, "{,}")) {
      if (member.ends_with(":0")) seeds.push_back(Replace(member, ":0", ":2147483647"));
    }
    return seeds;
  }

  void Run(std::string_view input) override {
    const std::optional<std::string> blob = BlobOf(input);
    if (!blob) return;
    Engine::store().EraseAll();
    // Gives the store something that a refused blob could damage, after the records of the last
    // run are gone.
    SaveData.gold = 77;
    SaveData.SetOwnedChrSkin(1, true);
    // This has to be a copy, or the comparison below would see the changed store on both sides.
    const auto before = Engine::store().values();
    if (!SaveData.DeserializeCloud(*blob)) {
      return Require(Engine::store().values() == before, "a refused blob changes nothing");
    }
    BrowseTheMenu();
    // The length of the input picks the kind of play, so one more character reaches the other
    // kind.
    Win(/*bossattack=*/input.size() % 2 == 0);
    Require(SaveData.DeserializeCloud(SaveData.SerializeCloud()), "what is saved can be loaded");
    Require(_game.errors.empty(), "nothing logs an error");
  }

 private:
  std::optional<std::string> BlobOf(std::string_view input) const {
    if (input.starts_with('{')) return Enciphered(input);
    if (!input.starts_with('"')) return std::string(input);
    // Cuts the closing brace, appends the input as further members and closes again: {"gold":0}
    // with "gold":5 becomes {"gold":0,"gold":5}, where the later one is to count.
    return Enciphered(fmt::format("{},{}}}", _sound.substr(0, _sound.size() - 1), input));
  }

  void Look() {
    _game.Step();
    _game.Compose();
  }

  // Must come before `Win`, which takes the loop, stage, mode and character from the start page
  // opened here.
  void BrowseTheMenu() {
    SaveData.reviewrequest = true;
    SystemRoot::GoPageImmediately("start");
    UIDlgChrSkin::instance->Init(UIPageStart::instance->cur_chrid);
    for (const auto* dialog : {"chrskin", "itemskin", "quest"}) SystemRoot::ShowUI(dialog);
    Look();
  }

  // With the choices that the start page has come up with.
  void Win(bool bossattack) {
    const UIPageStart& menu = *UIPageStart::instance;
    UserData.bossattack = bossattack;
    UserData.SetStartVariables(menu.cur_loop, menu.cur_stageid, menu.cur_mode, menu.cur_chrid);
    SystemRoot::GoPageImmediately("game");
    UserData.score = UserData.kills = UserData.stagegold = 5000;
    UIPageGame::ClearStage();
    Look();

    const auto hurry = [] {
      // Set anew at each check, so that a long count-up still ends within the limit below.
      SystemRoot::timeScale = Harness::kFramesPerSecond;  // a second in every frame
      return FindOnScreen("result_continue") != nullptr;
    };
    Require(_game.StepUntil(hurry, 10), "the result comes to an end");
  }

  Harness _game;
  std::string _sound;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeCloudTarget() { return std::make_unique<CloudTarget>(); }

}  // namespace lumenwick
