#include "engine/host/headless_host.h"
#include "engine/render/gl/driver.h"
#include "engine/render/gl/texture_cache.h"
#include "support/engine_test.h"

namespace Engine::Gl {
namespace {

/// The driver's copy of `texture`, as the cache leaves it bound.
Bitmap copyOf(TextureCache& cache, const TexturePtr& texture) {
    cache.Bind(texture);
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    const Framebuffer frame;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(name), 0);
    Bitmap read(texture->Size());
    glReadPixels(0, 0, read.Width(), read.Height(), GL_RGBA, GL_UNSIGNED_BYTE, read.Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return read;
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    return a.Size() == b.Size() && std::ranges::equal(a.Pixels(), b.Pixels(), [](Pixel x, Pixel y) {
               return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
           });
}

class TextureCacheTest : public EngineTest {
protected:
    TextureCacheTest() { Display.Screenshot(); }

    HeadlessHost Display;
    TextureCache Cache;
};

// A clear texture's copy is cleared rather than uploaded whole; it must still hold nothing but what was painted, even
// where the driver hands out memory that an earlier picture filled.
TEST_F(TextureCacheTest, AClearTextureIsCopiedAsPaintedBitByBit) {
    const Vec2i size{256, 128};
    {
        const TexturePtr earlier = MakeTexture(Bitmap(size, Colors::White));
        copyOf(Cache, earlier);
    }
    Cache.Sweep();

    const TexturePtr page = MakeClearTexture(size);
    Bitmap expected(size);
    const Bitmap first(Vec2i(10, 6), Colors::White);
    page->Paste(first, {3, 4});
    expected.Paste(first, {3, 4});
    EXPECT_TRUE(samePixels(copyOf(Cache, page), expected));

    const Bitmap second(Vec2i(20, 9), Colors::White);
    page->Paste(second, {200, 100});
    expected.Paste(second, {200, 100});
    EXPECT_TRUE(samePixels(copyOf(Cache, page), expected));

    Bitmap replacement(size, Colors::White);
    page->Replace(replacement);
    EXPECT_TRUE(samePixels(copyOf(Cache, page), replacement));
}

} // namespace
} // namespace Engine::Gl
