/*
 * Checks how a label turns text into lines, letters and finally quads. The first tests use fonts
 * with fixed widths, so each break can be worked out by counting letters. The later ones bring
 * fonts of solid squares that count how often they are asked, to test the choice of face, the tag
 * colours, the pixel grid and the glyph cache. A layout is read back from the label after its
 * text, box or style has changed.
 */
#include "engine/canvas/label.h"

#include "support/engine_fixture.h"

namespace lumenwick {
namespace {

// At the size of 20, a Latin letter is 10 wide, any other 20, and a line is 25 high.
class LabelTest : public EngineFixture {
 protected:
  LabelTest() { label.style.size = 20; }

  // The lines in a box of that width, with a bar between them.
  std::u32string Wrapped(std::string_view text, float width) {
    // The height is ample, so the width alone decides the breaks.
    label.size = {width, 1000};
    label.SetText(text);
    std::u32string joined;
    for (const TextLayout::Line& line : label.layout().lines()) {
      if (line.first > 0) joined += '|';
      for (auto i = line.first; i < line.end; ++i) joined += label.layout().letters()[i].character;
    }
    return joined;
  }

  Label& label = root.Add<Label>();
};

TEST_F(LabelTest, BreaksLinesAsEachLanguageDoes) {
  // A line may fill its width exactly: one two is 7 * 10 = 70. Spaces at a break vanish, while
  // those after a line break in the text stay. Korean breaks between words and Japanese between
  // letters, but a closing mark, a small letter or a long-vowel sign may not begin a line, nor an
  // opening bracket end one. A hyphen allows a break after it, except before a number. Malformed
  // tags are shown as text, and a cut-off or invalid byte sequence becomes one replacement
  // character.
  const struct {
    std::string_view text;
    float width;
    std::u32string lines;
  } cases[] = {
      {"one two three", 70, U"one two|three"},
      {"one   two", 40, U"one|two"},
      {"a\n\n b\r\nc", 100, U"a|| b|c"},
      {"a power-up", 90, U"a power-|up"},
      {"hp -10", 50, U"hp|-10"},
      {"abcdefgh", 30, U"abc|def|gh"},
      {"ab", 0, U"a|b"},
      {"등불을 되찾아라", 120, U"등불을|되찾아라"},
      {"あいうえお", 60, U"あいう|えお"},
      {"あいう。え", 60, U"あい|う。え"},
      {"あいキャー", 80, U"あい|キャー"},
      {"あい「う」", 60, U"あい|「う」"},
      {"あいBOSSだ", 60, U"あい|BOSSだ"},
      {"<color=#ff0000>one</color> two", 70, U"one two"},
      {"<color=#red>", 1000, U"<color=#red>"},
      {"<color=#12345g>", 1000, U"<color=#12345g>"},
      {"a\xe3\x81z\xff\xe3", 1000, U"a\ufffdz\ufffd\ufffd"},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines) << text;
}

TEST_F(LabelTest, AlignsInNinePlaces) {
  label.size = {100, 125};
  label.SetText("ab");
  const Vec2 centred = label.layout().letters()[0].pen;
  EXPECT_EQ(centred.x, -10);
  for (int place = 0; place < 9; ++place) {
    // The places run row by row from the top left. The text is 20 by 25 in a box of 100 by 125, so
    // a shift to the edge is 80 / 2 = 40 across and 100 / 2 = 50 up or down.
    label.style.align = static_cast<eAlign>(place);
    const Vec2 shift = label.layout().letters()[0].pen - centred;
    EXPECT_NEAR(shift.x, (place % 3 - 1) * 40, 0.001f) << place;
    EXPECT_NEAR(shift.y, (1 - place / 3) * 50, 0.001f) << place;
  }
}

TEST_F(LabelTest, ShrinksToFitButNoFurtherThanItsMinimum) {
  label.size = {80, 25};
  label.SetText("ten letter");
  // At size 20 the ten letters are 100 wide, so they wrap into two lines, 50 high in a box of 25.
  EXPECT_TRUE(label.Overflows());

  label.style.minSize = 12;
  EXPECT_FALSE(label.Overflows());
  // At 16 a letter is 8 wide, and all ten fit into 80 on one line. The preferred height below
  // still belongs to the full size, with its two lines.
  EXPECT_EQ(label.layout().fontSize(), 16);
  EXPECT_EQ(label.PreferredHeight(), 50);

  label.style.wraps = false;
  label.SetText("a great many more letters");
  EXPECT_TRUE(label.Overflows());
  // 25 letters at 12 would need 150, so the text stays at its minimum size and overflows.
  EXPECT_EQ(label.layout().fontSize(), 12);
}

// Solid squares. Only the Korean face has a star, and neither has a heart.
class SquareFonts final : public Fonts {
 public:
  int calls = 0;

