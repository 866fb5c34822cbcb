/*
 * Draws small scenes without a visible window and checks pixels, and in many tests the draw calls
 * and triangles spent on them. `SeenAt` and `SeenOnScreen` draw a new picture before reading a
 * colour, while `ShownAt` reads the last one; the difference matters where frames are counted.
 * `Settle` lets unmoving things pass into the still picture and `DrawnAfresh` draws without it, so
 * comparing the two shows whether reuse changes a pixel. The tests of scene changes alternate
 * `RunFrames` with `Draw`, because new content is readied over several drawn frames.
 */
#include "engine/host/headless_host.h"
#include "engine/mesh/kit.h"
#include "engine/render/batching/shadow_region.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/draw_source.h"
#include "engine/render/line.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paint_canvas.h"
#include "engine/render/polyline.h"
#include "engine/render/sky.h"
#include "engine/runtime/screen.h"
#include "engine/scene/builder.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Background = Colors::Black;

// Compares red, green and blue, each to within 0.04, about ten steps of 255. Alpha is left out.
MATCHER_P(Looks, color, "") {
    constexpr float Tolerance = 0.04f;
    const Color gap = arg - color;
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < Tolerance;
}

MeshPtr meshOf(Shape shape) {
    Model model;
    model.Add(std::move(shape)).Painted(Colors::White).Matt().Shaded(0);
    return Share(model.Build());
}

// `Paint` must be set before the next picture is drawn, since calling an empty std::function
// throws. What it captures by reference must outlive the last drawing.
struct Overlay : DrawSource {
    std::function<void(DrawQueue&)> Paint;

    void Draw(DrawQueue& queue) override { Paint(queue); }
};

/// A camera ten metres before the plane z = 0, of which it sees x from -2.3 to 2.3.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::SetWindowSize({90, 160});
        // Without fog, and with haze in the background's black, a colour comes out as it was set
        // and an empty place reads as `Background`.
        Service<Atmosphere>() = {.IsFogOn = false, .Haze = Background};
        Eye = Root.Child("Camera").At({0, 0, -10}).Add<Camera>({._focusDistance = 10});
    }

    Builder AddCard(Vec3 position, float size, MaterialPtr material) const {
        return Root.Child("Card").At(position).Scaled(size).Shows(Card, std::move(material));
    }

    Color SeenAt(Vec3 point) { return SeenOnScreen(Eye->WorldToScreen(point)); }

    /// The camera ten metres above the middle of a ground `size` metres wide, looking down; returns the sun, which
    /// shines from 45 degrees up.
    Builder LookDownOnSunlitGround(float size) const {
        // Looking straight down, the picture's top points to +z. With the sun at 45 degrees a
        // shadow falls as far towards +z as its caster is high: a block at y = 2, z = -1 darkens
        // the ground at z = 1. The shadow tests take their points from this rule.
        Builder(Eye->Object()).At({0, 10, 0}).Turned({90, 0, 0});
        Root.Child("Ground").Turned({90, 0, 0}).Scaled(size).Shows(Card).CastsNoShadow();
        return Root.Child("Sun").With<DirectionalLight>({._elevation = 45});
    }

    /// In the picture drawn last, without drawing another.
    Color ShownAt(Vec3 point) {
        const Bitmap picture = Display.Picture();
        const Vec2i pixel = Screen::ToWindow(Eye->WorldToScreen(point));
        // Window rows count from the top and bitmap rows from the bottom, so row 0 of a window 160
        // high is row 159 of the picture.
        return picture.At(pixel.x, picture.Height() - 1 - pixel.y).ToColor();
    }

    Color SeenOnScreen(Vec2 point) {
        const Bitmap window = Display.Screenshot();
        const Vec2i pixel = Screen::ToWindow(point);
        return window.At(pixel.x, window.Height() - 1 - pixel.y).ToColor();
    }

    /// Frames enough for what stands still to be taken into the still picture.
    void Settle() {
        constexpr int Frames = 40;
        for (int frame = 0; frame < Frames; ++frame) {
            Display.Draw();
        }
    }

    /// The picture as drawn afresh, from the camera ten metres above the ground: the first frame under a camera that
    /// has just moved back copies nothing of what stood still.
    Bitmap DrawnAfresh() {
        const Builder eye(Eye->Object());
        eye.At({0, 11, 0});
        Display.Draw();
        // The camera ends at (0, 10, 0), so the result can be compared only with a picture taken
        // from there, as `LookDownOnSunlitGround` leaves it.
        eye.At({0, 10, 0});
        return Display.Screenshot();
    }

    /// A new scene or a cut is readied in two frames, each behind the blue picture before: the first uploads its
    /// vertices and draws nothing, the second draws its shadow map.
    void ExpectTwoFramesReadiedBehindBlue() {
        // Draws at once, so the caller must have run the frame that belongs to this picture. The
        // colours are read with `ShownAt`, because `SeenAt` would draw once more and use up a step
        // of the readying.
        EXPECT_EQ(Display.Draw().Triangles, 0) << "its vertices uploaded, and nothing drawn";
        EXPECT_THAT(ShownAt({0, 0, 0}), Looks(Blue));
        RunFrames();
        EXPECT_GT(Display.Draw().Triangles, 0) << "the box drawn into the shadow map";
        EXPECT_THAT(ShownAt({0, 0, 0}), Looks(Blue));
    }

    HeadlessHost Display;

    /// The edge filter finishes the picture with one triangle over it; multisampling with a copy.
    int FinishingPasses() { return Display.AntiAliasingMethod() == AntiAliasing::EdgeFilter ? 1 : 0; }
    Builder Root = SceneObject::Create("Root");
    Ref<Camera> Eye;
    MeshPtr Card = meshOf(Quad({1, 1}));
};

