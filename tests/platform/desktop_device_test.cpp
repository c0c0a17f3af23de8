/*
 * Checks, case by case, which folder ChooseDataHome() picks from two environment values and the
 * account's home, and that a relative path is never picked.
 */
#include "platform/desktop_device.h"

#include <gtest/gtest.h>

namespace lumenwick {
namespace {

TEST(ChooseDataHome, NeverFallsBackOnTheFolderTheGameStartedIn) {
  struct Case {
    std::string xdgDataHome;
    std::string home;
    const char* accountHome;
    std::optional<std::filesystem::path> chosen;
  };
  // An absolute XDG_DATA_HOME is taken as it is, and a relative one is passed over. The account's
  // home counts only when HOME is empty: a HOME of "." yields nothing, even beside a usable
  // "/home/bo".
  for (const Case& c : std::initializer_list<Case>{
           {"/data", "/home/ann", "/home/ann", "/data"},
           {"data", "/home/ann", nullptr, "/home/ann/.local/share"},
           {"", "", "/home/bo", "/home/bo/.local/share"},
           {"", "/home/ann", "/home/bo", "/home/ann/.local/share"},
           {"", "", nullptr, std::nullopt},
           {"", "", "", std::nullopt},
           {"", ".", "/home/bo", std::nullopt},
           {"data", "home", nullptr, std::nullopt},
       }) {
    EXPECT_EQ(ChooseDataHome(c.xdgDataHome, c.home, c.accountHome), c.chosen)
        << "XDG_DATA_HOME=" << c.xdgDataHome << " HOME=" << c.home;
  }
}

}  // namespace
}  // namespace lumenwick
