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

constexpr const char* kSnapshot = "lumenwicksave";

void Finish(std::string_view textid) {
  Util::ShowMsgDlg(ResourceMgr.LocalText(textid));
  SystemRoot::Connecting(false);
}

// The cover has an atlas page to itself, which is a PNG file already.
std::string CoverPng() {
  const Sprite* cover = ResourceMgr.Spr("cloud_cover");
  return cover ? Engine::assets().Load(cover->texture->asset).value_or("") : "";
}

void OnSavedGameWritten(bool written) { Finish(written ? "cloudsavesuccess" : "cloudsavefailed"); }

void OnSavedGameOpenedToSave(bool opened) {
  if (!opened) return OnSavedGameWritten(false);
  GameServices::Snapshot snapshot{
      .bytes = SaveData.SerializeCloud(),
      .description = fmt::format("Saved game at {:%F %T}", fmt::localtime(std::time(nullptr))),
      .coverPng = CoverPng()};
  GPGSUtil::client().CommitSnapshot(kSnapshot, std::move(snapshot), OnSavedGameWritten);
}

void OnSavedGameDataRead(const std::optional<std::string>& data) {
  if (!data || !SaveData.DeserializeCloud(*data)) return Finish("cloudloadfailed");
  Screens::instance->RebuildStartPage();
  Finish("cloudloadsuccess");
}

void OnSavedGameOpenedToRead(bool opened) {
  if (!opened) return OnSavedGameDataRead(std::nullopt);
  GPGSUtil::client().ReadSnapshot(kSnapshot, OnSavedGameDataRead);
}

}  // namespace

void GPGSUtil::SaveToCloud() { client().OpenSnapshot(kSnapshot, OnSavedGameOpenedToSave); }

void GPGSUtil::LoadFromCloud() { client().OpenSnapshot(kSnapshot, OnSavedGameOpenedToRead); }

}  // namespace lumenwick