TEST_F(RendererTest, DrawsThingsWhereTheCameraSaysTheyAreInAnyWindow) {
    const Vec3 corner{1.5f, 3, 0};
    AddCard(corner, 0.6f, Materials::Unlit(Red));
    for (const Vec2i& window : {Vec2i(90, 160), Vec2i(90, 210), Vec2i(300, 160), Vec2i(90, 300)}) {
        Screen::SetWindowSize(window);
        EXPECT_THAT(SeenAt(corner), Looks(Red));
        // The mirrored points catch a picture that is flipped sideways or upside down, which a
        // card in the middle would not show.
        EXPECT_THAT(SeenAt(corner * Vec3(-1, 1, 1)), Looks(Background));
        EXPECT_THAT(SeenAt(corner * Vec3(1, -1, 1)), Looks(Background));
    }
    // The last window, 90 by 300, is narrower for its height than the picture gets, and the rest
    // is filled with bars.
    EXPECT_EQ(Display.Screenshot().At(0, 0), Pixel::From(Renderer::BarColor));
}

TEST_F(RendererTest, FollowsEveryChangeToAMeshItHasAlreadyDrawn) {
    const Builder card = AddCard({0, 0, 0}, 1, Materials::Unlit(Red));
    const Ref<MeshRenderer> renderer = card->Get<MeshRenderer>();
    const Vec3 moved{1.5f, 0, 0};
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Red));

    card.At(moved);
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Background));
    renderer->Overrides().SetColor("_Color", Green);
    EXPECT_THAT(SeenAt(moved), Looks(Green));
    renderer->OwnMaterial().SetFloat("_Brightness", 0.5f);
    EXPECT_THAT(SeenAt(moved), Looks(Green * 0.5f));
    renderer->OwnMaterial().SetColor("_EmissionColor", Colors::White);
    // The emission colour has no effect until its keyword is switched on below.
    EXPECT_THAT(SeenAt(moved), Looks(Green * 0.5f));
    renderer->OwnMaterial().SetKeyword("_EMISSION", true);
    // White emission raises green but leaves red and blue at zero, so it takes on the surface's
    // own colour.
    EXPECT_THAT(SeenAt(moved), Looks(Green));

    // A negative scale reverses the winding of the triangles. Unless the renderer allows for that,
    // the card would count as facing away and vanish.
    card.Scaled({-1, 1, 1});
    EXPECT_THAT(SeenAt(moved), Looks(Green)) << "mirrored, it still faces the camera";
    card.Turned({0, 180, 0});
    EXPECT_THAT(SeenAt(moved), Looks(Background));
    renderer->SetMesh(meshOf(Sphere(2)));
    // The sphere has a radius of 2 around x = 1.5 and so reaches across the middle, where the card
    // had left nothing.
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Green));
    card->SetActive(false);
    EXPECT_THAT(SeenAt(moved), Looks(Background));
}

TEST_F(RendererTest, DrawsEveryMeshOfASceneThatFillsThePoolInSeveralBatchesWithItsOwnVertices) {
    constexpr int Columns = 9;
    constexpr int Rows = 16;
    constexpr float Spacing = 0.5f;
    const MeshPtr ball = meshOf(Sphere(0.2f));
    // Layers behind the front one make the pool's batches larger than one of its meshes and not a multiple of it.
    constexpr int Layers = 4;
    // The 576 balls need more than 131072 vertices together, at least 228 each. That is twice the
    // 65536 that a 16-bit index can tell apart, so a simpler ball could leave the test without its
    // several batches.
    ASSERT_GT(std::size_t{Columns * Rows * Layers} * ball->Vertices.size(), std::size_t{2} << 16);
    // No two places in the front layer share a colour, so a ball drawn with another's vertices or
    // tint stands out.
    const auto colorOf = [](int column, int row) {
        return Color(static_cast<float>(column) / (Columns - 1), static_cast<float>(row) / (Rows - 1), 0.5f);
    };
    const auto placeOf = [](int column, int row) {
        return Vec3((column - (Columns - 1) / 2.0f) * Spacing, (row - (Rows - 1) / 2.0f) * Spacing, 0);
    };
    for (int layer = 0; layer < Layers; ++layer) {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                // The layers behind are red, so a ball missing in front shows as a wrong colour
                // and not as a gap.
                Root.Child("Ball")
                    .At(placeOf(column, row) + Vec3(0, 0, layer))
                    .Shows(ball, Materials::Unlit(layer == 0 ? colorOf(column, row) : Red));
            }
        }
    }
    const Bitmap window = Display.Screenshot();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vec2i pixel = Screen::ToWindow(Eye->WorldToScreen(placeOf(column, row)));
            EXPECT_THAT(window.At(pixel.x, window.Height() - 1 - pixel.y).ToColor(), Looks(colorOf(column, row)))
                << "the ball in column " << column << ", row " << row;
        }
    }
}

TEST_F(RendererTest, UnderAStillCameraPicksTheFacingTrianglesAgainOnceAMeshOrItsPlaceInThePoolChanges) {
    const Builder green = AddCard({-1.5f, 0, 0}, 1, Materials::Unlit(Green));
    const Builder red = AddCard({1.5f, 0, 0}, 1, Materials::Unlit(Red));
    EXPECT_THAT(SeenAt({1.5f, 0, 0}), Looks(Red));

    // Large enough to make the vertex pool start over, and so store the red card elsewhere in it.
    green->SetActive(false);
    Model ball;
    ball.Add(Sphere(0.5f)).Repeated(400, {0, 0, 0.01f});
    Root.Child("Balls").At({0, -3, 5}).Shows(Share(ball.Build()), Materials::Unlit(Blue));
    // The camera has not moved, so a choice of triangles kept from the last picture would still
    // point to where the red card used to be stored.
    EXPECT_THAT(SeenAt({1.5f, 0, 0}), Looks(Red));
    EXPECT_THAT(SeenAt({-1.5f, 0, 0}), Looks(Background));

    red->Get<MeshRenderer>()->SetMesh(meshOf(Box({2, 2, 0.1f})));
    // This point is on the new box, which reaches y = 1, but beyond the old card, which ended at
    // 0.5. It shows only if the triangles were picked again.
    EXPECT_THAT(SeenAt({1.5f, 0.8f, -0.05f}), Looks(Red));
}

