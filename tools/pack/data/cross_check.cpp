/*
 * Checks that the names and ids in the game's data lead to something that exists, and that each
 * text has the shape its reader expects. Checker walks the plan's rows for their place in the
 * files, and looks up the parsed records in the game's own global tables, so those must already be
 * loaded from the same data. Each check notes its place in _where before it calls Expect, which
 * reports there and lets the check go on. CheckComplete is separate, and asks only whether the
 * stages and heroes are all there.
 */
#include "pack/data/cross_check.h"

#include <algorithm>

#include "app/resource_mgr.h"
#include "app/text.h"
#include "app/util.h"
#include "behaviours/ai_base.h"
#include "behaviours/behaviour_table.h"
#include "bosses/boss_table.h"
#include "data/story_script.h"
#include "data/tables.h"
#include "world/behaviour_factory.h"

namespace lumenwick::pack {
namespace {

// Follows the size of the game's own text record, so a language added there is demanded here too.
constexpr std::size_t kLanguages = std::tuple_size_v<decltype(LocalTextData::text)>;

// "boss_hydra;3" gives "boss_hydra". Without a semicolon, find returns npos and the whole spec
// comes back.
std::string_view NameIn(std::string_view spec) { return spec.substr(0, spec.find(';')); }

// A failed Expect does not leave the check that called it, so a check must return by itself where
// later lines depend on what failed.
class Checker {
 public:
  Checker(const Plan& plan, Problems& problems) : _plan(plan), _problems(problems) {}

  void Run() {
    EachLine("ani", &Checker::CheckAnimation);
    EachLine("text", &Checker::CheckText);
    EachRow("player", &Checker::CheckHero);
    EachRow("chrskin", &Checker::CheckSkin);
    EachRow("enemy", &Checker::CheckEnemy);
    EachRow("enemy2", &Checker::CheckEnemy);
    EachRow("bullet", &Checker::CheckBullet);
    EachRow("item", &Checker::CheckItem);
    // The tables above are checked row by row under their names; this pass takes every text of the
    // plan by its kind.
    for (const DataSource& source : _plan.texts) {
      // Starts at the file as a whole; the checks narrow it to a line where they can.
      _where = {source.path};
      switch (source.kind) {
        case DataSource::eKind::Table: CheckHeaders(source.headers); break;
        case DataSource::eKind::Script: CheckScript(source.text); break;
        case DataSource::eKind::Story: CheckStory(source.text); break;
        case DataSource::eKind::Help: CheckHelp(source.text); break;
      }
    }
  }

 private:
  template <class... Args>
  void Expect(bool sound, fmt::format_string<Args...> problem, Args&&... args) {
    if (!sound) _problems.Report(_where, fmt::format(problem, std::forward<Args>(args)...));
  }

  void EachLine(std::string_view name, void (Checker::*check)(const DataLine&)) {
    const DataSource* table = FindTable(_plan.texts, name);
    if (!table) return;
    for (const DataLine& line : table->text.body()) {
      _where = LocationOf(line);
      (this->*check)(line);
    }
  }

  void EachRow(std::string_view name, void (Checker::*check)(const Row&)) {
    for (const Row& row : KeyedRows(FindTable(_plan.texts, name)->text)) {
      _where = LocationOf(row.line());
      (this->*check)(row);
    }
  }

  void ExpectSprite(const std::string& name) {
    Expect(_plan.sprites.contains(name), "there is no sprite \"{}\"", name);
  }

  void ExpectLook(const std::string& name) {
    // Enemies, heroes, skins and items may name either an animation or a single sprite.
    Expect(ResourceMgr.Ani(name) || _plan.sprites.contains(name),
           "there is no animation or sprite \"{}\"", name);
  }

  void ExpectFired(const std::string& id) {
    // An empty id means that nothing is fired. Enemies can be fired as well as bullets, so either
    // table will do.
    Expect(id.empty() || BulletTable.Get(id) || EnemyTable.Get(id),
           "there is no bullet or enemy \"{}\"", id);
  }

  void ExpectBehaviour(std::string_view ai, std::string_view atk = {}) {
    const auto behaviour = BehaviourFactory::Create(ai);
    // The factory gets the whole spec, but the message shows only the name before the semicolon.
    if (!behaviour) return Expect(false, "there is no behaviour \"{}\"", NameIn(ai));
    // The cast is unchecked, so every behaviour in the two registered tables has to derive from
    // AIBase if an attack is to be asked of it.
    Expect(atk.empty() || static_cast<const AIBase&>(*behaviour).HasAttack(NameIn(atk)),
           "\"{}\" has no attack pattern \"{}\"", NameIn(ai), NameIn(atk));
  }

