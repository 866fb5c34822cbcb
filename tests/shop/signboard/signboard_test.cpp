/*
 * Tries the brush alone on a white texture, then drives the whole painting level through simulated
 * touches and reads back its board, its buttons and the shop sign. The fixture opens the level and
 * lets half a second pass before each test body. Board() hands out the live pixels, so a test that
 * compares before with after has to take a copy.
 */
#include "core/save/data_serializer.h"
#include "core/save/signboard_data.h"
#include "engine/scene/scene.h"
#include "shop/signboard/signboard_game_controller.h"
#include "shop/signboard/signboard_image.h"
#include "shop/signboard/touch_drawer.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The optional keeps "nothing found yet" apart from a box at the origin: the first differing texel
// is joined with itself, so an untouched corner does not stretch the result. A picture of plain
// background gives an empty rectangle.
PixelRect paintedArea(const Bitmap& picture, Color background) {
    std::optional<PixelRect> area;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (const PixelRect texel{{x, y}, {x + 1, y + 1}}; picture.At(x, y) != Pixel::From(background)) {
                area = area.value_or(texel).Union(texel);
            }
        }
    }
    return area.value_or(PixelRect());
}

TEST(SignboardBrush, PaintsFromTheCurrentPointBackAndStaysOnTheBoard) {
    struct Case {
        const char* Name;
        Vec2 Previous;
        Vec2 Current;
        PixelRect Painted;
    };
    // A stamp reaches five texels each way and is cut at the edge, so one at (3, 3) covers 0 to 8.
    // Stamps are counted back from the current point, one texel apart: 14.5, 13.5, 12.5 and 11.5
    // span 6 to 19.
    const Case cases[] = {
        {"one stamp in the corner", {3, 4}, {3, 3}, {{0, 0}, {8, 8}}},
        {"one stamp at the right edge", {198, 51}, {198, 50}, {{193, 45}, {200, 55}}},
        {"four stamps, from 14.5 down to 11.5", {10, 50}, {14.5f, 50}, {{6, 45}, {19, 55}}},
        {"shorter than a texel", {50, 50}, {50.9f, 50}, {}},
        {"no movement", {50, 50}, {50, 50}, {}},
        {"beside the board", {-40, 50}, {-20, 50}, {}},
    };
    for (const Case& stroke : cases) {
        Texture board(Bitmap({200, 100}, Colors::White));
        EXPECT_EQ(Signboard::Brush().StampSegment(board, stroke.Previous, stroke.Current), !stroke.Painted.IsEmpty())
            << stroke.Name;
        EXPECT_EQ(paintedArea(board.Pixels(), Colors::White), stroke.Painted) << stroke.Name;
    }
}

struct SignboardTest : GameTest {
    SignboardTest() : Level(StartLevel<Signboard::SignboardGameController>("Signboard")) { Game->Wait(0.5f); }

    const Bitmap& Board() const { return Level->_touchDrawer->_image->GetTexture()->Pixels(); }
    static Ref<RawImage> Sign() { return Scene::FindFirst<Signboard::SignboardImage>()->_image; }

    void Stroke(float seconds) {
        Game->Down({400, 900});
        Game->Move({700, 1000});
        Game->Wait(seconds);
        Game->Up();
    }

    Ref<Signboard::SignboardGameController> Level;
};

TEST_F(SignboardTest, FinishComesAfterEnoughPaintingAndRetryStartsAfresh) {
    // A copy, since the reference from Board() would follow the strokes and the later comparison
    // would hold trivially.
    const Bitmap blank = Board();
    Stroke(0.1f);
    Game->Wait(2);
    EXPECT_THAT(ButtonNames(), Not(Contains("Finish")));
    // The second stroke adds to the first: 0.1 seconds of painting is too little for the button,
    // twice that is enough.
    Stroke(0.1f);
    Game->Wait(1.6f);
    EXPECT_THAT(ButtonNames(), Contains("Finish"));

    ASSERT_TRUE(Game->TapButton("Retry"));
    Game->Tap({540, 960});
    Game->Wait(2);
    EXPECT_TRUE(Board() == blank) << "a touch that does not move paints nothing";
    EXPECT_THAT(ButtonNames(), Not(Contains("Finish")));
}

TEST_F(SignboardTest, TheFinishedPaintingShowsOnTheSignAlsoAfterARestart) {
    EXPECT_EQ(Sign()->Alpha(), 0);
    Stroke(0.3f);
    ASSERT_TRUE(Game->TapButton("Finish"));
    const Bitmap painting = Board();
    Game->Restart();
    Game->Wait(0.2f);
    EXPECT_TRUE(Sign()->GetTexture()->Pixels() == painting);
    EXPECT_EQ(Sign()->Alpha(), 1);
}

TEST_F(SignboardTest, AFailedSaveIsLoggedAndTheLevelStillEnds) {
    // A directory that already bears the temporary file's name cannot be opened as a file, which
    // makes the save fail without touching the serializer.
    std::filesystem::create_directories(DataSerializer::Instance().GetFilePath("signboard_data").string() + ".tmp");
    EXPECT_TRUE(Game->PlayLevel());
    EXPECT_TRUE(Sign()->GetTexture());
    EXPECT_FALSE(Logged.TakeErrors().empty());
    Logged.TakeWarnings();
}

} // namespace
} // namespace Pellbrook::Playtest