TEST_F(RendererTest, DrawsThousandsOfMeshesInOneCallAndSkipsThoseOutOfView) {
    constexpr int Count = 3000;
    AddCard({0, 2, 0}, 1, Materials::Unlit(Red)).CastsNoShadow();
    Display.Draw();
    for (int index = 1; index < Count; ++index) {
        // None of these casts a shadow, which keeps the shadow map's draws out of the counts
        // below.
        AddCard({0, 0, static_cast<float>(index) / Count}, 1, Materials::Unlit(Green)).CastsNoShadow();
    }
    // Large enough to make the vertex pool start over.
    Model ball;
    ball.Add(Sphere(0.5f)).Repeated(400, {0, 0, 0.01f});
    const Builder balls = Root.Child("Balls").At({0, -2, 0}).Shows(Share(ball.Build()), Materials::Unlit());
    balls.CastsNoShadow();
    EXPECT_THAT(SeenAt({0, 2, 0}), Looks(Red));

    balls.At({50, 0, 0});
    const RenderStats stats = Display.Draw();
    EXPECT_EQ(stats.DrawCalls, 1 + FinishingPasses());
    // The red card and 2999 green ones have two triangles each, 6000 in all. The ball at x = 50
    // adds nothing.
    EXPECT_EQ(stats.Triangles, 2 * Count + FinishingPasses());
}

TEST_F(RendererTest, ShadowsFollowTheirCastersAndTheSunAndCostNothingAtRest) {
    const Builder sun = LookDownOnSunlitGround(30);
    const MeshPtr block = meshOf(Box({1, 0.1f, 1}));
    const Builder mover = Root.Child("Mover").At({-1, 2, -1}).Shows(block);
    Root.Child("Neighbour").At({-0.3f, 2, -1}).Shows(block);
    const float lit = SeenAt({1.5f, 0, 3}).r;
    // Asking draws a whole picture. The margin of 0.1 keeps small differences in shading from
    // counting as shadow.
    const auto isShaded = [&](float x, float z) { return SeenAt({x, 0, z}).r < lit - 0.1f; };

    EXPECT_TRUE(isShaded(-1.2f, 1));
    // Nothing has moved since the last picture, so the one call is the scene and the shadow map
    // costs none.
    EXPECT_EQ(Display.Draw().DrawCalls, 1 + FinishingPasses());

    mover.At({1.5f, 2, -1});
    EXPECT_FALSE(isShaded(-1.2f, 1));
    EXPECT_TRUE(isShaded(1.5f, 1));
    // The mover had shaded x from -1.5 to -0.5 and the neighbour shades -0.8 to 0.2. Taking the
    // mover's shadow away must leave the neighbour's whole, also in the strip they shared.
    EXPECT_TRUE(isShaded(-0.65f, 1)) << "where the two shadows overlapped";
    mover->SetActive(false);
    EXPECT_FALSE(isShaded(1.5f, 1));

    sun.Turned({-70, 90, 0});
    EXPECT_FALSE(isShaded(-0.3f, 1));
    // The neighbour at x = -0.3 now casts along +x, and its height of 2 metres takes the shadow to
    // 1.7.
    EXPECT_TRUE(isShaded(1.7f, -1));
}

TEST_F(RendererTest, ShadowsOutOfViewAreMendedOnlyOnceTheyComeIntoView) {
    LookDownOnSunlitGround(40);
    const Builder eye(Eye->Object());
    const Builder mover = Root.Child("Mover").At({-1.5f, 2, -1}).Shows(meshOf(Box({1, 0.1f, 1})));
    const float lit = SeenAt({1.5f, 0, 3}).r;
    const auto isShaded = [&](float x, float z) { return SeenAt({x, 0, z}).r < lit - 0.1f; };
    EXPECT_TRUE(isShaded(-1.6f, 1));

    // From x = 2 the ground is seen from about -0.3 on, so the shadow around -1.5 is out of the
    // picture.
    eye.At({2, 10, 0});
    Display.Draw();
    mover.At({-1.5f, 2, -3});
    EXPECT_EQ(Display.Draw().DrawCalls, 1 + FinishingPasses()) << "it moved where no one sees its shadow";

    eye.At({0, 10, 0});
    // Coming back has to mend both places: the old shadow is wiped at z = 1 and the new one drawn
    // at z = -1.
    EXPECT_FALSE(isShaded(-1.6f, 1)) << "where it was";
    EXPECT_TRUE(isShaded(-1.6f, -1)) << "where it is";
}

TEST_F(RendererTest, MovingShadowsAreDrawnOverAKeptMapOfTheStillOnesAndLeaveItAsDrawingAllWould) {
    const Builder sun = LookDownOnSunlitGround(30);
    const MeshPtr block = meshOf(Box({1, 0.1f, 1}));
    const Builder mover = Root.Child("Mover").At({-1, 2, -1}).Shows(block);
    Root.Child("Neighbour").At({-0.3f, 2, -1}).Shows(block);
    const Builder shelter = Root.Child("Shelter").At({1.5f, 2, 1.2f}).Shows(block);
    shelter->SetActive(false);
    const float lit = SeenAt({-1.6f, 0, 3}).r;
    const auto isShaded = [&](float x, float z) { return SeenAt({x, 0, z}).r < lit - 0.1f; };

    // The first move takes the mover out of the map of still shadows. The cost is measured on the
    // second, when that map can be kept.
    mover.At({-1, 2, 0});
    Display.Draw();
    mover.At({-0.3f, 2, -0.5f});
    // One call draws the mover into the shadow map and one draws the scene; the neighbour's shadow
    // comes from the kept map.
    EXPECT_EQ(Display.Draw().DrawCalls, 2 + FinishingPasses()) << "only the mover's shadow is drawn again";
    mover.At({1.5f, 2, -1});
    EXPECT_TRUE(isShaded(-0.3f, 1)) << "where the mover's shadow lay over the neighbour's";
    EXPECT_FALSE(isShaded(-1.2f, 1));
    EXPECT_TRUE(isShaded(1.5f, 1));

    shelter->SetActive(true);
    EXPECT_TRUE(isShaded(1.5f, 3.2f)) << "what appears joins the still ones";
    // Long enough at rest for the mover to count as still again, so the next move has to take it
    // out of the kept map a second time.
    for (int frame = 0; frame < 40; ++frame) {
        Display.Draw();
    }
    mover.At({-1.5f, 2, -3});
    EXPECT_FALSE(isShaded(1.5f, 1)) << "a caster that settled leaves again once it moves";
    EXPECT_TRUE(isShaded(-1.6f, -1));

    const Bitmap mended = Display.Screenshot();
    // Turning the sun away and back makes the shadow map start over with the same light, which
    // gives a picture to hold the mended one against.
    sun.Turned({-70, 90, 0});
    Display.Draw();
    sun.Turned({0, 0, 0});
    EXPECT_TRUE(Display.Screenshot() == mended) << "as the whole map drawn afresh";
}

