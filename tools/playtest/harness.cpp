/*
 * Runs the real game on substitute backends and drives it frame by frame from code. The
 * constructor builds the `Machine` first and then hands its assets, renderer, fonts, audio, store
 * and services to the `Game`. Touches and keys only queue up; `Step` passes the queue to the next
 * frame, and `StartPlay`, `StepUntil` and `Tap` advance the game through it. `Render` and
 * `Screenshot` draw the scene as it stands, without running a frame.
 */
#include "playtest/harness.h"

#include <fstream>

#include "app/system_root.h"
#include "data/encryptor.h"
#include "engine/backend/assets.h"
#include "engine/backend/key_value_store.h"
#include "engine/temporary_folder.h"
#include "main/game.h"
#include "platform/font_files.h"
#include "platform/local_services.h"
#include "platform/sdl_renderer.h"
#include "platform/sqlite_store.h"
#include "playtest/counting_audio.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "ui/status/hp_gauge.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

class PatchedAssets final : public Assets {
 public:
  using Assets::Assets;

  // Keyed by the whole path as the game asks for it; a path with no entry here falls through to
  // the built assets.
  StringMap<std::string> patches;

  std::optional<std::string> Load(std::string_view path) const override {
    const std::string* patch = Lookup(patches, path);
    return patch ? *patch : Assets::Load(path);
  }
};

}  // namespace

// What stands in for the player's machine.
struct Harness::Machine {
  explicit Machine(const Options& options)
      : folder(options.dataFolder.empty() ? scratch.path() : options.dataFolder),
        audio(options.audio),
        services({.file = options.services.empty() ? folder / "services.db" : options.services,
                  .player = options.player,
                  .lockstep = true,
                  .patience = {}}) {
    if (options.pictures) {
      window.emplace(Window::Options{.size = options.screen, .offscreen = true});
      renderer = std::make_unique<SdlRenderer>(*window, assets);
    } else {
      renderer = std::make_unique<BlindRenderer>(options.screen);
    }
    if (options.pictures || options.realFonts) {
      fonts = std::make_unique<FontFiles>(assets);
    } else {
      fonts = std::make_unique<BoxFonts>();
    }
    const auto typeOf = [](std::string_view key) { return SaveData.TypeOf(key); };
    // Without a data folder the progress goes to the plain store, not to SQLite.
    store = options.dataFolder.empty() ? std::make_unique<KeyValueStore>()
                                       : std::make_unique<SqliteStore>(options.dataFolder, typeOf);
  }

  // Members are built in this order, whatever the initialiser list says: `folder` may take its
  // path from `scratch`, and `services` its file from `folder`. Destruction runs backwards, so the
  // scratch folder outlives the store and the services.
  TemporaryFolder scratch;
  std::filesystem::path folder;
  PatchedAssets assets{BUILT_ASSETS};
  std::optional<Window> window;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Fonts> fonts;
  CountingAudio audio;
  std::unique_ptr<KeyValueStore> store;
  LocalServices services;
};

Harness::Harness() : Harness(Options()) {}

Harness::Harness(const Options& options)
    : _log([this](eLogLevel level, std::string_view line) {
        // `errors` is declared before `_log`, so errors logged while the machine and the game are
        // being built are caught too.
        if (level == eLogLevel::Error) errors.emplace_back(line);
      }),
      _timeFrames(options.pictures && options.timeFrames),
      _machine(std::make_unique<Machine>(options)) {
  Machine& machine = *_machine;
  device.language = options.language;
  device.version = "playtest";
  device.development = options.development;
  device.dataFolder = machine.folder;
  const Backends backends{machine.assets, *machine.renderer, *machine.fonts,
                          machine.audio,  *machine.store,    device};
  _game = std::make_unique<Game>(backends, machine.services, shareSheet, options.seed);
}

// Defaulted here because the header only declares `Machine` and `Game`, and a unique_ptr needs the
// whole type to delete it. `_game` is declared last and so goes first, before the backends it was
// given.
Harness::~Harness() = default;

void Harness::SetData(std::string_view path, std::string_view plain) {
  // "data/enemy" is encrypted under "enemy". Without a slash, npos + 1 wraps to 0 and the whole
  // path is the name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  _machine->assets.patches[std::string(path)] = Encryptor::Encrypt(plain, name);
}

