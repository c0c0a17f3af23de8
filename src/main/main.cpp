// lumenwick: the game in a window on the desktop.

#include <CLI/CLI.hpp>
#include <random>

#include "app/build_settings.h"
#include "app/field.h"
#include "app/system_root.h"
#include "engine/atlas.h"
#include "engine/backend/assets.h"
#include "engine/log.h"
#include "main/game.h"
#include "main/refusal_text.h"
#include "platform/asset_check.h"
#include "platform/data_folder.h"
#include "platform/desktop_device.h"
#include "platform/desktop_share_sheet.h"
#include "platform/failure_box.h"
#include "platform/font_files.h"
#include "platform/frame_pacer.h"
#include "platform/local_services.h"
#include "platform/mixer_audio.h"
#include "platform/png_file.h"
#include "platform/sdl_renderer.h"
#include "platform/sqlite_store.h"
#include "platform/window_input.h"
#include "progress/save_data.h"
#include "ui/frame_watch.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Lumenwick";

struct Options {
  std::string dataFolder;  // by default under the data home
  std::string language = DesktopLanguage();
  std::vector<int> size;     // none, or a width and a height
  std::string servicesFile;  // by default under the data home too
  std::string player = DesktopUserName();
  bool development = false;
};

// False when the command line has been answered already. Without a home, the data folder is left
// empty for the game to refuse.
bool ReadCommandLine(int argc, char** argv, Options& options) {
  const std::optional<fs::path> dataHome = DesktopDataHome();
  if (dataHome) {
    options.dataFolder = *dataHome / "lumenwick/profile";
    options.servicesFile = *dataHome / "lumenwick/services.db";
  }
  CLI::App app("Lumenwick, a storybook bullet-hell shooter.", "lumenwick");
  const auto notEmpty = [](const std::string& text) { return text.empty() ? "is empty" : ""; };
  const auto addName = [&](const char* flag, const char* type, std::string& name,
                           const char* help) {
    app.add_option(flag, name, help)->type_name(type)->check(notEmpty)->capture_default_str();
  };

  addName("--data-dir", "DIR", options.dataFolder, "Where progress is kept");
  app.add_option("--lang", options.language, "The language; by default the locale's")
      ->option_text("en|ko|ja")
      ->check(CLI::IsMember({"en", "ko", "ja"}));
  app.add_option("--size", options.size, "The window's size; by default it fits the display")
      ->option_text("WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(Window::kLeastSide, Window::kGreatestSide));
  addName("--services", "FILE", options.servicesFile,
          "Where boards, achievements and cloud saves are kept");
  addName("--player", "NAME", options.player, "The account to sign in with");
  app.add_flag("--dev", options.development, "A development run, with the test panels");
  app.set_version_flag("--version", fmt::format("lumenwick {}", build::kVersion));

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    app.exit(answered);
    return false;
  }
  if (options.servicesFile.empty() && !options.dataFolder.empty()) {
    // Beside the data folder, as it is under the data home.
    options.servicesFile =
        (fs::absolute(options.dataFolder) / "..").lexically_normal() / "services.db";
  }
  return true;
}

// Beside the program in the build tree, and under the same prefix once installed.
fs::path FindAssets() {
  fs::path beside = ProgramFolder() / "assets";
  fs::path installed = (ProgramFolder() / LUMENWICK_INSTALLED_ASSETS).lexically_normal();
  if (fs::is_directory(beside)) return beside;
  if (fs::is_directory(installed)) return installed;
  throw FatalError("no assets in {} or {}", beside.string(), installed.string());
}

// In the player's language, when the texts can be found.
std::string Tell(const DataFolderRefused& refused, std::string_view language) {
  try {
    return RefusalText(refused, Assets(FindAssets()), language);
  } catch (const FatalError&) {
    return refused.what();
  }
}

Window::Options DescribeWindow(const Options& options) {
  if (options.size.empty()) return {.title = kTitle, .size = kFieldSize, .fitDisplay = true};
  return {.title = kTitle,
          .size = {static_cast<float>(options.size[0]), static_cast<float>(options.size[1])}};
}