TEST_F(RendererTest, WhatStandsStillIsCopiedFromAPictureOfItsOwnThatFollowsEveryChangeAsDrawingItAllWould) {
    const Builder sun = LookDownOnSunlitGround(30);
    const MeshPtr block = meshOf(Box({1, 0.1f, 1}));
    // Out of view, high up: only its shadow is seen, four metres on.
    const Builder mover = Root.Child("Mover").At({-1, 4, -5.5f}).Shows(block);
    const Builder still = Root.Child("Still").At({1.5f, 2, 1.5f}).Shows(block);
    const float lit = SeenAt({-1.6f, 0, 3}).r;
    const auto isShaded = [&](float x, float z) { return SeenAt({x, 0, z}).r < lit - 0.1f; };

    // The count before anything is copied, against which the settled picture is measured.
    const int allTriangles = Display.Draw().Triangles;
    EXPECT_TRUE(isShaded(-1.2f, -1.5f));
    Settle();
    EXPECT_LT(Display.Draw().Triangles, allTriangles) << "the ground and the still block are copied";
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh());

    Settle();
    mover.At({1, 4, -5.5f});
    // The mover is 4 metres up, so from z = -5.5 its shadow falls at -1.5, on ground that by now
    // comes from the still picture.
    EXPECT_TRUE(isShaded(0.8f, -1.5f)) << "a moving shadow shows on the copied ground";
    EXPECT_FALSE(isShaded(-1.2f, -1.5f)) << "and leaves no trace where it was";
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh());

    Settle();
    still.At({1.5f, 2, -3});
    // The block stood at z = 1.5, two metres up, so its shadow lay around z = 3.5. Both the block
    // and this shadow had been copied.
    EXPECT_FALSE(isShaded(1.3f, 3.5f)) << "what was copied moves";
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh());
    Settle();
    still->Get<MeshRenderer>()->Overrides().SetColor("_Color", Red);
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh()) << "it changes colour";
    Settle();
    sun.Turned({-70, 90, 0});
    // Taken right after the turn, before anything can settle under the new sun. The settled
    // picture must match it exactly, which rules out light left over from the old direction.
    const Bitmap turned = Display.Screenshot();
    Settle();
    EXPECT_TRUE(Display.Screenshot() == turned) << "under a sun that has turned";
    still->SetActive(false);
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh()) << "it goes";
}

TEST_F(RendererTest, TheStillPictureFollowsAChangeToWhatItHoldsAndToTheLight) {
    LookDownOnSunlitGround(30);
    const MeshPtr block = meshOf(Box({1, 0.5f, 1}));
    const Builder recoloured = Root.Child("Recoloured").At({-1.5f, 1, -2}).Shows(block);
    const Builder retextured = Root.Child("Retextured").At({1.5f, 1, -2}).Shows(block);
    const Builder removed = Root.Child("Removed").At({0, 1, 2}).Shows(block);

    // Settling comes before every change, so that the thing changed is held in the still picture
    // by then. Without it the mesh might still be drawn directly, and a stale copy would go
    // unnoticed.
    Settle();
    recoloured->Get<MeshRenderer>()->Overrides().SetColor("_Color", Red);
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh()) << "a tint";
    Settle();
    retextured->Get<MeshRenderer>()->SetMaterial(Materials::Make({.Picture = MakeTexture(Bitmap({4, 4}, Green))}));
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh()) << "a material that no longer joins";
    Settle();
    removed->SetActive(false);
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh()) << "a mesh that goes";
    Settle();
    // No object changes here, yet the whole still picture is out of date, because the light is
    // part of the colours it holds.
    Service<Atmosphere>().Light.Sun *= 0.5f;
    EXPECT_TRUE(Display.Screenshot() == DrawnAfresh()) << "the light";
}

TEST_F(RendererTest, WhatComesToRestIsAddedToTheStillPictureButNothingDrawnAfterWhatIsSeeThrough) {
    LookDownOnSunlitGround(30);
    // A later queue draws after the veil, and so covers it.
    AddCard({0, 2, 0}, 1.5f, Materials::Transparent(Blue.WithAlpha(0.5f))).Turned({90, 0, 0});
    // The red card lies below the veil but draws after it. Copied into the still picture, it would
    // end up under the veil and change colour.
    AddCard({0, 1, 0}, 1, Materials::Make({.Tint = Red, .Queue = 1})).Turned({90, 0, 0});
    Settle();
    // These arrive after the rest has settled and lie in a row from x = -1.5 to 1.5, so they join
    // a still picture that already exists.
    for (int index = 0; index < 6; ++index) {
        AddCard({-1.5f + 0.6f * static_cast<float>(index), 0.5f, -3}, 0.4f, Materials::Lit(Green)).Turned({90, 0, 0});
    }
    std::vector<Bitmap> frames;
    // The frames span the time in which the cards go from being drawn to being copied. Each is
    // compared, so a flicker in a single frame fails the test.
    for (int frame = 0; frame < 40; ++frame) {
        frames.push_back(Display.Screenshot());
    }
    const Bitmap drawnAfresh = DrawnAfresh();
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        EXPECT_TRUE(frames[frame] == drawnAfresh) << "frame " << frame;
    }
}

