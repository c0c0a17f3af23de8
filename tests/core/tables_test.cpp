/*
 * Writes small data tables into a scratch folder, boots the application on them and checks the
 * rows that come out. The first test breaks one table at a time and expects start-up to stop with
 * a message that names the file and line. The others cover defaults, derived values, repeated keys
 * and lookups. The tables are shared by all tests, so what one test read may still be there when
 * the next begins.
 */
#include "data/tables.h"

#include <gmock/gmock.h>

#include "app/resource_mgr.h"
#include "support/core_fixture.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

using Tables = CoreFixture;

TEST_F(Tables, AnyDataErrorStopsTheStartUpAndNamesItsLine) {
  const struct {
    std::string name, text, error;
  } cases[] = {
      {"enemy", "id\n\r\n" + SampleRow("bat", 18), "data/enemy:3: the row is too short"},
      {"bullet", "id\n" + SampleRow("orb", 8), "data/bullet:2: the row is too short"},
      {"player", "id\n" + SampleRow("0", 47), "data/player:2: the row is too short"},
      {"reward", "id\n" + SampleRow("0", 33), "data/reward:2: the row is too short"},
      {"item", "id\n" + ItemRow("0") + ItemRow("letters"), "data/item:3: the key 'letters'"},
      {"chrskin", "id\n" + SkinRow("599") + SkinRow("600"), "data/chrskin:3: a skin's id"},
      {"chrskin", "id\n" + SkinRow("-1"), "data/chrskin:2: a skin's id"},
      {"exp", "level\n1,100\n", "data/exp:2: the experience curve needs"},
      {"exp", "", "data/exp:1: the experience curve needs"},
      {"exp", "level\n1,100\n2,0\n3,9", "data/exp:3: a level must take"},
      {"ani", "name\nflap,0,wide", "data/ani:2: the interval"},
      {"ani", "name\nflap,1,wide\nflap,1,tall", "data/ani:3: the key 'flap'"},
      {"text", "id\nok,a,b,c\nok,a,b,c", "data/text:3: the key 'ok'"},
  };
  for (const auto& [name, text, error] : cases) {
    WriteData(name, text);
    EXPECT_THAT([this] { Boot(); }, ThrowsMessage<FatalError>(StartsWith(error)));
    // Puts the sound table back, so that the next case fails through its own error alone.
    WriteData(name, SampleTables()[name]);
  }

  // Contents encrypted under another name are reported as damaged, not read as a table. These two
  // messages are compared whole, not by their beginning.
  folder.Write("data/item", Encryptor::Encrypt("id", "another name"));
  EXPECT_THAT([this] { Boot(); }, ThrowsMessage<FatalError>("damaged asset data/item"));
  std::filesystem::remove(folder / "data/item");
  EXPECT_THAT([this] { Boot(); }, ThrowsMessage<FatalError>("missing asset data/item"));
}

TEST_F(Tables, AnimationsAndTextsDropTheirEmptyCells) {
  // Once its empty cells are dropped, flap reads fast, tall, wide, lost. The first is no number,
  // so the interval falls back to 0.15, and three frames are left. A frame number wraps round: 4
  // is 1 again, which is wide. Frame 2 is lost, for which there is no sprite. The row still has no
  // frames and gives no animation.
  WriteData("ani", "\nname\nflap,,fast,tall,,wide,lost\nstill,0.1\n");
  // In the data, /n stands for a line break. The row short keeps two texts for three languages and
  // is looked up as an empty one.
  WriteData("text", "id\nhello,Good/nday,안녕,やあ,ignored\nshort,a,,c\n");
  Boot();

  const SprAniData& flap = *ResourceMgr.Ani("flap");
  EXPECT_FLOAT_EQ(flap.m_totaltime, 3 * 0.15f);
  EXPECT_EQ(flap.Spr(4)->name, "wide");
  EXPECT_EQ(flap.Spr(2), nullptr);
  EXPECT_EQ(ResourceMgr.Ani("still"), nullptr);
  EXPECT_EQ(ResourceMgr.LocalText("short"), "");

  // The language takes effect at a boot, hence one for each. German has no column and falls back
  // to English.
  for (const auto& [code, text] : {std::pair{"ko", "안녕"}, {"ja", "やあ"}, {"de", "Good\nday"}}) {
    device.language = code;
    Boot();
    EXPECT_EQ(ResourceMgr.LocalText("hello"), text);
  }
}

