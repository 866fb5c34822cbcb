/*
 * Drives a user interface through frames and pointer input and checks layout, event routing,
 * batching and the painting of pictures into an atlas. UiTest owns an overlay canvas, Page; tests
 * add children to it, feed touches through Finger and Tap, and read back recorded events or the
 * draw list from Drawn. Later tests count how often a sprite's painter runs, which tells pictures
 * painted ahead, in parts or copied from those painted afresh. Drawn runs no frame, so tests that
 * need both call RunFrames as well.
 */
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/runtime/screen.h"
#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_readying.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_queries.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the overlay canvas, where a child placed at {0, 0} lies.
const Vec2 Middle{540, 960};

class Recorder : public Component, public PointerHandler {
public:
    // Hands over the events and empties the list, so each check sees only what came since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

private:
    void OnPointerEnter(const PointerEvent&) override { _events.emplace_back("enter"); }
    void OnPointerDown(const PointerEvent&) override { _events.emplace_back("down"); }
    void OnDragBegin(const PointerEvent&) override { _events.emplace_back("begin"); }
    void OnDrag(const PointerEvent& event) override { _events.push_back(fmt::format("drag {}", event.Delta.x)); }
    void OnPointerUp(const PointerEvent&) override { _events.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { _events.emplace_back("click"); }

    std::vector<std::string> _events;
};

class UiTest : public EngineTest {
protected:
    static Builder NewObject() { return SceneObject::Create("Object"); }

    void Finger(Touch::Kind kind, Vec2 position) {
        Pointer::Push({kind, position});
        RunFrames();
    }

    void Tap(Vec2 position) {
        // No frame runs after this push: press and release arrive in the same one, and a tap this
        // quick must still click.
        Pointer::Push({Touch::Kind::Down, position});
        Finger(Touch::Kind::Up, position);
    }

    DrawList Drawn() {
        DrawQueue queue({.ScreenSize = Screen::Size()});
        Page.Get<Canvas>()->Draw(queue);
        // The queue is new and takes this one canvas, so the first entry is the list of Page.
        // Pictures not yet painted are painted by the Draw above.
        return queue.OverlayEntries().front().List;
    }

