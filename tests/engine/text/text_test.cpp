/*
 * Checks text from fonts to shapes: line breaking and shrinking, the choice of a font for a
 * character, UTF-8 decoding, glyph fields, painted text and solid letter meshes. Most tests load a
 * typeface through typefaceFor, so the program's font list and the fonts it names have to be in
 * place. Line breaks are compared as glyph counts per line, which keeps them free of exact
 * positions.
 */
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/bitmap.h"
#include "engine/runtime/application.h"
#include "engine/text/glyph_field.h"
#include "engine/text/lettering.h"
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Engine {
namespace {

Typeface typefaceFor(const std::string& language) {
    return Typeface::Load(ProgramDirectory() / "data/fonts.json", language);
}

/// How many glyphs each line holds, from the top.
std::vector<int> glyphsPerLine(const TextLayout& layout) {
    // Glyphs of a line share one baseline; with y pointing up, descending order puts the top line
    // first.
    std::map<float, int, std::greater<>> counts;
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        ++counts[glyph.Origin.y];
    }
    std::vector<int> lines;
    for (const auto& [baseline, count] : counts) {
        lines.push_back(count);
    }
    return lines;
}

TEST(TextLayoutTest, WrapsWhereTheScriptAllows) {
    struct Case {
        const char* Language;
        const char* Text;
        float WidthInEms;
        std::vector<int> Lines;
    };
    // Widths are in ems at size 10, and MinScale 1 rules out shrinking, so the text has to wrap.
    // Spaces count no glyph: "one two" gives 6. In the Chinese case two glyphs would fit the first
    // line, but the full stop may not begin a line, so the character before it moves down too: 1,
    // 2, 1. A German word wider than its line is split, 2 and 2.
    const Case cases[] = {
        {"en", "one two", 9, {6}},
        {"en", "one\ntwo", 9, {3, 3}},
        {"en", "on on on on", 5.5f, {4, 4}},
        {"ja", "満タンです。", 5.5f, {3, 3}},
        // A zero-width space keeps a phrase whole, and draws nothing.
        {"ja", "レギュラーを\u200Bお願いします！", 8, {6, 7}},
        {"ja", "満タン\u200Bです", 9, {5}},
        {"zh-Hans", "加满。油", 2.5f, {1, 2, 1}},
        {"ko", "가득 넣어주세요", 5.5f, {2, 5}},
        {"de", "mmmm", 2.2f, {2, 2}},
    };
    for (const Case& test : cases) {
        const Rect box{{0, 0}, {test.WidthInEms * 10, 100}};
        const TextLayout layout = LayOutText(typefaceFor(test.Language), test.Text, {.Size = 10, .MinScale = 1}, box);
        EXPECT_EQ(glyphsPerLine(layout), test.Lines) << test.Text;
    }
}

TEST(TextLayoutTest, ShrinksRatherThanSplittingAWordAndSaysWhenThatFails) {
    const Typeface typeface = typefaceFor("de");
    const TextLayout shrunk = LayOutText(typeface, "Windschutzscheibe", {.Size = 50}, {{0, 0}, {300, 200}});
    EXPECT_EQ(shrunk.LineCount, 1);
    EXPECT_LE(shrunk.Extent.x, 300);
    // The lower bound shows that the word shrinks no further than the box demands.
    EXPECT_GT(shrunk.Extent.x, 280);
    EXPECT_FALSE(shrunk.Overflows);

    EXPECT_TRUE(LayOutText(typeface, "Windschutzscheibe", {.Size = 50}, {{0, 0}, {60, 30}}).Overflows);
    EXPECT_TRUE(LayOutText(typeface, "", {}, {}).Glyphs.empty());
}

TEST(TypefaceTest, EachRegionHasItsOwnIdeographsAndAllShareTheLatinFont) {
    // Faces are told apart by address: four for the shared ideograph, one for the letter A.
    std::set<const FontFace*> ideographs;
    std::set<const FontFace*> latin;
    for (const char* language : {"ja", "ko", "zh-Hans", "zh-TW"}) {
        const Typeface typeface = typefaceFor(language);
        ideographs.insert(typeface.FontFor(U'骨')->Face);
        latin.insert(typeface.FontFor(U'A')->Face);
    }
    EXPECT_EQ(ideographs.size(), 4U);
    EXPECT_EQ(latin.size(), 1U);
}

TEST(TypefaceTest, WarnsOnlyOfCharactersThatNoFontHas) {
    std::vector<std::string> lines;
    const Log::Redirect redirect([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // Only the last character is missing from the fonts; the others are found although the
    // language is English.
    LayOutText(typefaceFor("en"), "Größe Ёж œ 油 기름 ×4 \u0E01", {});
    EXPECT_EQ(lines, std::vector<std::string>{"No font has the character U+0E01"});
}

TEST(TypefaceTest, AMissingFontNamesItsPackage) {
    const std::filesystem::path list = testing::TempDir() + "missing_font.json";
    // The stream is a temporary, closed at the end of this statement, so Load reads the complete
    // list.
    std::ofstream(list) << R"({"fonts": [{"file": "/nowhere/Round.otf", "package": "fonts-round"}]})";
    try {
        Typeface::Load(list, "en");
        FAIL() << "The list was accepted";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "The font /nowhere/Round.otf is missing. Install the package fonts-round.");
    }
    std::filesystem::remove(list);
}

TEST(Utf8Test, ReplacesMalformedSequences) {
    EXPECT_EQ(DecodeUtf8("aé油😀"), U"aé油😀");
    // A stray continuation byte gives one replacement character; the first two bytes of a
    // three-byte sequence together give one as well.
    EXPECT_EQ(DecodeUtf8("\x80z\xE6\xB2"), U"\uFFFDz\uFFFD");
}

TEST(GlyphFieldTest, AnOIsOutsideInsideAndOutsideAgainOnTheWayToItsMiddle) {
    const GlyphField& field = GlyphField::Of(LayOutText(typefaceFor("en"), "O", {}).Glyphs.front());
    // Half the middle row, from the left edge to the centre. Dividing before multiplying keeps the
    // start on a row boundary: with 33 rows it is 16 * Cells.x.
    const auto row = std::span(field.Values).subspan(field.Cells.y / 2 * field.Cells.x, field.Cells.x / 2);
    EXPECT_LT(row.front(), 10);
    EXPECT_GT(std::ranges::max(row), 170);
    EXPECT_LT(row.back(), 60);
}

TEST(LetteringTest, TheMeshCoversWhatThePictureCoversAndFacesOutwards) {
    Typeface typeface = typefaceFor("en");
    typeface.Fonts.front().Fatten = 0;
    Bitmap picture({400, 120});
    PaintText(picture, typeface, "B8g$", {.Size = 100}, {{0, 0}, {400, 120}}, Colors::White);
    float painted = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 400; ++x) {
            // Summed alpha is the painted area in pixels, with edge pixels counted in part.
            painted += picture.At(x, y).ToColor().a;
        }
    }

    const Mesh mesh = LetteringMesh(typeface, "B8g$", {.Size = 100, .Depth = 5});
    float front = 0;
    for (std::size_t index = 0; index < mesh.Indices.size(); index += 3) {
        const auto corner = [&](int offset) { return mesh.Vertices[mesh.Indices[index + offset]]; };
        const Vec3 area =
            glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position) / 2.0f;
        EXPECT_GE(glm::dot(area, corner(0).Normal), -1e-3f);
        // Half the cross product is the triangle's area vector. Front triangles face -z, so
        // subtracting z adds their area; sides parallel to z add nothing.
        front -= area.z;
    }
    EXPECT_GT(painted, 5000);
    EXPECT_NEAR(front, painted, painted * 0.03f);
}

TEST(LetteringTest, EmojiComeInColour) {
    const Bitmap banana = EmojiPicture(typefaceFor("en"), "🍌");
    const Color peel = banana.At(banana.Width() / 2, banana.Height() / 4).ToColor();
    EXPECT_GT(peel.r, peel.b + 0.4f);
    EXPECT_THROW(EmojiPicture(typefaceFor("en"), "a"), Error);
}

} // namespace
} // namespace Engine
