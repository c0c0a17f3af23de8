// The game passes over an unknown name in silence, so this reads its source for the names that it
// hands to the resources, the sound manager and the spawners, and looks each up in the content.
#include <fnmatch.h>
#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "app/resource_mgr.h"
#include "app/text.h"
#include "behaviours/behaviour_table.h"
#include "bosses/boss_table.h"
#include "data/tables.h"
#include "pack/plan.h"

namespace lumenwick::pack {
namespace {

using Argument = std::pair<std::string, int>;  // a function's name, and a place in its list

// Where a name comes to rest, and what kind of thing it must name there.
const std::map<Argument, std::string> kLookUps{
    {{"Spr", 0}, "sprite"},        {{"SetSpr", 0}, "sprite"},   {{"ThemeSprite", 0}, "sprite"},
    {{"Ani", 0}, "look"},          {{"SetAni", 0}, "look"},     {{"Prefab", 0}, "template"},
    {{"LocalText", 0}, "text"},    {{"Localized", 0}, "text"},  {{"PlayBgm", 0}, "music"},
    {{"PlaySound", 0}, "sound"},   {{"StopSound", 0}, "sound"}, {{"IsSoundPlaying", 0}, "sound"},
    {{"CreateEnemy", 1}, "enemy"}, {{"Spec", 0}, "behaviour"},  {{"BulletStraight", 1}, "bullet"},
};

// Any other function or field passes a name on when it calls it by one of these words.
const std::map<std::string, std::string> kTellingWords{
    {"sprite", "sprite"}, {"icon", "sprite"},     {"ani", "look"},    {"prefabname", "template"},
    {"textid", "text"},   {"sound", "sound"},     {"enemy", "enemy"}, {"bullet", "bullet"},
    {"ai", "behaviour"},  {"soundname", "sound"},
};

struct Token {
  std::string text;
  std::string where;
};

// An open bracket, and what is known of the argument that is being read in it.
struct Scope {
  Argument argument;
  std::string kind;
};

std::vector<Token> Tokens(const fs::path& file) {
  static const std::regex kToken(R"(//.*|/\*.*?\*/|"(\\.|[^"\\])*"|'\\?.'|\w+|[=!]=|\S)");
  std::vector<Token> tokens;
  for (const auto& [where, line] : ReadLines(file)) {
    for (std::sregex_iterator match(line.begin(), line.end(), kToken), end; match != end; ++match) {
      if (match->str().starts_with("//") || match->str().starts_with("/*")) continue;
      tokens.push_back({match->str(), fmt::format("{}:{}", file.string(), where.line)});
    }
  }
  return tokens;
}

// Calls `visit(index, scopes)` for each token but the brackets and commas.
void Walk(const std::vector<Token>& tokens, auto visit) {
  std::vector<Scope> scopes(1);
  for (std::size_t i = 2; i < tokens.size(); ++i) {
    const std::string& text = tokens[i].text;
    if (text == "(" || text == "{" || text == "[") {
      scopes.push_back({{text == "(" ? tokens[i - 1].text : text, 0}});
    } else if (text == ")" || text == "}" || text == "]") {
      if (scopes.size() > 1) scopes.pop_back();
    } else if (text == "," || text == ";") {
      ++scopes.back().argument.second;
      scopes.back().kind.clear();
    } else {
      visit(i, scopes);
    }
  }
}

std::string KindTold(const std::string& word) {
  const std::string* kind = Lookup(kTellingWords, word);
  return kind ? *kind : "";
}

// Of functions that share a name, an argument counts only when all agree on it.
std::map<Argument, std::string> KindsOfArguments(const std::vector<Token>& tokens) {
  std::map<Argument, std::string> kinds;
  Walk(tokens, [&](std::size_t i, const std::vector<Scope>& scopes) {
    const std::string& type = tokens[i - 1].text;
    if ((type != "string_view" && type != "string") || !std::isalpha(tokens[i].text[0])) return;
    if (!std::isupper(scopes.back().argument.first[0])) return;
    const std::string kind = KindTold(tokens[i].text);
    if (std::string& known = kinds.emplace(scopes.back().argument, kind).first->second;
        known != kind) {
      known.clear();
    }
  });
  for (const auto& [argument, kind] : kLookUps) kinds[argument] = kind;
  return kinds;
}

struct Use {
  std::string kind;     // empty for a text that goes nowhere known
  std::string pattern;  // a placeholder, or whatever is added to the name, has become '*'
  std::string where;

  bool Means(const std::string& name) const {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
  }
};

std::vector<Use> Uses(const std::vector<Token>& tokens) {
  static const std::regex kPlaceholder(R"(\{[^}]*\})");
  const auto kinds = KindsOfArguments(tokens);
  std::vector<Use> uses;
  Walk(tokens, [&](std::size_t i, std::vector<Scope>& scopes) {
    const auto& [text, where] = tokens[i];
    if (text == "=" && tokens[i - 2].text == ".") scopes.back().kind = KindTold(tokens[i - 1].text);
    if (text[0] != '"' || text.size() == 2 || tokens[i - 1].text == "==") return;

    const Argument& inner = scopes.back().argument;
    const bool formatted = inner == Argument{"Format", 0} || inner == Argument{"format", 0};
    const Scope& scope = scopes.end()[formatted ? -2 : -1];
    const std::string* passed = Lookup(kinds, scope.argument);
    const std::string kind = passed ? *passed : scope.kind;

    const std::string name(Split(std::string_view(text).substr(1), "\";").front());
    const auto added = [&](std::size_t at) { return tokens[at].text == "+" ? "*" : ""; };
    uses.push_back(
        {kind, added(i - 1) + std::regex_replace(name, kPlaceholder, "*") + added(i + 1), where});
  });
  return uses;
}

std::vector<Token> GameSource() {
  std::vector<Token> tokens;
  for (const fs::path& layer : ListFolder(PROJECT_FOLDER "/src")) {
    if (!fs::is_directory(layer) || layer.stem() == "engine" || layer.stem() == "platform")
      continue;
    for (const auto& entry : fs::recursive_directory_iterator(layer)) {
      if (entry.is_regular_file()) std::ranges::move(Tokens(entry), std::back_inserter(tokens));
    }
  }
  return tokens;
}

// By kind. The templates and the behaviours are the code's own.
std::map<std::string, std::vector<std::string>> KnownNames(const std::vector<Token>& tokens) {
  Problems problems;
  const Plan plan = PlanContent(PROJECT_FOLDER "/content", problems);
  EXPECT_THAT(problems.Lines(), testing::IsEmpty());

  std::map<std::string, std::vector<std::string>> names;
  names["sprite"] = names["look"] = {plan.sprites.begin(), plan.sprites.end()};
  names["music"] = {plan.music.begin(), plan.music.end()};
  names["sound"] = {plan.sounds.begin(), plan.sounds.end()};
  for (const auto& [kind, table] : std::map<std::string, std::string>{
           {"look", "ani"}, {"text", "text"}, {"bullet", "bullet"}}) {
    for (const Row& row : KeyedRows(FindTable(plan.texts, table)->text)) {
      names[kind].push_back(row.Text(0));
    }
  }
  for (const auto& [id, enemy] : EnemyTable.rows()) names["enemy"].push_back(id);
  for (const auto& table : {BehaviourTable(), BossTable()}) {
    for (const Behaviour::Entry& entry : table) names["behaviour"].emplace_back(entry.name);
  }
  Walk(tokens, [&](std::size_t i, const std::vector<Scope>& scopes) {
    if (scopes.back().argument != Argument{"AddPrefab", 0}) return;
    names["template"].push_back(Replace(tokens[i].text, "\"", ""));
  });
  return names;
}

TEST(CodeNames, MatchTheContent) {
  const std::vector<Token> tokens = GameSource();
  const std::vector<Use> uses = Uses(tokens);
  const auto known = KnownNames(tokens);

  for (const auto& [kind, names] : known) {
    EXPECT_GT(std::ranges::count(uses, kind, &Use::kind), 0) << "the search finds no " << kind;
  }
  for (const Use& use : uses) {
    if (use.kind.empty()) continue;
    EXPECT_TRUE(std::ranges::any_of(known.at(use.kind), std::bind_front(&Use::Means, use)))
        << use.where << ": there is no " << use.kind << " \"" << use.pattern << '"';
  }

  // A key that is misspelt where the search cannot follow it leaves its text without a use.
  for (const std::string& id : known.at("text")) {
    const auto mentions = [&](const Use& use) { return use.pattern[0] != '*' && use.Means(id); };
    EXPECT_TRUE(std::ranges::any_of(uses, mentions)) << "nothing shows the text \"" << id << '"';
  }
}

}  // namespace
}  // namespace lumenwick::pack