  std::optional<GlyphBitmap> Rasterize(eFont font, char32_t character, int pixels, int) override {
    ++calls;
    // No bitmap means that the face lacks the character, which is what sends the label on to
    // another face.
    if (character == U'♥' || (character == U'★' && font != eFont::Korean)) return {};
    return GlyphBitmap{1.0f * pixels, 0,      pixels,
                       pixels,        pixels, std::vector<std::uint8_t>(pixels * pixels, 255)};
  }
};

class GlyphTest : public testing::Test {
 protected:
  GlyphTest() {
    label.size = {601, 101};
    label.style.size = 20;
  }

  Assets assets{""};
  BlindRenderer renderer{{640, 960}};
  SquareFonts fonts;
  SilentAudio audio;
  KeyValueStore store;
  HeadlessDevice device;
  Engine engine{{assets, renderer, fonts, audio, store, device}, {640, 960}, 1};
  Label& label = Engine::scene().root().Add<Label>();
};

TEST_F(GlyphTest, FallsBackGlyphByGlyph) {
  label.SetText("a★");
  // Only the star changes its face; the letter beside it keeps the first one.
  EXPECT_EQ(label.layout().letters()[0].face, eFont::Japanese);
  EXPECT_EQ(label.layout().letters()[1].face, eFont::Korean);
  EXPECT_FALSE(label.LacksGlyph());

  label.SetText("a♥");
  EXPECT_TRUE(label.LacksGlyph());
  // The heart that no face has leaves no quad, but the rest of the text is drawn.
  EXPECT_EQ(engine.Compose().quads().size(), 1);
}

TEST_F(GlyphTest, ATagColoursItsLettersAndFadesWithTheLabel) {
  label.color = kBlue.WithAlpha(0.2f);
  label.SetText("<color=#ff8000>a</color>b");
  const auto& quads = engine.Compose().quads();
  // The tag replaces the colour but not the alpha, which stays the label's: 255 * 0.2 = 51.
  EXPECT_EQ(quads[0][0].rgba, (std::array<std::uint8_t, 4>{255, 128, 0, 51}));
  EXPECT_EQ(quads[1][0].rgba, (std::array<std::uint8_t, 4>{0, 0, 255, 51}));
}

TEST_F(GlyphTest, OneTexelIsOnePixelInAnyWindow) {
  label.SetText("a");
  for (const Vec2 screen : {Vec2{480, 800}, Vec2{1537, 2048}}) {
    renderer.screen = screen;
    // A new frame makes the engine take up the changed screen size. In both windows a glyph must
    // cover as many pixels as it has texels and start on a whole one, or it would look blurred.
    engine.BeginFrame(0, {});
    const Quad quad = engine.Compose().quads().at(0);
    const Vec2 low = Engine::viewport().ToScreen(quad[0].position);
    const Vec2 high = Engine::viewport().ToScreen(quad[2].position);
    EXPECT_NEAR(high.x - low.x, (quad[2].uv.x - quad[0].uv.x) * GlyphCache::kPageSize, 0.01f);
    EXPECT_NEAR(low.x, std::round(low.x), 0.01f);
    EXPECT_NEAR(low.y, std::round(low.y), 0.01f);
  }
}

TEST_F(GlyphTest, KnownGlyphsAreNotMadeAgainAndTheCacheIsBounded) {
  label.SetText("12");
  engine.Compose();
  const int calls = fonts.calls;
  label.SetText("2121");
  label.scale = {1.3f, 1.3f};
  engine.Compose();
  // Neither another order of the same letters nor a scaled label asks the fonts again.
  EXPECT_EQ(fonts.calls, calls);

  // Each of the 150 sizes needs two new glyphs. The cache must give up old ones to stay within its
  // bound, and still draw all four letters every time.
  for (label.style.size = 100; label.style.size < 250; ++label.style.size) {
    ASSERT_EQ(engine.Compose().quads().size(), 4);
    ASSERT_LE(Engine::glyphs().pageCount(), GlyphCache::kPageBudget + 1);
  }
}

}  // namespace
}  // namespace lumenwick