TEST_F(RendererTest, ShowsAPlainerMeshWhereOneIsSmallInThePicture) {
    // Two-sided, so that every triangle is drawn from wherever it is seen.
    const auto shows = [](Color color) { return Materials::Make({.Tint = color, .Lit = false, .TwoSided = true}); };
    const MeshPtr ball = meshOf(Sphere(1));
    const FarVersion far{.Detail = {.Share = 0.25f, .Error = 0.05f}, .Below = 0.15f};
    const Builder near = Root.Child("Near").Shows(ball, shows(Red)).CastsNoShadow().ShowsFar(far);
    // Without the finishing triangle the count is the balls' alone, as they cast no shadow.
    const auto drawnTriangles = [&] { return Display.Draw().Triangles - FinishingPasses(); };
    Display.Draw();
    EXPECT_EQ(drawnTriangles(), ball->TriangleCount());

    // The ball's bounding sphere spans 0.3 of the picture's height ten metres away, and 0.075 at forty.
    near.At({0, 0, 30});
    const std::size_t plain = drawnTriangles();
    // The far version aims at a quarter of the triangles; the limit of two fifths leaves room for
    // a simplifier that stops early to keep within its error.
    EXPECT_LT(plain, ball->TriangleCount() * 2 / 5);
    EXPECT_GT(plain, 0);
    EXPECT_THAT(SeenAt({0, 0, 30}), Looks(Red));

    const Builder copy = Root.Child("Copy").At({3, 0, 30}).Shows(ball, shows(Green)).CastsNoShadow().ShowsFar(far);
    EXPECT_EQ(drawnTriangles(), 2 * plain) << "both show the one far version";
    copy->Get<MeshRenderer>()->SetMesh(meshOf(Box({2, 2, 2})));
    // A box has 12 triangles, two to a side, and its far version keeps them. Had the copy held on
    // to the ball's far version, the count would not have changed.
    EXPECT_EQ(drawnTriangles(), plain + 12) << "another mesh, another far version";
    near.At({0, 0, 0});
    EXPECT_EQ(drawnTriangles(), ball->TriangleCount() + 12);
}

TEST_F(RendererTest, ACasterSmallInTheShadowMapCastsTheSameShadowFromAPlainerCopy) {
    LookDownOnSunlitGround(30);
    const MeshPtr ball = meshOf(Sphere(0.25f));
    // Shown in full wherever it is; only its shadow may come from a copy.
    FarVersion far{.Detail = {.Share = 0.5f, .Error = 0.004f}, .Below = 0.001f};
    const Builder mover = Root.Child("Mover").At({1, 2, -1}).Shows(ball).ShowsFar(far);
    const float lit = SeenAt({-1.5f, 0, 3}).r;
    const auto isShaded = [&](float x, float z) { return SeenAt({x, 0, z}).r < lit - 0.1f; };
    const auto shadowAfterMoving = [&](bool castsPlainer) {
        far.CastsPlainer = castsPlainer;
        mover->Get<MeshRenderer>()->SetFarVersion(far);
        // The mover goes back to the same start for each measurement and is drawn there, so that
        // the second move is counted under equal conditions.
        mover.At({-1, 2, -1});
        Display.Draw();
        mover.At({-1, 2, -0.5f});
        const int triangles = Display.Draw().Triangles;
        // The sun stands 45 degrees high behind the ball, which is two metres up.
        EXPECT_TRUE(isShaded(-1, 1.5f)) << castsPlainer;
        EXPECT_FALSE(isShaded(-1.4f, 1.5f)) << castsPlainer;
        EXPECT_FALSE(isShaded(-1, 1)) << castsPlainer << ": it left where it was";
        return triangles;
    };
    const int full = shadowAfterMoving(false);
    const int plainer = shadowAfterMoving(true);
    EXPECT_LT(plainer, full);
    // A copy with half the triangles saves about half a ball in the shadow map. Had the shown ball
    // become plainer too, the saving would be about twice that and break this limit.
    EXPECT_GT(plainer, full - static_cast<int>(ball->TriangleCount()) / 2) << "the ball is shown as it is";
}

TEST_F(RendererTest, WhatAFrameFetchesFarOrPlainerForTheFirstTimeIsListedBeforeItDrawsAndHeldAfter) {
    LookDownOnSunlitGround(30);
    const MeshPtr ball = meshOf(Sphere(0.25f));
    const FarVersion far{.Detail = {.Share = 0.5f, .Error = 0.004f}, .Below = 0.2f, .CastsPlainer = true};
    std::vector<Ref<MeshRenderer>> balls;
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        balls.push_back(Root.Child("Ball").At({x, 2, -1}).Shows(ball).ShowsFar(far)->Get<MeshRenderer>());
    }
    const auto listed = [&] {
        const CameraShot shot = Camera::CurrentShot();
        const Vec3 towardsSun = DirectionalLight::TowardsSun(shot.View.Rotation);
        // The size of a shadow texel decides how plain a caster may be, so it is worked out here
        // from the current camera, focus distance and sun.
        const float texel = ShadowRegion::Fit(shot.View, shot.FocusDistance, towardsSun, {}).TexelSize();
        std::vector<VersionToMake> versions;
        for (const Ref<MeshRenderer>& renderer : balls) {
            renderer->ListVersionsToMake(versions, shot.View, texel);
        }
        return versions;
    };
    const std::vector<VersionToMake> before = listed();
    // Three balls ask for two versions each, six in all. They share one mesh, but the list is not
    // merged, so whoever works through it meets the same request more than once.
    ASSERT_EQ(before.size(), 2 * balls.size()) << "a far version and a caster for each";
    EXPECT_EQ(std::ranges::count_if(before, [](const VersionToMake& version) { return version.Far.has_value(); }),
              std::ssize(balls));
    Display.Draw();
    EXPECT_TRUE(listed().empty()) << "each renderer fetched what was listed for it, and holds it";
}

struct FurnisherFields {
    Color Paint;
};

/// Paints its object's card on its first frame, as a scene's controller furnishes its scene.
class Furnisher : public Authored<FurnisherFields> {
    void OnFirstFrame() override { Object()->Get<MeshRenderer>()->Overrides().SetColor("_Color", Paint); }
};

TEST_F(RendererTest, AJustLoadedSceneFirstShowsOnceItsFirstFrameHasSetItUp) {
    Root->KeepAcrossScenes(); // with the camera
    // Made outside `Root`, so it goes when the new scene loads, and blue can then come only from
    // the picture before.
    Builder(SceneObject::Create("Before")).Shows(Card, Materials::Unlit(Blue));
    // `Scene::Load` is given the name without the "Scenes/" under which the template is
    // registered.
    RegisterTemplate("Scenes/Furnished", [this](Builder root) {
        root.Child("Card").Shows(Card, Materials::Unlit(Red)).Add<Furnisher>({Green});
    });
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Blue));

    Scene::Load("Furnished");
    RunFrames();
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Blue)) << "the picture before stays, not the scene as authored";
    for (const char* const step : {"its vertices", "its shadows"}) {
        RunFrames();
        EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Blue)) << "and while the scene as set up is readied: " << step;
    }
    RunFrames();
    // Green and never red: the furnishing on the first frame came before the scene was first
    // shown.
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Green));
}

