/*
 * Paints dabs straight onto a canvas's picture by texture coordinates and examines the texels,
 * without drawing a frame. One test measures how far a hard dab reaches; the other wipes across
 * clear and coloured texels and checks that only alpha goes down. `CanvasOf` gives the canvas its
 * own copy of the picture, so the test can compare with the one it passed in.
 */
#include "engine/mesh/mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paint_canvas.h"
#include "engine/scene/builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr Vec2i Texels{64, 64};

struct PaintCanvasTest : EngineTest {
    /// A canvas on a picture of `fill`.
    Ref<PaintCanvas> CanvasOf(const Bitmap& fill) {
        const MaterialPtr material = Materials::Make({.Picture = MakeTexture(Bitmap(fill)), .Lit = false});
        // An empty mesh will do, because `PaintAtUv` is told the place on the picture and need not
        // find it on a surface.
        return Builder(SceneObject::Create("Canvas"))
            .Shows(std::make_shared<const Mesh>(), material)
            .Add<PaintCanvas>();
    }
};

TEST_F(PaintCanvasTest, ADabCoversEveryTexelWellWithinItsRadiusAndNoneBeyondIt) {
    // Centres off the grid and at the picture's edges, and a dab of a texel and a half. A hard dab fades out over its
    // last texel.
    for (const auto& [uv, radius] : {std::pair{Vec2(0.5f, 0.5f), 0.2f},
                                     {Vec2(0.31f, 0.77f), 0.13f},
                                     {Vec2(0.02f, 0.97f), 0.3f},
                                     {Vec2(0.6f, 0.4f), 0.025f}}) {
        const Ref<PaintCanvas> canvas = CanvasOf(Bitmap(Texels));
        canvas->PaintAtUv({.Tint = Colors::White, .Radius = radius, .Softness = 0}, uv);
        const Bitmap& painted = canvas->Picture()->Pixels();
        const Vec2 center = uv * Vec2(Texels);
        // The radius is a share of the picture's width: 0.2 of 64 texels is 12.8.
        const float texels = radius * static_cast<float>(Texels.x);
        for (int y = 0; y < Texels.y; ++y) {
            for (int x = 0; x < Texels.x; ++x) {
                // Measured from the texel's middle, half a texel in from its corner.
                const float distance = glm::distance(Vec2(x, y) + 0.5f, center);
                const std::uint8_t alpha = painted.At(x, y).a;
                // For a radius of 12.8, texels nearer than 11.8 must be full and those from 12.8
                // on empty. The ring between is where the dab fades, and is left unchecked.
                if (distance < texels - 1) {
                    EXPECT_EQ(alpha, 255) << "texel " << x << ", " << y << " of a dab at " << uv.x << ", " << uv.y;
                } else if (distance >= texels) {
                    EXPECT_EQ(alpha, 0) << "texel " << x << ", " << y << " of a dab at " << uv.x << ", " << uv.y;
                }
            }
        }
    }
}

TEST_F(PaintCanvasTest, WipingOverClearTexelsKeepsThemAsTheyAre) {
    // Wiped texels keep their colour under no alpha, and so do those beside them.
    Bitmap picture(Texels, Color{0.2f, 0.4f, 0.6f, 0});
    for (int x = 0; x < Texels.x; ++x) {
        picture.At(x, 36) = Pixel::From({0.9f, 0.1f, 0.3f, 0.8f});
    }
    const Ref<PaintCanvas> canvas = CanvasOf(picture);
    // A brush without a tint wipes. This one reaches 16 texels from (32, 32), so it crosses the
    // coloured row at 36 in the middle but leaves its ends.
    canvas->PaintAtUv({.Radius = 0.25f, .Softness = 0.5f}, {0.5f, 0.5f});
    const Bitmap& wiped = canvas->Picture()->Pixels();
    for (int y = 0; y < Texels.y; ++y) {
        for (int x = 0; x < Texels.x; ++x) {
            const Pixel was = picture.At(x, y);
            const Pixel now = wiped.At(x, y);
            // Filtering mixes neighbouring texels, so a colour lost under zero alpha could show as
            // a fringe around the wipe.
            EXPECT_EQ((Vec3i{now.r, now.g, now.b}), (Vec3i{was.r, was.g, was.b})) << x << ", " << y;
            EXPECT_LE(now.a, was.a);
        }
    }
    EXPECT_EQ(wiped.At(32, 36).a, 0) << "the middle of the wipe";
    EXPECT_EQ(wiped.At(2, 36).a, picture.At(2, 36).a) << "beyond its reach";
}

} // namespace
} // namespace Engine
