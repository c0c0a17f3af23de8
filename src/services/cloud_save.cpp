// GPGSUtil's operations on the snapshot that holds a copy of all progress.

#include <fmt/chrono.h>

#include "app/resource_mgr.h"
#include "app/screens.h"
#include "app/system_root.h"
#include "app/util.h"
#include "engine/backend/assets.h"
#include "progress/save_data.h"
#include "services/gpgs_util.h"

namespace lumenwick {
namespace {

// Both directions use this one name, so a load opens what a save has committed.
constexpr const char* kSnapshot = "lumenwicksave";

// The common end of saving and loading, for success and failure alike. It turns off the indicator
// that was turned on before the transfer, so a new path through these callbacks must also end
// here.
void Finish(std::string_view textid) {
  Util::ShowMsgDlg(ResourceMgr.LocalText(textid));
  SystemRoot::Connecting(false);
}

// The cover has an atlas page to itself, which is a PNG file already.
std::string CoverPng() {
  // Without the sprite or its file the cover is an empty string, and the save goes ahead.
  const Sprite* cover = ResourceMgr.Spr("cloud_cover");
  return cover ? Engine::assets().Load(cover->texture->asset).value_or("") : "";
}

}  // namespace

void GPGSUtil::SaveToCloud() { OpenSavedGame(kSnapshot, /*bSave=*/true); }

void GPGSUtil::LoadFromCloud() { OpenSavedGame(kSnapshot, /*bSave=*/false); }

// The client opens nothing for a player who is signed out.
void GPGSUtil::OpenSavedGame(const std::string& filename, bool bSave) {
  // The two handlers have the same signature, so the choice is made once, before the request. The
  // callback keeps its own copy of the name, because the answer may come after this call has
  // returned.
  const auto onOpened = bSave ? OnSavedGameOpenedToSave : OnSavedGameOpenedToRead;
  client().OpenSnapshot(filename, [=](bool status) { onOpened(status, filename); });
}

void GPGSUtil::OnSavedGameOpenedToSave(bool status, const std::string& snapshot) {
  // A failed open ends as a failed write does, with a message.
  if (!status) return OnSavedGameWritten(false);
  // Progress is serialized only now, so the copy holds its state at the time the snapshot opened.
  SaveGame(snapshot, SaveData.SerializeCloud());
}

void GPGSUtil::SaveGame(const std::string& snapshot, std::string savedData) {
  GameServices::Snapshot update{
      .bytes = std::move(savedData),
      .description = fmt::format("Saved game at {:%F %T}", fmt::localtime(std::time(nullptr))),
      .coverPng = CoverPng()};
  client().CommitSnapshot(snapshot, std::move(update), OnSavedGameWritten);
}

void GPGSUtil::OnSavedGameWritten(bool status) {
  Finish(status ? "cloudsavesuccess" : "cloudsavefailed");
}

void GPGSUtil::OnSavedGameOpenedToRead(bool status, const std::string& snapshot) {
  // Passes no data on, which the last step reports as a failed load.
  if (!status) return OnSavedGameDataRead(std::nullopt);
  LoadGameData(snapshot);
}

void GPGSUtil::LoadGameData(const std::string& snapshot) {
  client().ReadSnapshot(snapshot, OnSavedGameDataRead);
}

void GPGSUtil::OnSavedGameDataRead(const std::optional<std::string>& data) {
  // The test for data comes first, as there is nothing to parse after a failed open or read. The
  // start page is rebuilt only once the progress has been taken over.
  if (!data || !SaveData.DeserializeCloud(*data)) return Finish("cloudloadfailed");
  Screens::instance->RebuildStartPage();
  Finish("cloudloadsuccess");
}

}  // namespace lumenwick