TEST_F(Tables, EnemiesAndBulletsDeriveTheirValuesAndKeepTheFirstOfAKey) {
  WriteData("ani", "name\nflap,0.1,tall,wide");
  // A lone carriage return ends a line too. The row with an empty key is skipped, which leaves
  // bat, wall, ghost and gnat here and makes five rows with orb from the second file.
  WriteData("enemy", "id\r" + EnemyRow("bat,0,flap,2,10,80,40,300,,,orb,,,,3,x,,0") +
                         EnemyRow(",0,skipped") + EnemyRow("wall,3,wide,,,,,50,,5,bat") +
                         EnemyRow("ghost,1,,,,,,0.5") + EnemyRow("gnat,7,,,,,,1,,,,,,,4"));
  // Both files fill one table. The second bat is dropped with a log line and the first stays.
  WriteData("enemy2", "id\n" + EnemyRow("bat,1") + EnemyRow("orb,1"));
  // Cells may be parted by tabs as well as by commas.
  WriteData("bullet", "id\norb\twide\t2\t\t0\t\tbat\t\t-1\n" + BulletRow("star,flap,,,,,orb,,90"));
  std::vector<std::string> log;
  const LogListener listener([&](eLogLevel, std::string_view line) { log.emplace_back(line); });
  Boot();

  EXPECT_THAT(log, ElementsAre("enemy table data duplicated : bat"));
  EXPECT_EQ(EnemyTable.rows().size(), 5);
  const EnemyTableData& bat = *EnemyTable.Get("bat");
  // The width is that of the first frame times the scale, 20 * 2 = 40. The damage for an item is
  // 300 / 3 = 100; for gnat 1 / 4 is raised to 1, and for wall, which gives no number of items, it
  // is infinite.
  EXPECT_THAT((std::array{bat.sprwidth, bat.shadow_pos, bat.shadow_width, bat.shadow_height,
                          bat.hpscale, bat.damageperitem1, bat.damageperitem2, bat.turnspeed}),
              ElementsAre(40, -10, 0.8f, 0.4f, 1, 100, 50, 300));
  EXPECT_THAT((std::array{bat.u_stone, bat.u_bullet, bat.fly}), ElementsAre(true, false, true));
  EXPECT_EQ(bat.bullettype, 0);

  const EnemyTableData& wall = *EnemyTable.Get("wall");
  EXPECT_THAT(
      (std::array{wall.sprwidth, wall.hpmax, wall.power, wall.hpscale, wall.damageperitem2}),
      ElementsAre(30, 1e6f, 1e6f, 0, INFINITY));
  // Type 1 means that the name in the bullet cell is an enemy's, here bat. A name that is both, as
  // orb is, counts as a bullet and gives 0.
  EXPECT_EQ(wall.bullettype, 1);
  EXPECT_EQ(EnemyTable.Get("ghost")->hpmax, 1e6f);
  EXPECT_EQ(EnemyTable.Get("ghost")->hpscale, 0);
  EXPECT_EQ(EnemyTable.Get("gnat")->damageperitem1, 1);
  EXPECT_EQ(EnemyTable.Get("orb")->hpscale, 2);

  const auto derived = [](const char* id) {
    const BulletTableData& row = *BulletTable.Get(id);
    return std::tuple(row.piercing, row.hpmax, row.sprdirtype, row.sprwidth, row.bullettype);
  };
  // A 0 in the hit point cell makes orb piercing, with 10000 hit points, while an empty cell gives
  // star 1. An angle of -1 keeps the sprite upright.
  EXPECT_EQ(derived("orb"), std::tuple(true, 10000, eSprDirType::ALWAYS_UP, 60, 1));
  EXPECT_EQ(derived("star"), std::tuple(false, 1, eSprDirType::BY_SETTINGS, 0, 0));
}

TEST_F(Tables, ARowAskedForAgainIsTheOneTheTableNowHolds) {
  ClearTables();  // which keep the first row of a key, and may hold an earlier test's
  const auto read = [](std::string_view rows) {
    BulletTable.Read(DataText::Of("bullet", "id\n" + std::string(rows)));
  };
  read(BulletRow("orb,,1") + BulletRow("star,,2"));
  ASSERT_EQ(BulletTable.Get("orb")->scale, 1);
  EXPECT_EQ(BulletTable.Get("orb"), BulletTable.Get("orb"));
  EXPECT_EQ(BulletTable.Get("nothing"), nullptr);

  // A copy answers from its own rows, and a cleared table from what it reads next.
  const BulletCatalog copy = BulletTable;
  // The address is compared, since an answer remembered by the original would point into the
  // original's rows.
  EXPECT_EQ(copy.Get("orb"), &copy.rows().at("orb"));
  ClearTables();
  // orb was found before the clear, so a remembered answer would now point at a destroyed row.
  EXPECT_EQ(BulletTable.Get("orb"), nullptr);
  read(BulletRow("orb,,3"));
  EXPECT_EQ(BulletTable.Get("orb")->scale, 3);
  EXPECT_EQ(copy.Get("orb")->scale, 1);
}

