/*
 * Packs small content folders and checks both the data texts that come out and the problems that
 * faulty content brings. The fixture lays down a base folder; a test overwrites files in it, packs
 * through Rebuild() or PackWith(), then reads the result with Plain() or compares the problem
 * lines. Since a fault has to be the only one reported, whatever is added to the base content must
 * itself raise no problem.
 */
#include "data/encryptor.h"
#include "pack/content_fixture.h"

namespace lumenwick::pack {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class Data : public ContentFixture {
 protected:
  Data() {
    WriteDrawing("art/a/dot.svg", 4, 4, "");
    // Gives the names dot0 to dot3 to one drawing. A case below relies on dot4 being unknown.
    Write("art/a/sprites.txt", "dot{0..3} dot.svg");
    Write("tables/enemy2.csv", "id\n" + EnemyRow("bat,0,dot0") + EnemyRow("imp,1,dot0"));
    // The same numbers as the scripts that stages/02.csv becomes: 001, 101 and 201.
    Write("tables/reward.csv", "id\n" + RewardRow("1") + RewardRow("101") + RewardRow("201"));
  }

  std::string Plain(const std::string& name) const {
    return Encryptor::Decrypt(ReadFile(Assets() / "data" / name), name).value();
  }

  // Packs with one file changed, then puts it back.
  std::vector<std::string> PackWith(const std::string& file, const std::string& text) {
    const bool existed = fs::exists(Content() / file);
    const std::string before = existed ? ReadFile(Content() / file) : "";
    Write(file, text);
    std::vector<std::string> problems = Pack();
    Write(file, before);
    // Emptying a file that was not there before is not enough: an empty stages/11.csv is a fault
    // in itself and would show up in every later case.
    if (!existed) fs::remove(Content() / file);
    return problems;
  }
};

// b.csv is written first, yet the row of a.csv leads, so the order comes from the names. The
// header appears once, and the last row of a.csv gains the line end it lacks. In the story, a line
// that starts with '#' is prose and keeps its double space and its carriage return.
TEST_F(Data, FragmentsAreJoinedAndTrimmedButProseStaysAsItStands) {
  const std::string story = "0,0,500,200,1,0,0.05\n# Well,  now. \r\n음/p응\nええ\n";
  Write("tables/text/b.csv", "# Second\nid, en, ko, ja\nno,  Not now ,아니요,\tいいえ\r\n");
  Write("tables/text/a.csv", "id,en,ko,ja\n\n  # First\nyes,Yes,예,はい");
  Write("story/lb0.txt", story);
  Rebuild();

  EXPECT_EQ(Plain("text"), "id,en,ko,ja\nyes,Yes,예,はい\nno,Not now,아니요,いいえ\n");
  EXPECT_EQ(Plain("lb0"), story);
}

// The scripts 001, 101 and 201 are for the modes e, n and h. The first row is for n and h alone,
// so e keeps just its delay of 1. A list split by '|' gives each mode its own value: "3|2|1" is a
// delay of 3, 2 and 1, and "homing;1 | 2 | 3" becomes homing;2 for n and homing;3 for h.
TEST_F(Data, AStageBecomesAScriptForEachModeWithEveryDelayKept) {
  Write("stages/02.csv",
        "modes, delay\n"
        "nh,    1,     bat, homing;1 | 2 | 3,,,,,,,,,\n"
        ",      3|2|1\n"
        "enh,   4,     imp,,,,,,,,,,\n");
  Rebuild();

  EXPECT_EQ(Plain("001"), "delay\n1,\n3,\n4,imp,,,,,,,,,,\n");
  EXPECT_EQ(Plain("101"), "delay\n1,bat,homing;2,,,,,,,,,\n2,\n4,imp,,,,,,,,,,\n");
  EXPECT_EQ(Plain("201"), "delay\n1,bat,homing;3,,,,,,,,,\n1,\n4,imp,,,,,,,,,,\n");
}

TEST_F(Data, EachFaultIsReportedOnceAtItsSourceLine) {
  // 13 is the number of fields in the full rows of the stage test above.
  const auto stage = [](const std::string& row) { return "modes,delay\n" + SampleRow(row, 13); };
  const std::string texts = "id,en,ko,ja\n";
  // Stays in place through all the cases, so that the 'ok' in b.csv is a repeat.
  Write("tables/text/a.csv", texts + "ok,a,b,c");
  Write("tables/chrskin.csv", "id\n" + SkinRow("0,dot"));

  const struct {
    std::string file, text, problem;
  } cases[] = {
      {"tables/text/b.csv", texts + "# again\n\nok,a,b,c", "4: the key 'ok' is repeated"},
      {"tables/text/b.csv", texts + "hi,Well, hello,b,c", "2: a text can hold no comma"},
      {"tables/text/b.csv", texts + "hi,a, ,c", "2: a text needs its id and all"},
      {"tables/text/b.csv", "hi,a,b,c", "1: the header must be"},
      {"tables/exp.csv", "", "1: the experience curve needs"},
      {"tables/ani.csv", "name\nflap,0,dot0", "2: the interval must be above 0"},
      {"tables/ani.csv", "name\nflap,dot0,dot1", "2: an animation needs"},
      {"tables/ani.csv", "name\nflap,1,dot0,dot4", "2: there is no sprite \"dot4\""},
      {"tables/enemy.csv", "id\nowl,0", "2: the row is too short"},
      {"tables/enemy.csv", "id\n" + EnemyRow("owl,0,owl"), "2: there is no animation or sprite"},
      {"tables/bullet.csv", "id\n" + BulletRow("a,dot0,,,,,b"), "2: there is no bullet or enemy"},
      {"tables/bullet.csv", "id\n" + BulletRow("a,dot0") + BulletRow("a"), "3: the key 'a'"},
      {"tables/item.csv", "id\n" + ItemRow("0"), "2: there is no animation or sprite"},
      {"tables/chrskin.csv", "id\n" + SkinRow("0,dot,0,5"), "2: there is no text \"hpmaxbonus\""},
      {"tables/player.csv", "id\n" + ChrRow("1,dot0,dot0,dot0,dot0"), "2: there is no skin 100"},
      {"tables/player.csv", "id\n" + ChrRow("0,dot0,dot0,dot0,dot0" + std::string(14, ',') + "bat"),
       "2: there is no bullet \"bat\""},
      {"stages/11.csv", "", "1: a stage is named"},
      {"stages/02.csv", "modes,delay\nh,1,bat", "2: the row is too short"},
      {"stages/02.csv", stage("ex,1,bat"), "2: \"ex\" is not a choice"},
      {"stages/02.csv", stage("enh,1|2,bat"), "2: \"1|2\" needs one value"},
      {"stages/02.csv", stage("enh,1,bat|bat|owl"), "2: there is no enemy \"owl\""},
      {"stages/02.csv", stage("enh,1,imp,dither;2"), "2: there is no behaviour \"dither\""},
      {"stages/02.csv", stage("enh,1,imp,,StrAim|StrAim|Stray;3"),
       "2: \"AttackBase\" has no attack pattern \"Stray\""},
      {"tables/player.csv",
       "id\n" + ChrRow("0,dot0,dot0,dot0,dot0" + std::string(15, ',') + "seek"),
       "2: there is no behaviour \"seek\""},
      {"stages/02.csv", stage("en,1,imp"), "1: a stage needs a boss"},
      {"stages/02.csv", stage("enh,1,imp,boss_hydra;1") + SampleRow("en,1,imp", 13),
       "2: the hydra"},
      {"story/ed0.txt", "0,0,9,9,1,0,0.1\na\n\nc", "1: a story is a header and"},
      {"story/ed0.txt", "0,0,9,,1,0,0.1\na\nb\nc", "1: a story's header is"},
      {"story/ed0.txt", "0,0,9,9,1,9,0.1\na\nb\nc", "1: the anchor must be"},
      {"story/ed0.txt", "0,0,9,9,1,0,0.1\na\n/p\nc", "3: this language has no page"},
      {"help/coins.txt", "a\nb", "1: a help topic is"},
      {"help/coins.txt", "caf\xe9\nb\nc", "1: the text is not UTF-8"},
      {"help/item.txt", "a\nb\nc", "1: another data text is named"},
  };
  for (const auto& [file, text, problem] : cases) {
    // A single matcher also demands a single problem, so a fault that sets off a second report
    // fails here.
    EXPECT_THAT(PackWith(file, text), ElementsAre(StartsWith(file + ':' + problem)));
  }

  // Comes last, as nothing puts the table back. PackWith() can empty a file but not take it away.
  fs::remove(Content() / "tables/item.csv");
  EXPECT_THAT(Pack(), ElementsAre("tables/item.csv:1: this table is missing"));
}

TEST_F(Data, TheWholeGameNeedsEveryStageAndHero) {
  // Leaves out CrossCheck() and the build, so empty stage files will do. The paths stay whole
  // here, hence EndsWith.
  const auto missing = [this] {
    Problems problems;
    PlanContent(Content(), problems);
    CheckComplete(Content(), problems);
    return problems.Lines();
  };
  for (const std::string stage : {"01", "02", "03", "04", "05", "06", "08", "09", "10"}) {
    Write("stages/" + stage + ".csv", "");
  }
  EXPECT_THAT(missing(), ElementsAre(EndsWith("stages/07.csv:1: this stage is missing")));

  Write("stages/07.csv", "");
  // The gap is inside the range: hero 5 is there, so neither the highest number nor the first few
  // rows would reveal that 4 is not.
  Write("tables/player.csv",
        "id\n" + ChrRow("0") + ChrRow("1") + ChrRow("2") + ChrRow("3") + ChrRow("5"));
  EXPECT_THAT(missing(), ElementsAre(EndsWith("tables/player.csv:1: hero 4 is missing")));
}

}  // namespace
}  // namespace lumenwick::pack
