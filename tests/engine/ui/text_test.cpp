/*
 * Checks text from its markup to its pixels. Tag parsing and character counting are tested alone;
 * the rest sets a Text on a canvas, then measures it, looks for its ink in a screenshot, or counts
 * uploads and draw calls on a device put in for the test. Many expected sizes are ratios to
 * another measurement, so they hold whatever the font's exact widths.
 */
#include "engine/ui/text.h"

#include "engine/graphics/graphics.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_test.h"
#include "engine/ui/text/utf8.h"

namespace nivalune {
namespace {

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
  // The inner colour closes first, so c is red again, while the size is never closed and still
  // holds.
  const auto text = ParseRichText("<color=\"#ff0000\">a<size=19><color=#00ff0080>b</color><b>c");
  ASSERT_EQ(text.size(), 3u);
  EXPECT_EQ(text[0].size, std::nullopt);
  EXPECT_EQ(text[1].color, Color::Bytes(0, 255, 0, 128));
  EXPECT_EQ(text[2].color, Color::Hex(0xFF0000));
  EXPECT_EQ(text[2].size, 19);
  EXPECT_TRUE(text[2].bold && !text[1].bold);

  for (const char* literal :
       {"a < b > c", "<3", "<color=#12>", "<size=-4>", "<size=>", "<color=\""}) {
    EXPECT_EQ(StripTags(literal), literal);
  }
  // The outer brackets belong to no tag and stay; the closing tag without an opening one goes.
  EXPECT_EQ(StripTags("<<i>é</i>></b>"), "<é>");
}

TEST(Utf8Test, NeverCutsACharacterNorReadsPastTheEnd) {
  // The four characters take 1, 2, 3 and 4 bytes. In the next check a stray byte, z and a cut-off
  // sequence count as one each.
  EXPECT_EQ(FirstCharacters("aé→😀z", 4), "aé→😀");
  EXPECT_EQ(CountCharacters("\x80z\xE2\x86"), 3);
}

class TextTest : public ScreenTest {
 protected:
  Vec2 Measure(std::string words) {
    text.text = std::move(words);
    return text.MeasuredSize();
  }

  // The box round the pixels of one colour, from the middle of the screen.
  static Rect Inked(Pixel color) {
    const Bitmap picture = graphics().Screenshot();
    // Starts inside out, so that the first point found becomes the whole box; if the colour is
    // nowhere, this box comes back as it is.
    Rect box{{1e6, 1e6}, {-1e6, -1e6}};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Vec2 point{x - picture.width / 2.f, picture.height / 2.f - y};
        if (picture.At(x, y) == color) box = box.Joined({point, point});
      }
    }
    return box;
  }

  Text& text = Add<Text>(root, {}, {300, 100});
};

TEST_F(TextTest, WrapsAtSpacesAndCutsOnlyWordsLongerThanALine) {
  const Vec2 word = Measure("marathon");
  text.widget().size.x = word.x * 1.5f;
  // A line holds one and a half words, so there are three lines, and the spaces at the breaks add
  // no width.
  EXPECT_EQ(Measure("marathon marathon  marathon "), (Vec2{word.x, word.y * 3}));
  EXPECT_FLOAT_EQ(Measure("a\n\nb").y, word.y * 3);
  EXPECT_LE(Measure("marathonmarathon").x, word.x * 1.5f);
  EXPECT_EQ(text.LineCount(), 2);

  text.style.lineSpacing = 2;
  // Two lines at double spacing are 1 + 2 = 3 high: the spacing stretches only the step between
  // lines.
  EXPECT_FLOAT_EQ(text.MeasuredHeight(), word.y * 3);
  text.style.wrap = false;
  EXPECT_EQ(text.LineCount(), 1);
  EXPECT_EQ(Measure("<size=60>marathon</size>"), word * 2);
  EXPECT_EQ(Measure(""), Vec2{});
}

TEST_F(TextTest, KernsAndKeepsTheCodeFontFixedWidth) {
  EXPECT_LT(Measure("AV").x, Measure("A").x + Measure("V").x - 0.5f);
  text.style.font = Font::kCode;
  // Six characters each; a joined fi or a kerned AV would make the widths differ.
  EXPECT_FLOAT_EQ(Measure("fil. 1").x, Measure("WAVM00").x);
}

TEST_F(TextTest, ShrinksToFitButNotBelowItsLeastSize) {
  text.style = {.size = 60, .wrap = false, .minSize = 30};
  EXPECT_NEAR(Measure("Rescued Friends").x, 292, 8);
  // The long text stops shrinking at 30, half of 60, so its line is half as high as that of a text
  // which fits.
  EXPECT_FLOAT_EQ(Measure("Rescued Friends, each and every one").y, Measure("a").y / 2);
}

