// The bridge on real local services, under screens that only take notes.
#pragma once

#include <gmock/gmock.h>

#include "app/screens.h"
#include "engine/log.h"
#include "platform/local_services.h"
#include "services/gpgs_util.h"
#include "support/core_fixture.h"

namespace lumenwick {

class NotingScreens final : public Screens {
 public:
  // What was shown since the last call.
  std::vector<std::string> Take() { return std::exchange(_shown, {}); }

  void ForceOffGPGSUI() override { _shown.emplace_back("sign-in button"); }
  void ShowNotice(std::string_view /*title*/, std::string_view text) override {
    _shown.emplace_back(text);
  }

 private:
  std::vector<std::string> _shown;
};

class ServicesFixture : public CoreFixture {
 protected:
  static constexpr const char* kServicesFile = "shared/services.db";
  static constexpr int kAWhile = 6;  // frames in which every request has been answered

  ServicesFixture() {
    WriteData("text", "id,en,ko,ja\nsigninfailed,signinfailed,-,-\n");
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

  LogListener log{
      [](eLogLevel level, std::string_view line) { EXPECT_NE(level, eLogLevel::Error) << line; }};
  NotingScreens screens;
  LocalServices services{
      {.file = folder / kServicesFile, .player = "ann", .lockstep = true, .patience = {}}};
  GPGSUtil bridge{services};
};

}  // namespace lumenwick