TEST_F(RendererTest, AJustSetUpSceneIsReadiedForDrawingBeforeItsFirstPicture) {
    Root->KeepAcrossScenes();
    Builder(SceneObject::Create("Before")).Shows(Card, Materials::Unlit(Blue));
    RegisterTemplate("Scenes/Sunlit", [this](Builder root) {
        // Runs while the scene is being loaded and also moves the camera that was kept, so the new
        // scene comes with a new view.
        LookDownOnSunlitGround(8);
        root.Child("Box").At({0, 0.5f, 0}).Shows(meshOf(Box({1, 1, 1})));
    });
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Blue));
    Scene::Load("Sunlit");
    RunFrames(2);
    ExpectTwoFramesReadiedBehindBlue();

    RunFrames();
    const RenderStats first = Display.Draw();
    // Shadows were drawn in the readying frames. If that work had been left over, the first count
    // would be the higher one.
    EXPECT_EQ(first.Triangles, Display.Draw().Triangles) << "the first picture draws no more than the ones after";
    EXPECT_THAT(SeenAt({0, 0, 0}), testing::Not(Looks(Blue)));
}

/// A blue card before the camera, drawn, and then a sunlit box seen from above in place of it.
class CutTest : public RendererTest {
protected:
    void CutToTheBox() {
        const Builder card = AddCard({0, 0, 0}, 1, Materials::Unlit(Blue));
        RunFrames();
        // This drawing makes the blue picture that later frames are held behind. What follows
        // swaps the contents within the same scene, without a load.
        Display.Draw();
        card->SetActive(false);
        LookDownOnSunlitGround(8);
        Root.Child("Box").At({0, 0.5f, 0}).Shows(meshOf(Box({1, 1, 1})));
    }
};

TEST_F(CutTest, ACutToWhatIsMostlyNewToTheRendererIsReadiedBehindThePictureBefore) {
    CutToTheBox();
    RunFrames();
    ExpectTwoFramesReadiedBehindBlue();
    RunFrames();
    Display.Draw();
    EXPECT_THAT(ShownAt({0, 0, 0}), testing::Not(Looks(Blue)));
}

TEST_F(CutTest, AJumpOfTheCameraIsReadiedBehindThePictureBeforeAndAFlightIsNot) {
    AddCard({0, 0, 0}, 1, Materials::Unlit(Blue));
    AddCard({10, 0, 0}, 1, Materials::Unlit(Red));
    RunFrames();
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Blue));
    const Builder eye(Eye->Object());
    // The steps go out to 1.4 and back to 0. The blue card stays in view throughout, so a held
    // picture and a fresh one both have blue to show, but only the fresh one has it at the right
    // point.
    for (const float x : {0.7f, 1.4f, 0.7f, 0.0f}) {
        eye.At({x, 0, -10});
        RunFrames();
        Display.Draw();
        EXPECT_THAT(ShownAt({0, 0, 0}), Looks(Blue)) << "a step of 0.7 metres shows at once, from " << x;
    }
    // A jump of 10 metres, where the flight moved 0.7 at a time.
    eye.At({10, 0, -10});
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        Display.Draw();
        // The point is projected by the new camera, whose middle is x = 10, onto a picture still
        // taken from x = 0. So blue here means the old picture is being held.
        EXPECT_THAT(ShownAt({10, 0, 0}), Looks(Blue)) << "the view before, in the middle, in frame " << frame;
    }
    RunFrames();
    Display.Draw();
    EXPECT_THAT(ShownAt({10, 0, 0}), Looks(Red));
}

TEST_F(CutTest, APictureAfterFramesThatWereNotDrawnShowsAtOnce) {
    CutToTheBox();
    // Two frames pass without a drawing, so there is no run of drawn frames to hold a picture
    // through, and the first one asked for shows the box.
    RunFrames(2);
    EXPECT_THAT(SeenAt({0, 0, 0}), testing::Not(Looks(Blue))) << "as a picture taken after undrawn play";
}

TEST_F(CutTest, WhatIsMadeAnewInEveryFrameStillShowsEveryThirdFrame) {
    CutToTheBox();
    // A new mesh in each frame means the readying never runs out of work. Holding for two frames
    // at most still leaves one shown in three, so nine frames give at least three.
    int shown = 0;
    ObjectRef made;
    for (int frame = 0; frame < 9; ++frame) {
        const Color paint = frame % 2 == 0 ? Red : Green;
        if (made) {
            made->SetActive(false);
        }
        made = Root.Child("Made").At({0, 1, 0}).Shows(meshOf(Sphere(1)), Materials::Unlit(paint));
        RunFrames();
        Display.Draw();
        shown += testing::Matches(Looks(paint))(ShownAt({0, 0, 0})) ? 1 : 0;
    }
    EXPECT_GE(shown, 3) << "the picture is held for two frames at most";
}

TEST_F(RendererTest, ReadiesItsShadersOverTheFirstFramesWithoutChangingAPixel) {
    // Lit, textured, see-through and overlay drawing come together here, so that several shaders
    // are in use while the others are being readied.
    Root.Child("Sun").With<DirectionalLight>({._elevation = 45});
    AddCard({0, 0, 1}, 4, Materials::Lit(Green));
    AddCard({-1, 0, 0}, 1, Materials::Make({.Picture = MakeTexture(Bitmap({4, 4}, Red)), .TwoSided = true}));
    AddCard({1, 0, 0}, 1, Materials::Transparent(Blue.WithAlpha(0.5f)));
    Root.Child("Awning").At({0, 1, -1}).Shows(meshOf(Box({2, 0.1f, 1})));
    Root.Add<Overlay>()->Paint = [picture = MakeTexture(Bitmap({4, 4}, Green))](DrawQueue& queue) {
        DrawList& list = queue.Overlay();
        list.AddRect({.Mode = DrawMode::Backdrop}, {{0, 0}, {20, 20}}, Colors::White);
        list.AddRect({.Picture = picture}, {{30, 0}, {50, 20}}, Colors::White);
    };
    // Taken before the readying has gone far, this is the picture that the one after 40 frames
    // must equal exactly.
    const Bitmap first = Display.Screenshot();

    constexpr int FramesToWarm = 40;
    for (int frame = 0; frame < FramesToWarm; ++frame) {
        Display.Draw();
    }
    EXPECT_EQ(Display.Screenshot(), first);
    constexpr int BlurPasses = 2;
    // The green card and the awning, which have stood still for a while, now come from the picture of what stands
    // still, without a draw of their own.
    EXPECT_EQ(Display.Draw().DrawCalls, 4 + BlurPasses + FinishingPasses()) << "the readying draws nothing";
}

