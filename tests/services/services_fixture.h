// The bridge on real local services, under screens that only take notes.
#pragma once

#include <gmock/gmock.h>

#include "app/screens.h"
#include "engine/log.h"
#include "platform/local_services.h"
#include "services/gpgs_util.h"
#include "support/core_fixture.h"

namespace lumenwick {

// Answers every question at once with `yes`.
class NotingScreens final : public Screens {
 public:
  bool yes = true;

  // What was shown since the last call.
  std::vector<std::string> Take() { return std::exchange(_shown, {}); }

  void RebuildStartPage() override { _shown.emplace_back("rebuild"); }
  void ForceOffGPGSUI() override { _shown.emplace_back("sign-in button"); }
  void ShowNotice(std::string_view /*title*/, std::string_view text) override {
    _shown.emplace_back(text);
  }

  void Ask(std::string_view text, const std::function<void()>& action) override {
    _shown.emplace_back(text);
    if (yes) action();
  }

  Routine AskAndWait(std::string_view text, const std::function<void(bool)>& result) override {
    EXPECT_FALSE(SystemRoot::instance->_connecting.IsActive());
    _shown.emplace_back(text);
    result(yes);
    return {};
  }

 private:
  std::vector<std::string> _shown;
};

class ServicesFixture : public CoreFixture {
 protected:
  static constexpr const char* kServicesFile = "shared/services.db";
  static constexpr int kAWhile = 6;  // frames in which every request has been answered

  // Each text is its own id.
  ServicesFixture() {
    std::string texts = "id,en,ko,ja\n";
    for (const char* id :
         {"signinfailed", "cloudsignin", "cloudsaveconfirm", "cloudloadcaution", "cloudsavesuccess",
          "cloudsavefailed", "cloudloadsuccess", "cloudloadfailed", "sharesubject"}) {
      texts += fmt::format("{0},{0},{0},{0}\n", id);
    }
    WriteData("text", texts);
    Boot();
    GPGSUtil::Init();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      services.DeliverCompletions();
      CoreFixture::Step();
    }
  }

  void SignIn() {
    GPGSUtil::SignIn();
    Step(kAWhile);
  }

  bool IsConnecting() const { return SystemRoot::instance->_connecting.IsActive(); }

  LogListener log{
      [](eLogLevel level, std::string_view line) { EXPECT_NE(level, eLogLevel::Error) << line; }};
  NotingScreens screens;
  LocalServices services{
      {.file = folder / kServicesFile, .player = "ann", .lockstep = true, .patience = {}}};
  GPGSUtil bridge{services};
};

}  // namespace lumenwick
