// The cloud form of the records: one JSON object, enciphered.
#include <nlohmann/json.hpp>

#include "app/format.h"
#include "app/util.h"
#include "data/chr_skin_table.h"
#include "data/encryptor.h"
#include "progress/quest.h"
#include "progress/save_data.h"

namespace lumenwick {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kOwnedSkins = "ownedchrskinlist";

// Every member of the blob in its order, for the writer and the reader alike.
void VisitMembers(auto& blob) {
  for (int chrid = 0; chrid < kChrCount; ++chrid) {
    blob.Record(SaveData.chrlv[chrid]);
    blob.Record(SaveData.chrexp[chrid]);
    blob.Record(SaveData.chrcleared[chrid]);
    blob.Skin(Format("chrskin{0}", chrid), chrid);
    blob.Record(SaveData.latestchrskin[chrid]);
  }
  blob.OwnedSkins();
  for (const int id : kRecordIds) {
    blob.AsText(Format("highscore{0}", id), SaveData.highscore[id]);
    blob.AsText(Format("hightime{0}", id), SaveData.hightime[id]);
  }
  blob.Record(SaveData.unlocked_stage);
  blob.Record(SaveData.latest_loop);
  blob.Record(SaveData.latest_stage);
  blob.Record(SaveData.latest_mode);
  blob.Record(SaveData.latest_chr);
  blob.Constant("credit", 5);
  blob.Record(SaveData.gold);
  blob.Record(SaveData.total_played);
  blob.Record(SaveData.total_cleared);
  blob.Record(SaveData.total_kill);
  blob.Record(SaveData.total_item);
  blob.Record(SaveData.total_xp);
  blob.Record(SaveData.total_gameover);
  blob.Record(SaveData.tutorial1);
  blob.Record(SaveData.tutorial2);
  blob.Record(SaveData.reviewrequest);
  blob.Constant("potionnotice", false);
  blob.Record(SaveData.latest_itemskin);
  for (const QuestItem& quest : Quest.list()) {
    for (int step = 0; step < quest.StepCount(); ++step) {
      blob.Record(Stored<bool>(quest.SaveID(step)));
    }
  }
}

// All but each hero's first.
std::vector<int> ExtraSkins() {
  std::vector<int> ids;
  for (int chrid = 0; chrid < kChrCount; ++chrid) {
    const auto skins = ChrSkinTable.ChrSkinList(chrid);
    for (std::size_t i = 1; i < skins.size(); ++i) ids.push_back(skins[i]->_id);
  }
  return ids;
}

struct Writer {
  void Record(const auto& record) { json[record.key()] = record.Get(); }
  void AsText(const std::string& name, const auto& record) { json[name] = Format("{0}", record); }
  void Constant(const std::string& name, auto value) { json[name] = value; }
  void Skin(const std::string& name, int chrid) { json[name] = SaveData.chrskin(chrid); }

  void OwnedSkins() {
    std::vector<int> ids = ExtraSkins();
    std::erase_if(ids, [](int id) { return !SaveData.ownedchrskin(id); });
    json[kOwnedSkins] = ids;
  }

  Json json = Json::object();
};

// Only notes what the blob would change, so that nothing is stored before all of it is found sound.
class Reader {
 public:
  explicit Reader(const nlohmann::json& json) : _json(json) {}

  template <class T>
  void Record(const Stored<T>& record) {
    const T value = Value<T>(record.key());
    _sound &= Within(record.bounds(), value);
    _changes.emplace_back(record.key(), value);
  }

  template <class T>
  void AsText(const std::string& name, const Stored<T>& record) {
    const nlohmann::json* member = Member(name);
    const std::optional<T> value =
        member && member->is_string() ? Util::Parse<T>(member->get<std::string>()) : std::nullopt;
    _sound &= value && Within(record.bounds(), *value);
    _changes.emplace_back(record.key(), value.value_or(0));
  }

  template <class T>
  void Constant(const std::string& name, T /*value*/) {
    Value<T>(name);
  }

  void Skin(const std::string& name, int /*chrid*/) { Record(Stored<int>(name)); }

  void OwnedSkins() {
    // A list of ids, or the blob is not ours: anything else would clear every bought skin.
    const nlohmann::json* list = Member(kOwnedSkins);
    if (!list || !list->is_array() || !std::all_of(list->begin(), list->end(), IsInt)) {
      _sound = false;
      return;
    }
    list->get_to(_ownedSkins);
    // A real list names each skin once; an id of no skin is left out.
    const std::vector<int> extra = ExtraSkins();
    _sound &= _ownedSkins.size() <= extra.size();
    std::erase_if(_ownedSkins, [&](int id) { return std::ranges::find(extra, id) == extra.end(); });
  }

  bool sound() const { return _sound; }

  void Apply() const {
    for (const auto& [key, value] : _changes) Engine::store().Set(key, value);
    for (const int id : ExtraSkins()) SaveData.SetOwnedChrSkin(id, false);
    for (const int id : _ownedSkins) SaveData.SetOwnedChrSkin(id, true);
  }

 private:
  static bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
  }

  const nlohmann::json* Member(const std::string& name) const {
    const auto found = _json.find(name);
    return found == _json.end() ? nullptr : &*found;
  }

  // An int or a bool. It may be absent, but not of another type.
  template <class T>
  T Value(const std::string& name) {
    const nlohmann::json* member = Member(name);
    if (!member) return {};
    const bool typed = std::is_same_v<T, bool> ? member->is_boolean() : IsInt(*member);
    _sound &= typed;
    return typed ? member->get<T>() : T{};
  }

  const nlohmann::json& _json;
  bool _sound = true;
  std::vector<std::pair<std::string, KeyValueStore::Value>> _changes;
  std::vector<int> _ownedSkins;
};

}  // namespace

std::string Records::SerializeCloud() {
  Writer writer;
  VisitMembers(writer);
  return Encryptor::Encrypt(writer.json.dump());
}

bool Records::DeserializeCloud(std::string_view str) {
  if (str.size() > kLargestCloudBlob) return false;
  // Not ordered_json: that one copies its members as it grows, by a recursion as deep as they nest.
  const auto json = nlohmann::json::parse(Encryptor::Decrypt(str).value_or(""), nullptr,
                                          /*allow_exceptions=*/false);
  if (!json.is_object()) return false;

  Reader reader(json);
  VisitMembers(reader);
  if (!reader.sound()) return false;
  reader.Apply();
  Quest.Reload();
  return true;
}

}  // namespace lumenwick