TEST_F(TextTest, DrawsAlignedInsideItsOutlineAndTypesInPlace) {
  constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
  text.text = "<color=#ff0000>H→H</color>";
  text.style = {.size = 60, .align = Align::kRight};
  text.outline.color = Color::Hex(0x0000FF);
  const Rect letters = Inked(kRed), edge = Inked(kBlue);
  EXPECT_NEAR(letters.max.x, 146, 4);
  EXPECT_NEAR(letters.Centre().y, 0, 2);
  EXPECT_NEAR(edge.max.y - letters.max.y, 6.6, 1.5);
  EXPECT_NEAR(letters.min.y - edge.min.y, 10.8, 1.5);

  text.visibleCharacters = 1;
  // Letters are laid out for the whole text, so the first one stands where it will stay, even when
  // aligned right.
  EXPECT_EQ(Inked(kRed).min.x, letters.min.x);
  EXPECT_LT(Inked(kRed).Width(), letters.Width() / 2);
  EXPECT_EQ(text.ShownText(), "H");
}

TEST_F(TextTest, EdgesBlendItsColourIntoWhatLiesBehind) {
  Image& backdrop = Add<Image>(root, {}, {4000, 4000});
  backdrop.solid = true;
  backdrop.color = Color::Hex(0x0000FF);
  Add<Text>(root, {}, {300, 100}).text = "<color=#ff0000>Wave 8, <i>go!</i></color>";
  int blended = 0;
  for (const Pixel& pixel : graphics().Screenshot().pixels) {
    ASSERT_EQ(pixel.g, 0);
    // Red over blue must add up to 255 in each pixel; less would show as a dark fringe round the
    // letters.
    ASSERT_NEAR(pixel.r + pixel.b, 255, 2) << +pixel.r << " red over blue";
    blended += pixel.r > 25 && pixel.r < 230;
  }
  EXPECT_GT(blended, 100);
}

TEST_F(TextTest, ALastingTextSurvivesTheAtlasBeingEmptied) {
  constexpr Pixel kWhitePixel{255, 255, 255, 255};
  root.KeepAcrossScenes();
  text.text = "1,280";
  const Rect before = Inked(kWhitePixel);
  Text& huge = Add<Text>(root, {}, {});
  huge.style.size = 300;
  huge.text = "<i>ABCDEFGHIJKLMNOPQRSTUVWXYZ</i>ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  huge.outline.color = kBlack;
  // Draws the 52 huge letters, to crowd the atlas before their text goes.
  graphics().Screenshot();
  huge.object().Destroy();
  game.stage.AddScene("Next", [](Object&) {});
  game.stage.LoadScene("Next");
  Frames();
  EXPECT_EQ(Inked(kWhitePixel), before);
}

TEST_F(TextTest, TextsShareADrawCallAndPulsingMakesNoNewGlyphs) {
  struct Device : CountingDevice {
    void ReplaceRows(DeviceTexture, int, Bitmap&) override { ++uploads; }
  } device;
  graphics().SetDevice(&device);
  text.text = "Tap!";
  Add<Text>(root, {0, 200}, {}).text = "<i>Another</i>";
  const auto pulse = [&](float phase) {
    for (int i = 0; i < 40; ++i) {
      text.object().scale = Vec2{1, 1} * (1.2f + 0.2f * std::sin(i / 6.f + phase));
      Frames();
    }
  };
  pulse(0);
  const size_t uploads = device.uploads;
  pulse(0.05f);
  EXPECT_EQ(device.uploads, uploads);
  // Two rounds of 40 frames, with two texts in each frame: one call a frame.
  EXPECT_EQ(device.drawCalls, 80u);
  graphics().SetDevice(nullptr);
}

TEST_F(TextTest, AGrowingTextBorrowsNearSizesAndHasItsOwnOnceItStops) {
  struct Device : CountingDevice {
    void ReplaceRows(DeviceTexture, int, Bitmap&) override { ++uploads; }
  } device;
  graphics().SetDevice(&device);
  text.text = "Pop!";
  text.style.size = 40;
  int framesRasterising = 0;
  for (int i = 0; i <= 40; ++i) {
    // The scale runs from 0.25 to 3, so size 40 is drawn at 10 to 120 pixels.
    text.object().scale = Vec2{1, 1} * (0.25f + 2.75f * i / 40);
    const size_t before = device.uploads;
    Frames();
    framesRasterising += device.uploads > before;
  }
  // The first frame in which the scale no longer changes, when the text gets glyphs of its own
  // size.
  Frames();
  // It passes seven raster sizes on its way to 120 pixels.
  EXPECT_LE(framesRasterising, 4);
  const Bitmap grown = graphics().Screenshot();

  text.object().Hide();
  Text& fresh = Add<Text>(root, {}, {300, 100});
  fresh.text = text.text;
  fresh.style = text.style;
  fresh.object().scale = text.object().scale;
  EXPECT_EQ(graphics().Screenshot().pixels, grown.pixels);
  graphics().SetDevice(nullptr);
}

}  // namespace
}  // namespace nivalune
