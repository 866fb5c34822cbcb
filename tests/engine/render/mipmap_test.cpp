/*
 * Compares the engine's own halving of pictures with the smaller levels that a software GL driver
 * generates, pixel for pixel. `noise` makes the input, `driverLevels` uploads it and reads the
 * driver's levels back, and the test halves the same picture step by step beside them. The GL
 * calls need the context that the fixture's first screenshot sets to work.
 */
#include "engine/host/headless_host.h"
#include "engine/render/gl/driver.h"
#include "engine/render/gl/texture_cache.h"
#include "support/engine_test.h"

#include <bit>
#include <random>

namespace Engine::Gl {
namespace {

// The seed fixes the picture, so a failing size fails again with the same pixels. Alpha is random
// too.
Bitmap noise(Vec2i size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    Bitmap picture(size);
    for (Pixel& pixel : picture.Pixels()) {
        pixel = {static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
                 static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random))};
    }
    return picture;
}

/// Every smaller level, as the driver makes them from `picture`.
std::vector<Bitmap> driverLevels(const Bitmap& picture) {
    const Vec2i size = picture.Size();
    // Counts the levels down to a single pixel: a longer side of 40 has six, 40, 20, 10, 5, 2 and
    // 1.
    const int levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    // The upload below goes to the texture bound to GL_TEXTURE_2D, so it relies on `MakeImage`
    // leaving the new image bound.
    const Image image = MakeImage(GL_RGBA8, size, levels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const Framebuffer frame;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    std::vector<Bitmap> smaller;
    for (int level = 1; level < levels; ++level) {
        // A short side stops at 1 while the long one goes on: 64x8 becomes 4x1 at level 4, where
        // shifting alone would give a height of 0.
        Bitmap read(glm::max(size >> level, 1));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Name(), level);
        glReadPixels(0, 0, read.Size().x, read.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, read.Pixels().data());
        smaller.push_back(std::move(read));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return smaller;
}

class MipmapTest : public EngineTest {
protected:
    /// A first picture puts the driver to work.
    MipmapTest() { Display.Screenshot(); }

    HeadlessHost Display;
};

// With a software driver a picture's smaller levels are made on the processor; they must be those the driver would
// have made, or pictures shown small would change.
TEST_F(MipmapTest, HalvingMakesTheLevelsTheSoftwareDriverWouldMake) {
    if (!IsSoftwareDriver()) {
        GTEST_SKIP() << "Other drivers make their own levels";
    }
    for (const Vec2i& size :
         {Vec2i(16, 16), Vec2i(64, 8), Vec2i(40, 32), Vec2i(20, 12), Vec2i(1, 8), Vec2i(6, 6), Vec2i(12, 12),
          Vec2i(8, 1), Vec2i(10, 10), Vec2i(640, 512), Vec2i(128, 128), Vec2i(24, 40), Vec2i(14, 8)}) {
        Bitmap level = noise(size, static_cast<unsigned>(size.x * 100 + size.y));
        const std::vector<Bitmap> expected = driverLevels(level);
        for (std::size_t index = 0; index < expected.size(); ++index) {
            // Each level is made from the one before, as a chain, so a difference in one level can
            // carry into those after it.
            level = HalfSize(level);
            ASSERT_EQ(level.Size(), expected[index].Size());
            EXPECT_TRUE(std::ranges::equal(
                level.Pixels(), expected[index].Pixels(),
                [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }))
                << "level " << index + 1 << " of " << size.x << "x" << size.y;
        }
    }
}

} // namespace
} // namespace Engine::Gl