TEST_F(Tables, AScriptSumsItsDelaysAndIsReadWhenFirstAskedFor) {
  Boot();
  // A missing script is not remembered as missing: the file written next is found under the same
  // number.
  EXPECT_EQ(StageTable.TryGet(5), nullptr);
  // The file name is the stage number padded to three digits. The row without an enemy makes no
  // event but adds its delay, so the last event comes at 1 + 2 + 0.5 = 3.5.
  WriteData("005", "delay\n" + EventRow("1,bat") + "2,\n0.5,imp,wave1;3,aim,4,5,6,7,8,9,10,11");

  const StageTableData* script = StageTable.TryGet(5);
  ASSERT_EQ(script->eventlist.size(), 2);
  const auto fields = [](const StageEventData& e) {
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", e.time, e.enemyid, e.ainame,
                       e.atkname, e.pos.x, e.pos.y, e.dir, e.speed, e.num, e.width, e.times,
                       e.interval);
  };
  // Cells left out take these defaults. The double space is the empty attack name.
  EXPECT_EQ(fields(script->eventlist[0]), "1 bat AttackBase  0 480 180 300 1 100 1 1");
  EXPECT_EQ(fields(script->eventlist[1]), "3.5 imp wave1;3 aim 4 5 6 7 8 9 10 11");
  EXPECT_EQ(StageTable.TryGet(5), script);
}

TEST_F(Tables, HeroesGrowAlongTheExperienceCurve) {
  // Rows that lack a key or a value are left out, and a level is a row's place, not its key. That
  // leaves 100, 250, 300 and 400; a level past the end takes the last.
  WriteData("exp", "level\na,100\nb,250\n,1\nc,\nd,300\ne,400");
  WriteData("player",
            "id\n" + ChrRow("2,,,,,,,,100,199,60,160,8,4" + std::string(29, ',') + "axe"));
  Boot();

  EXPECT_THAT((std::array{ExpTable._lvmax, ExpTable.Exp(2), ExpTable.Exp(3), ExpTable.Exp(70)}),
              ElementsAre(4, 250, 300, 400));
  // Halfway to the top level 4, the hit points are 100 + 99 / 2, cut to 149. Level 8 adds another
  // half of the 99 to 199 and gives 248, where full growth would reach 298. The range at level 1
  // is 60 + 100 / 4 = 85 and stops at 160.
  const ChrTableData& hero = *ChrTable.Get(2);
  EXPECT_THAT((std::array{hero.hp(0), hero.hp(2), hero.hp(4), hero.hp(8)}),
              ElementsAre(100, 149, 199, 248));
  EXPECT_THAT((std::array{hero.range(1), hero.range(50), hero.radius(2)}), ElementsAre(85, 160, 6));
  // Empty cells keep their place in this table, so the fourth attack is not moved up.
  EXPECT_EQ(hero.atkdata[3].bullet, "axe");
}

TEST_F(Tables, ASkinDescribesItsBonusesInGreenAndItsDrawbacksInRed) {
  WriteData("text",
            "id\nhpmaxfix,Fixed {0},-,-\nhitboxbonus,Box {0},-,-\noverpowerup,Chain,-,-\n"
            "goldbonus,Gold {0},-,-\nxpbonus,XP {0},-,-");
  WriteData("chrskin", "id\n" + SkinRow("100,wiz,900") + SkinRow("101,a,0,,50,,-2.5,,,,,,x,10,-5"));
  Boot();

  // The list for hero 1 holds the skins 100 and 101.
  const auto skins = ChrSkinTable.ChrSkinList(1);
  ASSERT_EQ(skins.size(), 2);
  EXPECT_EQ(skins[0]->_aniup, "wiz3");
  EXPECT_FALSE(skins[0]->IsEffect());
  EXPECT_EQ(skins[0]->BonusText(), "");
  // The colour follows the effect, not the sign: a smaller hit box is green although its number is
  // negative, and fixed hit points are red although theirs is positive.
  EXPECT_EQ(skins[1]->BonusText(),
            "Fixed <color=#ff0000>50</color>\nBox <color=#00ff00>-2.5</color>\nChain\n"
            "Gold <color=#00ff00>+10%</color>\nXP <color=#ff0000>-5%</color>");
}

TEST_F(Tables, MeetingAThresholdExactlyEarnsItsRank) {
  WriteData("reward", "id\n105,9,1000,2000,3000,4000,1,2,3,4" + std::string(17, ',') +
                          "120,90,60,45,5,6,7,8");
  Boot();

  const RewardTableData& reward = *RewardTable.Get(105);
  // Scores earn by reaching a limit and times by staying within one, so the score limits rise and
  // the time limits fall. The last score does not fit into 32 bits.
  for (const auto& [score, xp] :
       {std::pair<std::int64_t, int>{999, 0}, {1000, 1}, {3999, 3}, {10'000'000'000, 4}}) {
    EXPECT_EQ(reward._score.GetXp(score), xp);
  }
  for (const auto& [seconds, xp] : {std::pair{121.0f, 0}, {120, 5}, {45.01f, 7}, {45, 8}}) {
    EXPECT_EQ(reward._time.GetTimeXp(seconds), xp);
  }
}

}  // namespace
}  // namespace lumenwick
