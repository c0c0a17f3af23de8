#include "app/store_notices.h"

#include "app/page.h"
#include "app/screens.h"
#include "support/core_fixture.h"

namespace lumenwick {
namespace {

// Each notice is answered at once.
struct Notices final : Screens {
  Routine Notice(std::string_view text, const std::function<void()>& answered) override {
    shown += text;
    answered();
    return {};
  }

  std::string shown;
};

// A page that waits for the player only once it has something to ask, as the loading page does.
struct Asking final : Page {
  using Page::Page;
  bool WaitsForThePlayer() const override { return asks; }

  bool asks = false;
};

using StoreNoticesTest = CoreFixture;

TEST_F(StoreNoticesTest, WaitForAPageThatWaitsForThePlayerAndAreShownOnce) {
  Notices notices;
  WriteData("text",
            "id,en,ko,ja\nstoredamaged,damaged!,-,-\nstoreinuse,in use!,-,-\n"
            "storeunreadable,unreadable!,-,-\n");
  SystemRoot& app = MakeRoot();
  Asking& loading = app._pageroot.Add<Asking>("loading");
  app.Add<StoreNotices>();
  store.Report(KeyValueStore::eTrouble::Damaged);
  store.Report(KeyValueStore::eTrouble::InUse);
  store.Report(KeyValueStore::eTrouble::Unreadable);
  StartUp();

  SystemRoot::GoPage("loading");
  Step(60);
  EXPECT_EQ(notices.shown, "") << "while the page goes on by itself";
  loading.asks = true;
  Step(60);
  EXPECT_EQ(notices.shown, "damaged!in use!unreadable!");
}

}  // namespace
}  // namespace lumenwick