void Harness::StartPlay(const PlayChoice& choice) {
  StepUntil([] { return !SystemRoot::IsStartingUp(); });
  SystemRoot::instance->StartRoutine(ObjRoot::InitObjListProc());
  if (choice.emptyStage) {
    // Must come before the page opens and the script is read. The id is padded to three digits: 7
    // gives "data/007".
    SetData(fmt::format("data/{:03}", RecordId(choice.stage, choice.mode)), "");
  }
  SaveData.tutorial1 = true;
  SaveData.tutorial2 = true;
  SaveData.chrlv[choice.chr] = choice.level;
  UserData.bossattack = choice.bossAttack;
  UserData.SetStartVariables(choice.loop, choice.stage, choice.mode, choice.chr);
  UserData.ConsumeXpBonus();
  SystemRoot::GoPageImmediately("game");
  // Read only once the game page is open, as the player hangs off the page's instance.
  const float hpmax = UIPageGame::instance->_playerobj._hpmax;
  UIHPGauge::instance->Init(hpmax);
  UIHPGauge::instance->Set(hpmax);
  Step();
}

void Harness::Step(int frames) {
  // Asked before the frame runs, since the frame itself may finish the start-up.
  for (int i = 0; i < frames; ++i) {
    // As in the window, the start-up steps wait for the loading page's pictures.
    const bool startingUp = SystemRoot::IsStartingUp();
    if (_timeFrames) {
      // Drawn by the game itself, so that a screenshot to share is taken as in the window.
      Renderer& renderer = *_machine->renderer;
      renderer.WaitForPictures(startingUp);
      _watch.Begin();
      _game->Frame(kFrameTime, _input, /*draw=*/true);
      renderer.ReadPixels({0, 0, 1, 1});  // a driver may put the work off until someone looks
      _watch.End();
      renderer.WaitForPictures(false);
    } else {
      _game->Frame(kFrameTime, _input, /*draw=*/false);
    }
    // Cleared before `afterFrame`, so that input queued by the callback survives into the next
    // frame, and each event is delivered once.
    _input.clear();
    ++_frame;
    if (afterFrame) afterFrame();
  }
}

bool Harness::StepUntil(const std::function<bool()>& done, float seconds) {
  // The limit is counted in frames, not by a clock. With 0.5 seconds, 30 frames run and `done` is
  // asked up to 31 times: before each frame and after the last. If it holds at once, no frame
  // runs.
  for (int left = CeilToInt(seconds * kFramesPerSecond); !done(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

void Harness::Touch(InputEvent::eKind kind, Vec2 at, int pointer) {
  // Converted when queued, so the viewport at the time of the call counts, not the one at
  // delivery.
  Send({kind, pointer, Engine::viewport().ToScreen(at)});
}

void Harness::Tap(Vec2 at, int pointer) {
  Down(at, pointer);
  Step();
  Up(at, pointer);
  Step();
}

void Harness::Resize(Vec2 screen) {
  // With `pictures` the renderer is of another type, and the cast throws std::bad_cast.
  dynamic_cast<BlindRenderer&>(*_machine->renderer).screen = screen;
}

void Harness::Render(bool waitForPictures) {
  Renderer& renderer = *_machine->renderer;
  renderer.WaitForPictures(waitForPictures);
  renderer.Render(Compose(), Engine::viewport());
  renderer.WaitForPictures(false);
  renderer.ReadPixels({0, 0, 1, 1});  // a driver may put the work off until someone looks
}

void Harness::Screenshot(const std::filesystem::path& file) {
  Renderer& renderer = *_machine->renderer;
  const Vec2 screen = renderer.ScreenSize();
  renderer.WaitForPictures(true);
  renderer.Render(Compose(), Engine::viewport());
  renderer.WaitForPictures(false);
  const Bitmap pixels = renderer.ReadPixels({0, 0, TruncToInt(screen.x), TruncToInt(screen.y)});
  // A bare file name has no parent, and there is then no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushed within the test, so that a failure to open, write or flush throws here; the stream's
  // destructor would swallow a late one.
  if (!(out << renderer.EncodePng(pixels) << std::flush)) {
    throw FatalError("cannot write {}", file.string());
  }
}

const DrawList& Harness::Compose() {
  // The one list is reused, so the reference returned holds this scene only until the next
  // `Compose`, `Render` or `Screenshot`.
  _drawList.Clear();
  Engine::scene().Draw(_drawList);
  _drawList.Sort();
  return _drawList;
}

int Harness::TimesPlayed(std::string_view clip) const { return _machine->audio.TimesPlayed(clip); }

}  // namespace lumenwick
