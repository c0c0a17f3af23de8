/*
 * Captures a frame into `texture`, and later writes it out as a PNG for the share sheet. The
 * capture is a routine spread over several frames, with `textureok` telling the previews when the
 * picture is complete. Sharing works on whatever was captured last, so the two steps can lie far
 * apart.
 */
#include "services/share_image.h"

#include <fmt/chrono.h>

#include <fstream>

#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "app/util.h"
#include "engine/backend/device.h"
#include "engine/backend/renderer.h"
#include "engine/backend/share_sheet.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace lumenwick {
namespace {

// A development run keeps every picture.
std::filesystem::path SharedFile(const Device& device) {
  const std::string stamp =
      device.development ? fmt::format("{:%m%d%H%M%S}", fmt::localtime(std::time(nullptr))) : "";
  // Outside development the name is the same each time, so a new picture replaces the last one.
  return device.dataFolder / fmt::format("sstemp{}.png", stamp);
}

bool Write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushed before the test, because a write that fails in the buffer would otherwise go unseen.
  return (file << bytes).flush().good();
}

}  // namespace

ShareImage::ShareImage(ShareSheet& sheet) {
  _sheet = &sheet;
  texture = {};
  textureok = false;
}

void ShareImage::SaveScreenShot(Node* cg) {
  SystemRoot::instance->StartRoutine(SaveScreenShotProc(cg));
}

Routine ShareImage::SaveScreenShotProc(Node* cg) {
  textureok = false;
  // Hidden by its alpha before the frame is drawn, and shown again once the picture has been
  // taken.
  if (cg) cg->alpha = 0;
  Engine::CaptureThisFrame();
  co_await EndOfFrame();
  texture = Engine::Capture();
  if (cg) cg->alpha = 1;
  co_await NextFrame();
  co_await NextFrame();
  textureok = true;
}

Routine ShareImage::TakeScreenShot(Node* cg) {
  co_await SaveScreenShotProc(cg);
  co_await NextFrame();
  ShareScreenShot("");
}

void ShareImage::ShareScreenShot(std::string_view text) {
  const std::string png = Engine::renderer().EncodePng(texture);
  if (png.empty()) return;

  const std::filesystem::path path = SharedFile(Engine::device());
  Log(eLogLevel::Note, path.string());
  if (!Write(path, png)) return LogWarning("cannot write {}", path.string());
  // A development run ends with the file and opens no sheet.
  if (Engine::device().development) return;

  // With an empty text the message is the link alone.
  _sheet->Open({.message = fmt::format("{}{}", text, Util::gameLink),
                .subject = ResourceMgr.LocalText("sharesubject"),
                .picture = path});
}

}  // namespace lumenwick