  // Returns whether the id is new. Callers stop at a repeat, since a look-up by id would only give
  // them the same record to check again.
  bool ExpectFirst(std::set<std::string>& ids, const std::string& id) {
    const bool first = ids.insert(id).second;
    Expect(first, "the key '{}' is repeated", id);
    return first;
  }

  // A file without its header would lose its first row.
  void CheckHeaders(std::span<const DataLine> headers) {
    for (const DataLine& header : headers) {
      _where = LocationOf(header);
      // The first header is the model for the rest, and passes by being compared with itself.
      Expect(header.text == headers[0].text, "the header must be \"{}\"", headers[0].text);
    }
  }

  void CheckAnimation(const DataLine& line) {
    const Row row = Row::WithoutEmptyCells(line);
    // The size must exceed the index of the first frame, so that there is at least one. The
    // interval is read only once the row is known to be long enough.
    const bool timed = row.size() > SprAniData::kFirstFrame && row.Float(1) > 0;
    Expect(timed, "an animation needs a name, an interval and a frame");
    for (int cell = SprAniData::kFirstFrame; cell < row.size(); ++cell) {
      ExpectSprite(row.Text(cell));
    }
  }

  void CheckText(const DataLine& line) {
    // Splits at every comma, so a comma inside a text shows up as one cell too many. With three
    // languages a sound line has 4 cells, and "id,a,b,c,d" has 5.
    const auto cells = Split(line.text, ",");
    Expect(cells.size() <= 1 + kLanguages, "a text can hold no comma");
    Expect(cells.size() > kLanguages && std::ranges::none_of(cells, &std::string_view::empty),
           "a text needs its id and all {} languages", kLanguages);
  }

  void CheckHero(const Row& row) {
    const ChrTableData& hero = *ChrTable.Get(row.Int(0));
    for (const std::string& name : {hero.left, hero.down, hero.right, hero.up}) ExpectLook(name);
    for (const ChrAttackData& attack : hero.atkdata) {
      // Stricter than ExpectFired: a hero's attack must name a bullet, and an enemy's id will not
      // pass.
      Expect(attack.bullet.empty() || BulletTable.Get(attack.bullet), "there is no bullet \"{}\"",
             attack.bullet);
      if (!attack.ai.empty()) ExpectBehaviour(attack.ai);
    }
    // The default skin's number is worked out from the hero's, so nothing in the hero's own row
    // shows that it is missing.
    const int skin = DefaultSkin(row.Int(0));
    Expect(ChrSkinTable.Get(skin), "there is no skin {}, this hero's default", skin);
  }

  void CheckSkin(const Row& row) {
    const ChrSkinTableData& skin = *ChrSkinTable.Get(row.Int(0));
    for (const std::string& name : {skin._anileft, skin._anidown, skin._aniright, skin._aniup}) {
      ExpectLook(name);
    }
    for (const std::string_view id : skin.BonusTextIds()) {
      Expect(!ResourceMgr.LocalText(id).empty(), "there is no text \"{}\"", id);
    }
  }

  void CheckEnemy(const Row& row) {
    if (!ExpectFirst(_enemies, row.Text(0))) return;
    const EnemyTableData& enemy = *EnemyTable.Get(row.Text(0));
    ExpectLook(enemy.ani);
    ExpectFired(enemy.bullet);
  }

  void CheckBullet(const Row& row) {
    if (!ExpectFirst(_bullets, row.Text(0))) return;
    const BulletTableData& bullet = *BulletTable.Get(row.Text(0));
    // Must be a sprite; unlike an enemy's look, the name of an animation is not enough.
    ExpectSprite(bullet.spr);
    ExpectFired(bullet.bullet);
  }

  void CheckItem(const Row& row) {
    for (const std::string& name : ItemTable.Get(row.Int(0))->spr) ExpectLook(name);
  }

