/*
 * Checks the small helpers for numbers, text and angles. Parsing gives the caller's fallback
 * unless the whole text is a finite number in range, Format ignores the global locale and leaves
 * placeholders it cannot fill as they stand, and angles are in degrees.
 */
#include <gtest/gtest.h>

#include <locale>

#include "app/format.h"
#include "app/util.h"
#include "app/vx_math.h"

namespace lumenwick {
namespace {

TEST(Numbers, AreReadWholeOrNotAtAll) {
  const std::pair<const char*, int> ints[] = {
      {" 12\t", 12}, {"+3", 3}, {"-2147483648", INT32_MIN}, {"", 7},    {"1.5", 7},
      {"+-1", 7},    {"+", 7},  {"2147483648", 7},          {"1 2", 7}, {"0x10", 7}};
  for (const auto& [text, value] : ints) EXPECT_EQ(Util::Str2Int(text, 7), value) << text;

  const std::pair<const char*, float> floats[] = {
      {"0.15", 0.15f}, {" -.5 ", -0.5f}, {"+2.", 2},  {"1E+02", 100}, {"abc", 7},
      {"1,5", 7},      {"nan", 7},       {"-inf", 7}, {"1e39", 7},    {"1e", 7}};
  for (const auto& [text, value] : floats) EXPECT_EQ(Util::Str2Float(text, 7), value) << text;
}

TEST(Format, WritesEachStyleWhateverTheLocale) {
  // Under this locale 1000 would come out as 10.00, so output that follows it fails the checks
  // below.
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\2"; }
  };
  const std::locale before = std::locale::global(std::locale(std::locale(), new CommaDecimals));

  EXPECT_EQ(Format("{0:n0} {1:n0} {2:n0} {3:n0}", 999, 1000, -123456, 0), "999 1,000 -123,456 0");
  EXPECT_EQ(Format("{0:n0}", INT64_MAX), "9,223,372,036,854,775,807");
  EXPECT_EQ(Format("{0:n0}", 1234.6f), "1,235");
  EXPECT_EQ(Format("{0:f2}sec {1:f2}", 12.5f, 3), "12.50sec 3.00");
  EXPECT_EQ(Format("{0:d3} {1:d2} {2:d2}", 5, 102, -4), "005 102 -04");
  EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 0.0f, 123.45678f), "0.1 0 123.4568");
  // Inserted text is not scanned again, so the argument "{0}" comes out as it is.
  EXPECT_EQ(Format("{1}{0}{1} {{0}}", "a", std::string("{0}")), "{0}a{0} {0}");
  EXPECT_EQ(Util::Str2Float("1.5", 0), 1.5f);

  // The global locale is shared by the whole process and would reach later tests.
  std::locale::global(before);
}

TEST(Format, LeavesASenselessPlaceholderStanding) {
  for (const char* text : {"{", "}", "{}", "{0", "{1}", "{-1}", "{x}", "{0:q2}", "{0:f}", "{0:d2}",
                           "{0:f999999999}", "100%s"}) {
    EXPECT_EQ(Format(text, 1.5f), text);
  }
}

TEST(StageLabel, NamesTheLoopFromTheSecondOn) {
  EXPECT_EQ(Util::StageTextFormat(0, 9), "10");
  EXPECT_EQ(Util::StageTextFormat(1, 9), "2-10");
  // The index counts from 0 with ten stages to a loop: 23 / 10 = 2 and 23 % 10 = 3 give loop 3,
  // stage 4.
  EXPECT_EQ(Util::StageTextFormat(23), "3-4");
}

TEST(Angles, RunClockwiseFromUpAndTurnTheShortWay) {
  for (const float angle : {0.0f, 90.0f, -90.0f, 135.0f}) {
    EXPECT_NEAR(VXMath::Angle({5, 5}, Vec2{5, 5} + VXMath::Heading(angle)), angle, 1e-3);
  }
  EXPECT_FLOAT_EQ(VXMath::Angle(1, 0), 90);

  // A turn stays within 180 either way: 170 to -170 is 20 across the seam, and at exactly half a
  // turn the sign of the difference is kept.
  const float turns[][3] = {
      {170, -170, 20}, {-170, 170, -20}, {0, 540, 180}, {0, -180, -180}, {10, -350, 0}};
  for (const auto& [from, to, turn] : turns) EXPECT_EQ(VXMath::DeltaAngle(from, to), turn);
}

}  // namespace
}  // namespace lumenwick
