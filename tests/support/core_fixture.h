// The application root on a few made-up assets, without any screens.
#pragma once

#include "app/system_root.h"
#include "data/encryptor.h"
#include "support/engine_fixture.h"
#include "support/sample_data.h"
#include "support/scratch_folder.h"

namespace lumenwick {

class CoreFixture : public EngineFixture {
 protected:
  static constexpr int kStartUpFrames = 17;

  CoreFixture() {
    // EngineFixture built `assets` before `folder` existed, so it is pointed at the folder here,
    // ahead of any root.
    assets = Assets(folder.path());
    folder.Write("blank", "");
    folder.Write("sprites.txt",
                 "page blank 64 64 1\n"
                 "sprite wide 0 0 60 20 2 0.5 0.5 0 0 0 0\n"
                 "sprite tall 0 0 20 40 2 0.5 0.5 0 0 0 0\n");
    folder.Write("audio.txt", "music menu blank 2\nsound start blank 1\nsound coin02 blank 1\n");
    // A derived fixture can replace a table by writing the same name again before Boot.
    for (const auto& [name, text] : SampleTables()) WriteData(name, text);
  }

  void WriteData(const std::string& name, std::string_view plain) {
    folder.Write("data/" + name, Encryptor::Encrypt(plain, name));
  }

  // In place of any earlier one. The store stays, as it does over a restart.
  SystemRoot& MakeRoot() {
    if (SystemRoot::instance) SystemRoot::instance->Destroy();
    Engine::scene().DropDiscarded();
    return root.Add<SystemRoot>();
  }

  void StartUp() {
    SystemRoot::instance->Start();
    Step(kStartUpFrames);
  }

  void Boot() {
    MakeRoot();
    StartUp();
  }

  // Hides the Step of EngineFixture but does not override it: Down, Move, Up and Touch still run
  // the base version, which leaves out SystemRoot's own step. To step the root with a touch, push
  // the event to `input` and call this.
  void Step(int frames = 1, float seconds = kFrameTime) {
    for (int i = 0; i < frames; ++i) {
      engine.BeginFrame(seconds, std::exchange(input, {}));
      SystemRoot::instance->Step();
      engine.UpdateNodes();
      engine.ResumeRoutines();
      engine.EndFrame();
    }
  }

  ScratchFolder folder;
};

}  // namespace lumenwick