  void CheckScript(const DataText& text) {
    // The script's name is its stage number as text, and leads to the reward row of that number. A
    // name that is not a number counts as 0.
    Expect(RewardTable.Get(Util::Str2Int(text.name, 0)), "there is no reward row {}", text.name);
    std::optional<StageEventData> last;
    for (const DataLine& line : text.body()) {
      const Row row(line);
      // Rows without this flag are passed over entirely, so neither their names nor their place
      // count for the checks after the loop.
      if (!row.Flag(1)) continue;
      _where = LocationOf(line);
      last = StageEventData::Read(row, 0);
      Expect(EnemyTable.Get(last->enemyid), "there is no enemy \"{}\"", last->enemyid);
      ExpectBehaviour(last->ainame, last->atkname);
    }
    // If no row was flagged, _where is still the whole file. Otherwise the next check reports at
    // the last flagged row.
    Expect(last.has_value(), "a stage needs a boss in every mode");
    // NameIn drops the parameters, so the hydra is recognised whatever follows its name.
    Expect(!last || NameIn(last->ainame) != "boss_hydra",
           "the hydra cannot be the last event: if it escapes, the stage never ends");
  }

  void CheckStory(const DataText& text) {
    Expect(text.body().size() == kLanguages, "a story is a header and a line for each language");
    // There is no header to look at, and front() on an empty list is undefined.
    if (text.lines.empty()) return;
    // Comes before the script is read, so that a bad header is reported by the cell at fault.
    CheckStoryHeader(text.lines.front());
    const std::optional<StoryScript> script = StoryScript::Read(text);
    // The loop does not run if the story could not be read.
    for (std::size_t language = 0; script && language < kLanguages; ++language) {
      _where = LocationOf(text.body()[language]);
      Expect(!script->pages[language].empty(), "this language has no page");
    }
  }

  void CheckStoryHeader(const DataLine& line) {
    using enum StoryScript::eField;
    constexpr int kAnchors = StoryScript::kAnchors;
    _where = LocationOf(line);
    const Row row = Row::WithoutEmptyCells(line);
    if (row.size() != kFields) {
      // Returns at once, because the fields below are found by their position and would be misread
      // in a row of another length.
      return Expect(false, "a story's header is x, y, w, h, frame, anchor and charwait");
    }
    // These three need only be numbers, and may be zero or negative, unlike the width and height.
    for (const int field : {kX, kY, kCharWait}) {
      Expect(Util::Parse<float>(row.Text(field)).has_value(), "\"{}\" is not a number",
             row.Text(field));
    }
    Expect(row.Float(kWidth) > 0 && row.Float(kHeight) > 0, "the box needs a width and a height");
    Expect(Util::Parse<int>(row.Text(kFrame)).has_value(), "the frame must be a whole number");
    // The fallback of -1 lies outside the range, so an anchor that cannot be read fails the same
    // test as one that is too large.
    const int anchor = row.Int(kAnchor, -1);
    Expect(anchor >= 0 && anchor < kAnchors, "the anchor must be from 0 to {}", kAnchors - 1);
  }

  void CheckHelp(const DataText& text) {
    // Counts all lines and not just the body, as a help topic has no header.
    Expect(text.lines.size() == kLanguages, "a help topic is a line for each language");
  }

  const Plan& _plan;
  Problems& _problems;
  Location _where;  // of what is being checked
  // Filled from both "enemy" and "enemy2", so an id may not appear in one if the other has it.
  // Bullets have a set of their own, and may share an id with an enemy.
  std::set<std::string> _enemies;
  std::set<std::string> _bullets;
};

}  // namespace

void CrossCheck(const Plan& plan, Problems& problems) {
  // Data that failed to load would leave gaps in the tables, and each gap would bring up further
  // complaints here.
  if (problems.Any()) return;
  // Both tables must be registered before Run, because ExpectBehaviour creates behaviours by name.
  BehaviourFactory::Register(BehaviourTable());
  BehaviourFactory::Register(BossTable());
  Checker(plan, problems).Run();
}

void CheckComplete(const fs::path& content, Problems& problems) {
  for (int stage = 1; stage <= kStageCount; ++stage) {
    // Stages count from 1 and are padded to two digits, so stage 3 is stages/03.csv. Heroes,
    // below, count from 0.
    const fs::path file = content / fmt::format("stages/{:02}.csv", stage);
    if (!fs::exists(file)) problems.Report({file}, "this stage is missing");
  }
  // Heroes are looked for only if nothing at all has been reported, here or earlier.
  if (problems.Any()) return;
  for (int chrid = 0; chrid < kChrCount; ++chrid) {
    if (ChrTable.Get(chrid)) continue;
    problems.Report({content / "tables/player.csv"}, fmt::format("hero {} is missing", chrid));
  }
}

}  // namespace lumenwick::pack
