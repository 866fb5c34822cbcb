/*
 * Checks pictures held in memory: their way through PNG and SVG, and the record a texture keeps of
 * its painted area. Undecodable PNG bytes give an empty result, while a failed save or a bad SVG
 * throws.
 */
#include "engine/base/error.h"
#include "engine/render/texture.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1};

TEST(Bitmap, SurvivesPngAndRefusesOtherBytes) {
    Bitmap picture({3, 2}, Color::Hex(0x19B5B0, 0.5f));
    picture.At(2, 0) = Pixel::From(Red);
    std::vector<std::uint8_t> bytes = picture.EncodePng();
    EXPECT_EQ(Bitmap::DecodePng(bytes), picture);

    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(Bitmap::DecodePng(bytes));
    EXPECT_FALSE(Bitmap::DecodePng({}));
    EXPECT_THROW(picture.SavePng("no-such-folder/picture.png"), Error);
}

TEST(Bitmap, DrawsSvgAtTheAskedSizeAndTheRightWayUp) {
    const Bitmap picture = Bitmap::FromSvg(
        R"(<svg width="2" height="2" viewBox="0 0 2 2"><rect width="2" height="1" fill="#FF0000"/></svg>)", {16, 16});
    ASSERT_EQ(picture.Size(), Vec2i(16, 16));
    // Rows count from the bottom, so y = 13 of 16 lies in the upper half, which the rectangle
    // fills.
    EXPECT_EQ(picture.At(8, 13), Pixel::From(Red));
    EXPECT_EQ(picture.At(8, 2).a, 0);
    EXPECT_THROW(Bitmap::FromSvg("plain words", {16, 16}), Error);
}

TEST(Texture, ReportsOnlyWhatWasPaintedInsideIt) {
    Texture texture(Bitmap({8, 8}));
    // Clears whatever the new texture reports, so that later changes stand alone.
    texture.TakeChanges();

    texture.SetPixel(-1, 3, Red);
    texture.Paste(Bitmap({2, 2}, Red), {20, 0});
    EXPECT_TRUE(texture.TakeChanges().IsEmpty());

    texture.SetPixel(2, 3, Red);
    texture.Paste(Bitmap({4, 4}, Red), {6, 5});
    // The paste would reach (10, 9) and is cut at (8, 8); joined with the pixel at (2, 3) it gives
    // this rectangle, whose upper corner is exclusive.
    EXPECT_EQ(texture.TakeChanges(), (PixelRect{{2, 3}, {8, 8}}));
    EXPECT_EQ(texture.Pixels().At(7, 7), Pixel::From(Red));
    // A row that ran past the right edge at (8, 5) would land here.
    EXPECT_EQ(texture.Pixels().At(0, 6), Pixel{});
}

} // namespace
} // namespace Engine
