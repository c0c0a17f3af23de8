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

using StoreNoticesTest = CoreFixture;

TEST_F(StoreNoticesTest, WaitForTheStartPageAndAreShownOnce) {
  Notices notices;
  WriteData("text",
            "id,en,ko,ja\nstoredamaged,damaged!,-,-\nstoreunwritable,unwritable!,-,-\n"
            "storeunreadable,unreadable!,-,-\n");
  SystemRoot& app = MakeRoot();
  app._pageroot.Add<Page>("start");
  app.Add<StoreNotices>();
  store.Report(KeyValueStore::eTrouble::Damaged);
  store.Report(KeyValueStore::eTrouble::Unwritable);
  store.Report(KeyValueStore::eTrouble::Unreadable);
  StartUp();

  SystemRoot::GoStartPage();
  Step(30);
  EXPECT_EQ(notices.shown, "");
  Step(60);
  EXPECT_EQ(notices.shown, "damaged!unwritable!unreadable!");
}

}  // namespace
}  // namespace lumenwick