TEST_F(RendererTest, ASurfaceKeepsItsColourAndItsShadeWhenItIsLitAtItsVerticesFromAfar) {
    constexpr Color Teal = Color::Hex(0x19B5B0);
    Root.Child("Sun").With<DirectionalLight>({._elevation = 45});
    AddCard({0, 0, 0}, 4, Materials::Lit(Teal));
    // The awning is at y = 2 and reaches from z = -2 to 0. Under a sun at 45 degrees it shades the
    // card from y = 0 to 2, so 0.8 is in shade and -1.2 in the sun.
    Root.Child("Awning").At({0, 2, -1}).Shows(meshOf(Box({4, 0.1f, 2})));
    const Vec3 inSun{0, -1.2f, 0};
    const Vec3 inShade{0, 0.8f, 0};
    const Color nearSun = SeenAt(inSun);
    const Color nearShade = SeenAt(inShade);
    EXPECT_THAT(nearSun, Looks(Teal));
    EXPECT_LT(nearShade.g, nearSun.g - 0.1f);

    // Enabled last, the new camera becomes the current one. From 40 metres the same two points
    // must keep the colours they had at 10.
    Eye = Root.Child("Far").At({0, 0, -40}).Add<Camera>({._focusDistance = 40});
    EXPECT_THAT(SeenAt(inSun), Looks(nearSun));
    EXPECT_THAT(SeenAt(inShade), Looks(nearShade));
}

TEST_F(RendererTest, BlendsFromBackToFrontAndFogsTowardsTheHaze) {
    const auto veil = [](Color color) {
        return Materials::Make({.Tint = color.WithAlpha(0.5f), .Lit = false, .Blend = BlendMode::Alpha});
    };
    AddCard({0, 0, -1}, 1, veil(Red));
    AddCard({0, 0, 0}, 1, veil(Green));
    AddCard({0, 0, 2}, 1, veil(Red));
    AddCard({0, 0, 1}, 1, Materials::Unlit(Blue));
    // From the back: blue, then half green gives (0, 0.5, 0.5), then half red gives (0.5, 0.25,
    // 0.25). The red veil at z = 2 is hidden behind the opaque blue.
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Color{0.5f, 0.25f, 0.25f}));

    const Vec3 far{30, 0, 200};
    AddCard(far, 8, Materials::Unlit(Red));
    EXPECT_THAT(SeenAt(far), Looks(Red));
    // Leaving `IsFogOn` at its default brings the fog back. At 210 metres' depth four fifths of
    // the red give way to the haze.
    Service<Atmosphere>() = {.Haze = Blue};
    EXPECT_THAT(SeenAt(far), Looks(Color{0.2f, 0, 0.8f}));

    Root.With<Sky>({._zenith = Green});
    // Above the horizon the sky takes the zenith's colour, and below it the haze's.
    EXPECT_THAT(SeenAt({0, 4, 0}), Looks(Green));
    EXPECT_THAT(SeenAt({0, -4, 0}), Looks(Blue));
}

TEST_F(RendererTest, MasksWipeOnlyTheirOwnChannelAndOnlyWhereTheyAreInView) {
    AddCard({0, 0, 0}, 4, Materials::Unlit(Green));
    AddCard({0, 0, 0}, 4, Materials::Make({.Tint = Red, .Lit = false, .Decal = true, .Masking = MaskRole::Wiped}));
    // Three masks for three cases: one on the decal's own channel, which uncovers the green, one
    // on channel 1, which the decal ignores, and one at z = 0.5, hidden behind the cards and so
    // without effect.
    AddCard({-1, 0, 0}, 0.7f, Materials::Mask());
    AddCard({0, 0, 0}, 0.7f, Materials::Mask(1));
    AddCard({1, 0, 0.5f}, 0.7f, Materials::Mask());

    EXPECT_THAT(SeenAt({-1, 0, 0}), Looks(Green));
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Red));
    EXPECT_THAT(SeenAt({1, 0, 0}), Looks(Red));
}

TEST_F(RendererTest, PaintShowsWhereTheCameraSawItAndLeavesTheSharedPictureAlone) {
    const MaterialPtr dirt =
        Materials::Make({.Picture = MakeTexture(Bitmap({64, 64}, Red)), .Lit = false, .Blend = BlendMode::Alpha});
    const Ref<PaintCanvas> canvas = AddCard({0, 0, 0}, 4, dirt).Add<PaintCanvas>();
    const PaintBrush eraser{.Radius = 0.12f};

    // The point is halfway between the camera and the card, so the line of sight through it meets
    // the card at (1, 1, 0), where the paint goes.
    EXPECT_TRUE(canvas->Paint(eraser, {0.5f, 0.5f, -5}, *Eye));
    EXPECT_THAT(SeenAt({1, 1, 0}), Looks(Background));
    EXPECT_THAT(SeenAt({1, -1, 0}), Looks(Red));
    canvas->Paint({.Tint = Blue, .Radius = 0.12f}, {-1.9f, -1, 0}, *Eye);
    EXPECT_THAT(SeenAt({-1.8f, -1, 0}), Looks(Blue));

    // At x = 3 the line of sight passes the card, which ends at 2, and the result says that
    // nothing was painted.
    EXPECT_FALSE(canvas->Paint(eraser, {3, 0, 0}, *Eye));
    // The canvas paints on a picture of its own, so other users of the material keep the original.
    EXPECT_EQ(dirt->Settings().Picture->Pixels(), Bitmap({64, 64}, Red));
}

