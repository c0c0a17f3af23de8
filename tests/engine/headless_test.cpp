#include "engine/backend/headless.h"

#include <gmock/gmock.h>

namespace lumenwick {
namespace {

TEST(HeadlessShareSheet, AnyNumberOfPostsTakesTheRoomOfAFew) {
  constexpr int kPosts = 10000;  // a long monkey run shares a few times a minute
  HeadlessShareSheet sheet;
  for (int post = 0; post < kPosts; ++post) sheet.Open({.message = std::to_string(post)});
  EXPECT_EQ(sheet.opened, kPosts);
  ASSERT_EQ(sheet.posts.size(), HeadlessShareSheet::kKept);
  EXPECT_EQ(sheet.posts.front().message, std::to_string(kPosts - HeadlessShareSheet::kKept));
  EXPECT_EQ(sheet.posts.back().message, std::to_string(kPosts - 1));
}

}  // namespace
}  // namespace lumenwick