    UiBuilder Page = OverlayCanvas(NewObject());
};

// Sums triangle areas without regard to winding; parts that overlap would count twice.
float areaOf(const DrawList& list) {
    float area = 0;
    for (std::size_t index = 0; index < list.Indices().size(); index += 3) {
        const auto corner = [&](int offset) { return list.Vertices()[list.Indices()[index + offset]].Position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(UiTest, RectanglesKeepTheirAnchoredPlacesWhenTheScreenGrows) {
    const UiBuilder safe = Page.Child("Safe").With<SafeArea>();
    const Ref<RectTransform> badge =
        safe.Child("Badge").Pivot(Anchor::TopRight).Place(Anchor::TopRight, {-20, -30}, {100, 50});
    const Ref<RectTransform> sheet = Page.Child("Sheet").Inset({10, 20, 30, 40}).Inactive();
    // Moving the object in the world by -5 has to show in its anchored place: -20 becomes -25.
    badge->Object()->SetPosition(badge->Object()->Position() + Vec3(-5, 0, 0));
    EXPECT_EQ(badge->AnchoredPosition(), Vec2(-25, -30));

    // The canvas stays 1080 wide, so a window of 540 by 1200 makes it 2400 high. The badge lies in
    // the safe area, its top at 2400 - 150 - 30 = 2220; the sheet reaches up to 2400 - 40 = 2360
    // although it is inactive.
    Screen::SetWindowSize({540, 1200});
    Screen::SetSafeInsets(150, 0);
    RunFrames(2);
    EXPECT_EQ(badge->WorldArea(), (Rect{{955, 2170}, {1055, 2220}}));
    EXPECT_EQ(sheet->WorldArea(), (Rect{{10, 20}, {1050, 2360}}));
}

TEST_F(UiTest, AnOverlayCoversTheScreenWhereverItsParentGoes) {
    const Builder carrier = NewObject();
    const Ref<RectTransform> mark = OverlayCanvas(carrier.Child("Canvas")).Child("Mark").Place({100, 0}, {10, 10});
    // The carrier is moved, turned and scaled, yet the mark stays 100 right of the centre: 540 +
    // 100 = 640.
    carrier.At({3, 1, 2}).Turned({0, 70, 0}).Scaled(2);
    RunFrames();
    EXPECT_LT(glm::distance(mark->Object()->Position(), Vec3(640, 960, 0)), 0.01f);
}

TEST_F(UiTest, ADragBeginsAfterAThresholdLosesNoMovementAndStaysWithThePressedObject) {
    const UiBuilder pad = Page.Child("Pad").Place({0, 0}, {200, 200});
    const Ref<Recorder> recorder = pad.Add<Recorder>();
    Finger(Touch::Kind::Down, Middle);
    // Four units are below the threshold. The later drag reports all 30 from the press, not 26.
    Finger(Touch::Kind::Move, Middle + Vec2(4, 0));
    EXPECT_THAT(recorder->Take(), ElementsAre("enter", "down"));
    Finger(Touch::Kind::Move, Middle + Vec2(30, 0));
    // Released without a move in between, so the last 270 arrive as a drag before the up. The
    // point is off the pad, which reaches 100 to each side, yet the pad still gets both, and no
    // click follows a drag.
    Finger(Touch::Kind::Up, Middle + Vec2(300, 0));
    EXPECT_THAT(recorder->Take(), ElementsAre("begin", "drag 30", "drag 270", "up"));

    Tap(Middle);
    EXPECT_THAT(recorder->Take(), ElementsAre("enter", "down", "up", "click"));

    Finger(Touch::Kind::Down, Middle);
    // Destroying the pressed object leaves the release below without its receiver.
    pad->Destroy();
    RunFrames();
    Finger(Touch::Kind::Up, Middle + Vec2(50, 0));
}

TEST_F(UiTest, OverlaysComeBeforeWorldCanvasesAndThoseBeforeColliders) {
    NewObject().At({0, 0, -5}).Add<Camera>();
    const Builder key = NewObject();
    // The recorder sits on the parent of the collider, so hits on the cap have to be passed up to
    // it.
    const Ref<Recorder> onKey = key.Add<Recorder>();
    const Ref<Collider> collider = key.Child("Cap").Add<BoxCollider>();
    // The board is farther from the camera than the key, at z 2 against 0, so it wins by being a
    // canvas, not by being nearer.
    const UiBuilder board = WorldCanvas(NewObject().At({0, 0, 2}), {100, 100}, 1);
    const Ref<Recorder> onBoard = board.Add<Recorder>();
    const UiBuilder cover = Page.Child("Cover").CatchesPointer();

    Tap(Middle);
    EXPECT_THAT(onBoard->Take(), IsEmpty());
    cover.Inactive();
    Tap(Middle);
    EXPECT_THAT(onBoard->Take(), ElementsAre("enter", "down", "up", "click"));
    EXPECT_THAT(onKey->Take(), IsEmpty());

    board.Get<Canvas>()->SetEnabled(false);
    Finger(Touch::Kind::Down, Middle);
    // A press keeps its receiver: the drag and the release still go to the key after its collider
    // is off.
    collider->SetEnabled(false);
    Finger(Touch::Kind::Up, Middle + Vec2(20, 0));
    EXPECT_THAT(onKey->Take(), ElementsAre("enter", "down", "begin", "drag 20", "up"));
}

TEST_F(UiTest, ThePointerGoesToTheButtonDrawnOnTopThatCatchesIt) {
    std::vector<std::string> clicked;
    const auto button = [&](UiBuilder parent, std::string name) {
        const UiBuilder made = parent.Child(name).Place({0, 0}, {300, 100}).With<Button>();
        made.Get<Button>()->OnClick.Subscribe(made.Object(), [&clicked, name] { clicked.push_back(name); });
        return made;
    };
    const UiBuilder under = button(Page, "Under");
    const UiBuilder badge = button(under, "Badge");
    const UiBuilder top = Page.Child("Top").With<CanvasGroup>();
    button(top, "Over");
    // Each step builds on the state the one before it left. All buttons lie over the middle; a
    // group that does not block lets the tap fall to Badge, and scaling Badge to 0 lets it fall to
    // Under, its parent.
    const std::vector<std::pair<std::function<void()>, std::string>> steps{
        {[] {}, "Over"},
        {[&] { top.Get<CanvasGroup>()->SetBlocksPointer(false); }, "Badge"},
        {[&] { badge.Scaled(0); }, "Under"},
        {[&] { badge.Scaled(1); }, "Badge"},
        {[&] { top.Get<CanvasGroup>()->SetBlocksPointer(true); }, "Over"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        Tap(Middle);
        EXPECT_THAT(std::exchange(clicked, {}), ElementsAre(expected));
    }
}

TEST_F(UiTest, AButtonIsListedExactlyWhenATapClicksIt) {
    const UiBuilder group = Page.Child("Group").With<CanvasGroup>();
    const UiBuilder button = group.Child("Go").Place({0, 0}, {300, 100}).With<Button>();
    const UiBuilder dialog = OverlayCanvas(NewObject(), 1).CatchesPointer().Inactive();
    int clicks = 0;
    button.Get<Button>()->OnClick.Subscribe(button.Object(), [&clicks] { ++clicks; });

    // Each entry puts one obstacle in the way or takes it away again, so they can be tried one at
    // a time on the same button.
    const std::map<std::string, std::function<void(bool)>> obstacles{
        {"disabled", [&](bool on) { button.Get<Button>()->SetInteractable(!on); }},
        {"inert group", [&](bool on) { group.Get<CanvasGroup>()->SetInteractable(!on); }},
        {"porous group", [&](bool on) { group.Get<CanvasGroup>()->SetBlocksPointer(!on); }},
        {"not popped up", [&](bool on) { group.Scaled(on ? 0 : 1); }},
        {"covered", [&](bool on) { dialog->SetActive(on); }},
    };
    for (const auto& [name, set] : obstacles) {
        // The second pass has to bring the click back, which also leaves the button free for the
        // next entry.
        for (const bool isInTheWay : {true, false}) {
            set(isInTheWay);
            clicks = 0;
            Tap(Middle);
            EXPECT_EQ(clicks, isInTheWay ? 0 : 1) << name;
            EXPECT_EQ(std::ssize(ReachableButtons()), clicks) << name;
        }
    }
}

TEST_F(UiTest, OnlyTextsThatShowAreListed) {
    Page.Child("Shown").Says("shown", {});
    Page.Child("Off").Says("off", {}).Inactive();
    // The centre is at 960, so this lies around 2960, above the top edge at 1920.
    Page.Child("Away").Place({0, 2000}, {300, 100}).Says("away", {});
    // The text is hidden by its parent group alone; nothing on the text itself is changed.
    Page.Child("Faded").With<CanvasGroup>({._alpha = 0}).Child("Text").Says("faded", {});
    const std::vector<Ref<Text>> texts = VisibleTexts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts.front()->GetText(), "shown");
}

TEST_F(UiTest, AFillCoversItsShareOfTheRectangle) {
    const UiBuilder image = Page.Child("Image").Place({0, 0}, {200, 200}).Shows(nullptr);
    // Growing by 0.2 means a fifth of the area, not of the side. The half circle spans half the
    // rectangle, so 0.25 of it is 0.125 of the whole.
    const std::tuple<ImageFill, float, float> cases[] = {
        {{FillKind::Rightwards}, 0.3f, 0.3f}, {{FillKind::Upwards}, 0.6f, 0.6f},
        {{FillKind::Growing}, 0.2f, 0.2f},    {{FillKind::Radial}, 0.75f, 0.75f},
        {{FillKind::Radial}, 0, 0},           {ImageFill::HalfCircle(), 0.25f, 0.125f},
    };
    for (const auto& [fill, amount, share] : cases) {
        image.Filled(fill, amount);
        EXPECT_NEAR(areaOf(Drawn()) / (200 * 200), share, 1e-3f) << amount;
    }
    // Naming the list in the loop header keeps it alive while its vertices are walked. It shows
    // the last case, the half circle.
    for (const DrawList gauge = Drawn(); const DrawVertex& corner : gauge.Vertices()) {
        EXPECT_LE(corner.Position.x, Middle.x + 0.01f) << "A half circle fills from the left";
    }
}

TEST_F(UiTest, LabelledPicturesShareDrawCallsUnlessOneCoversAText) {
    int paintings = 0;
    const SpritePtr sprite = MakeSprite({50, 50}, [&paintings] {
        ++paintings;
        return Bitmap({50, 50}, Colors::White);
    });
    for (const float y : {-300.0f, 0.0f, 300.0f}) {
        Page.Child("Row").Place({0, y}, {400, 100}).Shows(sprite).Child("Label").Says("Label", {});
    }
    RunFrames();
    EXPECT_EQ(paintings, 0);
    // One batch holds the three pictures and one the three labels, since no picture lies over a
    // text. Up to here nothing was painted; this draw paints the sprite once for all rows.
    EXPECT_EQ(Drawn().Batches().size(), 2U);

    Page.Child("Veil").Shows(nullptr);
    const DrawList veiled = Drawn();
    // The veil covers the labels, so it cannot join the earlier picture batch and needs a third of
    // its own.
    ASSERT_EQ(veiled.Batches().size(), 3U);
    EXPECT_EQ(veiled.Batches().back().Style.Mode, DrawMode::Picture);
    EXPECT_EQ(paintings, 1);
}

/// The texels of the atlas under the first picture of a list.
Bitmap firstPicture(const DrawList& list) {
    const DrawList::Batch& batch = list.Batches().front();
    // Starting from the opposite corners, 1 and 0, lets the first vertex set both bounds.
    Vec2 low(1), high(0);
    for (std::size_t index = batch.FirstIndex; index < batch.FirstIndex + batch.IndexCount; ++index) {
        const Vec2 uv = list.Vertices()[list.Indices()[index]].Uv;
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    const Texture& page = *batch.Style.Picture;
    const Vec2i corner(glm::round(low * Vec2(page.Size())));
    Bitmap picture(Vec2i(glm::round(high * Vec2(page.Size()))) - corner);
    // Pasting the page shifted by -corner brings the picture's first texel to the origin.
    picture.Paste(page.Pixels(), -corner);
    return picture;
}

TEST_F(UiTest, AHiddenScreenReadiedAheadDrawsTheSamePicturesWithoutPaintingThem) {
    int paintings = 0;
    // Each call makes a new sprite, so the second screen cannot reuse what was painted for the
    // first.
    const auto makeDisc = [&paintings] {
        return PaintSprite({.Size = {120, 120}}, [&paintings](Painter& painter) {
            ++paintings;
            painter.FillOutlined(FlatShape::Circle({}, 50), Colors::White, 6, Color::Hex(0x2E3668));
        });
    };
    // Drawn at a third of its size, as a picture shown small is painted at less than its full resolution.
    const auto addScreen = [this](const SpritePtr& disc) {
        const UiBuilder screen = Page.Child("Screen").Inactive();
        screen.Child("Disc").Place({0, 0}, {40, 40}).Shows(disc);
        screen.Child("Label").Place({0, -100}, {400, 80}).Says("Ready 42", {});
        return screen;
    };

    const UiBuilder unreadied = addScreen(makeDisc());
    unreadied->SetActive(true);
    const Bitmap before = firstPicture(Drawn());
    ASSERT_EQ(paintings, 1);
    unreadied->Destroy();
    RunFrames();

    const UiBuilder readied = addScreen(makeDisc());
    CanvasReadying::Ready(*Page.Object());
    // Readying goes on over several frames, with a draw in each; the bound of 100 turns one that
    // does not end into a failure.
    for (int frame = 0; frame < 100 && !CanvasReadying::IsIdle(); ++frame) {
        Drawn();
        RunFrames();
    }
    ASSERT_TRUE(CanvasReadying::IsIdle());
    // The count includes the one painting of the first screen, so more than 1 means that the
    // hidden disc was painted.
    const int readiedPaintings = paintings;
    EXPECT_GT(readiedPaintings, 1) << "painted while hidden";

    // It pops up: drawn growing from a tenth of its size, and then whole.
    readied->SetActive(true);
    readied->SetLocalScale(0.1f);
    Drawn();
    readied->SetLocalScale(1);
    const DrawList shown = Drawn();
    EXPECT_EQ(paintings, readiedPaintings) << "not painted again as it shows";
    EXPECT_EQ(shown.Batches().size(), 2U);
    const Bitmap after = firstPicture(shown);
    EXPECT_TRUE(after == before) << "the same picture, byte for byte";
}

TEST_F(UiTest, ReadyingForgottenLetsGoOfWhatWaitsAndOfWhatWasPaintedAhead) {
    int paintings = 0;
    const SpritePtr disc = PaintSprite({.Size = {120, 120}}, [&paintings](Painter& painter) {
        ++paintings;
        painter.Fill(FlatShape::Circle({}, 50), Colors::White);
    });
    const UiBuilder screen = Page.Child("Screen").Inactive();
    screen.Child("Disc").Place({0, 0}, {120, 120}).Shows(disc);

    CanvasReadying::Ready(*Page.Object());
    // Forgotten before any draw, so what waited is dropped and the draw below paints nothing.
    CanvasReadying::Forget();
    EXPECT_TRUE(CanvasReadying::IsIdle());
    Drawn();
    EXPECT_EQ(paintings, 0) << "nothing painted for a screen that went";

    CanvasReadying::Ready(*Page.Object());
    for (int frame = 0; frame < 100 && !CanvasReadying::IsIdle(); ++frame) {
        Drawn();
        RunFrames();
    }
    const int readied = paintings;
    ASSERT_GT(readied, 0);
    // This time the pictures are finished but not yet shown; they are dropped, so showing the
    // screen paints once more.
    CanvasReadying::Forget();
    screen->SetActive(true);
    Drawn();
    EXPECT_EQ(paintings, readied + 1) << "painted as it draws, since nothing kept was left aside";
}

TEST_F(UiTest, AScreenReadiedBeforeAnyFrameIsDrawnIsReadiedAtTheSizeItIsDrawnAt) {
    Screen::SetWindowSize({540, 960});
    const auto readyToIdle = [this](const char* name) {
        int paintings = 0;
        const SpritePtr disc = PaintSprite({.Size = {120, 120}}, [&paintings](Painter& painter) {
            ++paintings;
            painter.Fill(FlatShape::Circle({}, 50), Colors::White);
        });
        Page.Child(name).Inactive().Child("Disc").Place({0, 0}, {120, 120}).Shows(disc);
        CanvasReadying::Ready(*Page.Object());
        for (int frame = 0; frame < 100 && !CanvasReadying::IsIdle(); ++frame) {
            // The first run is readied before any draw at this scale of 0.5; were a larger one
            // assumed, its count would be higher than that of the second.
            DrawQueue queue({.ScreenSize = Screen::Size(), .PixelScale = 0.5f});
            Page.Get<Canvas>()->Draw(queue);
            RunFrames();
        }
        return paintings;
    };
    const int beforeAnyFrame = readyToIdle("First");
    EXPECT_EQ(beforeAnyFrame, readyToIdle("Later")) << "no picture painted larger than drawing asks for";
}

/// Rings and a gradient on a picture of 400 by 300 pixels: many bands of rows, each crossing several edges.
SpritePtr largeTarget(int& paintings) {
    // The painter keeps a reference to the count, which therefore has to outlive each painting of
    // the sprite.
    return PaintSprite({.Size = {400, 300}}, [&paintings](Painter& painter) {
        ++paintings;
        painter.Fill(FlatShape::Circle({}, 140), RadialGradient(0, Colors::White, 140, Color::Hex(0x2E3668)));
        painter.FillOutlined(FlatShape::Circle({30, -20}, 60), Color::Hex(0xF2A541), 8, Colors::Black);
    });
}

Bitmap texelsOf(const AtlasRegion& region) {
    const Vec2 size(region.Page->Size());
    // Rounding brings the region's corners back to whole texels after the multiplication by the
    // page size.
    const Vec2i corner(glm::round(region.Uv.Min * size));
    Bitmap picture(Vec2i(glm::round(region.Uv.Max * size)) - corner);
    picture.Paste(region.Page->Pixels(), -corner);
    return picture;
}

TEST_F(UiTest, ALargePicturePaintedInPartsIsTheSamePictureByteForByte) {
    int paintings = 0;
    const SpritePtr target = largeTarget(paintings);
    for (const int reduction : {1, 2}) {
        const Bitmap whole = target->Pixels(reduction);
        const std::function<std::optional<Bitmap>()> paintPart = target->PixelsInParts(reduction, 16384);
        int parts = 1;
        std::optional<Bitmap> parted = paintPart();
        // A call returns nothing until the last part is done; counting starts at 1 for the call
        // above.
        for (; !parted && parts < 100; ++parts) {
            parted = paintPart();
        }
        ASSERT_TRUE(parted);
        EXPECT_GT(parts, 1) << "reduction " << reduction;
        EXPECT_TRUE(*parted == whole) << "reduction " << reduction;
    }
}

TEST_F(UiTest, APictureHalfPaintedAheadIsFinishedWhenItIsDrawnNotPaintedAfresh) {
    int paintedAhead = 0;
    // Two sprites with the same drawing are used, one painted to the end ahead of time and one
    // interrupted after a part, so the atlas cannot answer the second from the first.
    const SpritePtr ahead = largeTarget(paintedAhead);
    UiAtlas::Ready(ahead, 1, false);
    while (UiAtlas::PaintPart()) {
    }
    const Bitmap readied = texelsOf(UiAtlas::Find(ahead, 1, false));

    int paintedLate = 0;
    const SpritePtr late = largeTarget(paintedLate);
    UiAtlas::Ready(late, 1, false);
    ASSERT_TRUE(UiAtlas::PaintPart());
    ASSERT_TRUE(UiAtlas::IsPainting());
    const Bitmap drawn = texelsOf(UiAtlas::Find(late, 1, false));
    EXPECT_FALSE(UiAtlas::IsPainting()) << "what was begun is used, and the smaller sizes not yet begun are let go";
    EXPECT_LT(paintedLate, paintedAhead);
    EXPECT_TRUE(drawn == readied);
}

TEST_F(UiTest, APictureShownAgainAfterTheAtlasIsPackedAfreshIsCopiedNotPaintedAgain) {
    int paintings = 0;
    const SpritePtr target = largeTarget(paintings);
    const Bitmap before = texelsOf(UiAtlas::Find(target, 1, false));
    std::vector<SpritePtr> crowd;
    // 1100 other pictures go in between, and crowd keeps them alive, so that the atlas has to be
    // packed anew before the target is asked for again.
    for (int index = 0; index < 1100; ++index) {
        crowd.push_back(PaintSprite({.Size = {2, 2}},
                                    [](Painter& painter) { painter.Fill(FlatShape::Circle({}, 1), Colors::White); }));
        UiAtlas::Find(crowd.back(), 1, false);
    }
    const AtlasRegion after = UiAtlas::Find(target, 1, false);
    // This is still the one painting from before the crowd, so the texels were carried over.
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(texelsOf(after) == before);
    EXPECT_EQ(UiAtlas::Find(target, 1, false).Page, after.Page) << "placed on the new pages";
}

} // namespace
} // namespace Engine