TEST_F(RendererTest, DrawsLinesAndPolylinesAtTheirWidth) {
    Root.Add<Line>({._start = {-2, -2, 0}, ._end = {2, -2, 0}, ._startWidth = 1, ._endWidth = 0});
    // The line narrows from 1 to 0. At x = -1.8 it reaches about 0.47 to each side and covers a
    // point 0.3 off its middle; at 1.8 it reaches about 0.03.
    EXPECT_THAT(SeenAt({-1.8f, -1.7f, 0}), Looks(Colors::White));
    EXPECT_THAT(SeenAt({1.8f, -1.7f, 0}), Looks(Background));

    const Ref<Polyline> route = Root.Add<Polyline>({._color = Red, ._thickness = 0.5f});
    // A point's thickness multiplies the line's: 2 times 0.5 is a width of 1, so 0.35 from the
    // middle is inside and 0.65 outside.
    route->SetPoints({{.Position = {-1, 0}, .Thickness = 2}, {.Position = {1, 0}, .Thickness = 2}});
    EXPECT_THAT(SeenAt({0, 0.35f, 0}), Looks(Red));
    EXPECT_THAT(SeenAt({0, 0.65f, 0}), Looks(Background));
    route->SetColor(Green);
    // The last point is at x = 1, so the line runs on past its end by up to half its width.
    EXPECT_THAT(SeenAt({1.35f, 0, 0}), Looks(Green));
    route->SetPoints({});
    EXPECT_THAT(SeenAt({0, 0, 0}), Looks(Background));
}

TEST_F(RendererTest, OverlayListsStackByOrderAndKeepInsideTheirScissor) {
    const Rect screen{{0, 0}, Screen::Size()};
    Root.Add<Overlay>()->Paint = [&](DrawQueue& queue) {
        // Added first but given the higher order, so it still lies on top. Its scissor ends at x =
        // 540 and y = 500, and the three samples lie just inside it and beyond each of these
        // edges.
        queue.Overlay(1).AddRect({.Scissor = Rect{{0, 0}, {540, 500}}}, screen, Red);
        queue.Overlay(0).AddRect({}, screen, Blue);
        // Within one order the later rectangle covers the earlier: half green over blue gives (0,
        // 0.5, 0.5).
        queue.Overlay(0).AddRect({}, screen, Green.WithAlpha(0.5f));
    };
    EXPECT_THAT(SeenOnScreen({500, 460}), Looks(Red));
    EXPECT_THAT(SeenOnScreen({580, 460}), Looks(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(SeenOnScreen({500, 540}), Looks(Color{0, 0.5f, 0.5f}));
}

TEST_F(RendererTest, DistanceFieldsFillAndOutlineAndABackdropBlursAndTints) {
    Screen::SetWindowSize({540, 960});
    Bitmap ramp({256, 1});
    for (int x = 0; x < ramp.Width(); ++x) {
        ramp.At(x, 0) = {255, 255, 255, static_cast<std::uint8_t>(x)};
    }
    const auto band = [](float bottom, Color tint, Color outline) {
        const auto corner = [&](float u, float v) {
            return DrawVertex{{u * 1000, bottom + v * 400, 0}, {u, v}, tint, outline, 0.1f, 0.2f};
        };
        return std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    };
    Root.Add<Overlay>()->Paint = [&, field = MakeTexture(ramp)](DrawQueue& queue) {
        DrawList& list = queue.Overlay();
        list.AddQuad({field, DrawMode::DistanceField}, band(0, Red, Green));
        list.AddQuad({.Mode = DrawMode::Backdrop}, band(200, {0.5f, 1, 1}, Blue.WithAlpha(0.5f)));
    };
    EXPECT_THAT(SeenOnScreen({190, 100}), Looks(Background));
    EXPECT_THAT(SeenOnScreen({395, 100}), Looks(Green));
    // The field's alpha rises by one thousandth per screen unit along the band. At 0.19 nothing is
    // drawn, at 0.395 the outline and at 0.405 the fill, so the fill begins near 0.4.
    EXPECT_THAT(SeenOnScreen({405, 100}), Looks(Red));

    // The red below is multiplied by the tint to (0.5, 0, 0), and half blue over that gives (0.25,
    // 0, 0.5).
    EXPECT_THAT(SeenOnScreen({700, 300}), Looks(Color{0.25f, 0, 0.5f}));
    // Without the backdrop this column is red, so the green has been blurred in from the outline
    // beside it.
    EXPECT_GT(SeenOnScreen({405, 300}).g, 0.05f);
}

TEST_F(RendererTest, AnOpaqueBackdropOverTheWholeScreenShowsTheSceneAndTheOverlayUnderItAsAFinerOneWould) {
    Screen::SetWindowSize({540, 960});
    AddCard({-1, 0, 0}, 2, Materials::Unlit(Red));
    AddCard({1, 0, 0}, 2, Materials::Unlit(Green));
    // Captured by reference, so changing it later alters the next picture without setting up the
    // overlay again.
    float opacity = 1;
    Root.Add<Overlay>()->Paint = [&](DrawQueue& queue) {
        queue.Overlay(0).AddRect({}, {{400, 1200}, {700, 1500}}, Blue);
        queue.Overlay(1).AddRect({.Mode = DrawMode::Backdrop}, {{0, 0}, queue.View().ScreenSize},
                                 Colors::White.WithAlpha(opacity));
    };
    // The middles of the two cards, the middle of the blue rectangle, the seam between red and
    // green, and an empty corner.
    const std::array<Vec2, 5> points{{{305, 960}, {775, 960}, {550, 1350}, {540, 900}, {40, 40}}};
    std::vector<Color> hidden;
    for (const Vec2& point : points) {
        hidden.push_back(SeenOnScreen(point));
    }
    EXPECT_GT(hidden[0].r, 0.5f);
    EXPECT_GT(hidden[1].g, 0.5f);
    EXPECT_GT(hidden[2].b, 0.3f) << "what the overlay drew under the backdrop shows through it";

    // The backdrop is now just short of opaque and no longer hides the scene completely. That
    // alone changes a colour by a thousandth, far below the tolerance, so a larger gap would come
    // from a difference in the blur.
    opacity = 0.999f;
    for (std::size_t index = 0; index < points.size(); ++index) {
        EXPECT_THAT(SeenOnScreen(points[index]), Looks(hidden[index])) << "at " << index;
    }
}

} // namespace
} // namespace Engine
