#include "platform/failure_box.h"

#include <gtest/gtest.h>

namespace lumenwick {
namespace {

TEST(BreakIntoLines, BreaksAtTheLastSpaceThatFits) {
  struct Case {
    std::string_view sentence;
    std::size_t columns;
    std::string_view lines;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"no assets", 20, "no assets"},
           {"aaa bbb ccc", 7, "aaa bbb\nccc"},
           {"aaa bbb ccc", 6, "aaa\nbbb\nccc"},
           {"aaa  bbb ", 3, "aaa\nbbb"},
           {"ab abcdefghij", 4, "ab\nabcd\nefgh\nij"},
           {"abcdefgh", 4, "abcd\nefgh"},
           // Columns count, not bytes: a character of Korean or Japanese takes two, and a cut
           // never splits one.
           {"가나 다라", 9, "가나 다라"},
           {"가나 다라", 8, "가나\n다라"},
           {"가나다라마", 7, "가나다\n라마"},
           {"日本語のテキスト", 4, "日本\n語の\nテキ\nスト"},
           {"ab\ncd ef", 4, "ab\ncd\nef"},
       }) {
    EXPECT_EQ(BreakIntoLines(c.sentence, c.columns), c.lines) << c.sentence << " in " << c.columns;
  }
}

}  // namespace
}  // namespace lumenwick