// The resident pages take longer to decode than all the rest of the start, so they and the
// loading page's other pictures are begun as soon as the window tells at what size they will be
// shown.
std::unique_ptr<PageDecoder> BeginDecoding(const Assets& assets, const Atlas& atlas,
                                           const Window& window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.handle(), &width, &height);
  const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
  const float pixelsToAUnit = Viewport::Fit(kFieldSize, screen).scale;
  std::vector<const Texture*> pages = atlas.ResidentPages();
  for (const Sprite& sprite : atlas.sprites()) {
    if (sprite.name == "menu_backdrop" || sprite.name == "logo") pages.push_back(sprite.texture);
  }
  auto decoder = std::make_unique<PageDecoder>(assets);
  for (const Texture* page : pages) {
    decoder->DecodeAhead(*page, PageDecoder::CanHalve(*page, pixelsToAUnit));
  }
  return decoder;
}

Bitmap LoadIcon(const Assets& assets, const Atlas& atlas) {
  const auto icon = std::ranges::find(atlas.sprites(), "window_icon", &Sprite::name);
  return icon == atlas.sprites().end() ? Bitmap{} : LoadPixels(assets, *icon);
}

void Play(const Options& options) {
  // Before the window, so that no run is played that could never be saved.
  MakeDataFolder(options.dataFolder);
  DesktopDevice device;
  device.language = options.language;
  device.version = build::kVersion;
  device.dataFolder = options.dataFolder;
  device.development = options.development;

  Assets assets(FindAssets());
  const Atlas atlas(assets);
  Window window(DescribeWindow(options));  // before the store, so that its troubles can be told
  std::unique_ptr<PageDecoder> pages = BeginDecoding(assets, atlas, window);
  CheckAssets(assets);
  FontFiles fonts(assets);
  // Before the store, so that quitting writes the progress before it waits for the services.
  LocalServices services({options.servicesFile, options.player});
  SqliteStore store(device.dataFolder, [](std::string_view key) { return SaveData.TypeOf(key); });
  SdlRenderer renderer(window, std::move(pages));
  window.SetIcon(LoadIcon(assets, atlas));
  const std::unique_ptr<Audio> audio = OpenAudio(assets);
  DesktopShareSheet shareSheet;

  Game game({assets, renderer, fonts, *audio, store, device}, services, shareSheet,
            std::random_device{}());
  WindowInput input(window);
  FrameWatch watch;
  if (options.development) {
    watch.onSlowFrame = [](const FrameWatch::Frame& frame) {
      Log(eLogLevel::Note, fmt::format("slow frame {:.0f} ms on {}", frame.ms, frame.screen));
    };
  }
  for (FramePacer pacer; !input.closeRequested() && !device.quitRequested();) {
    // Nothing is on screen during the start-up steps, so they need not keep time, and the loading
    // page comes up whole.
    const bool startingUp = SystemRoot::IsStartingUp();
    const float seconds = startingUp ? 0 : pacer.Wait();
    renderer.WaitForPictures(startingUp);
    watch.Begin();
    game.Frame(seconds, input.Poll(), /*draw=*/true);
    watch.End();
  }
  services.BeginQuitting();
}

}  // namespace
}  // namespace lumenwick

int main(int argc, char** argv) {
  lumenwick::Options options;
  try {
    if (lumenwick::ReadCommandLine(argc, argv, options)) lumenwick::Play(options);
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& mistyped) {
    // Only a terminal can type one, and the answer belongs there.
    std::fprintf(stderr, "lumenwick: %s\n", mistyped.what());
    return EXIT_FAILURE;
  } catch (const lumenwick::DataFolderRefused& refused) {
    std::fprintf(stderr, "lumenwick: %s\n", refused.what());
    lumenwick::ShowFailureBox(lumenwick::kTitle,
                              lumenwick::Tell(refused, options.language).c_str());
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumenwick: %s\n", error.what());
    lumenwick::ShowFailureBox(lumenwick::kTitle, error.what());
    return EXIT_FAILURE;
  }
}
