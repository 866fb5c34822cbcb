/*
 * Plays the car wash level in game time and with simulated touches, and checks how the car, the
 * brushes and the foam answer. Every test calls StartWith first, because it fills Level and the
 * fixture's helpers reach the car and the brush through it. The car drives the order of events: it
 * rolls slowly, speeds up, is cleared and stops. The tests therefore wait for those states and
 * then read positions, child objects or paint pixels.
 */
#include "content/levels/carwash/car_dirt.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paint_canvas.h"
#include "forecourt/carwash/car_wash_brush_controller.h"
#include "forecourt/carwash/car_wash_car_controller.h"
#include "forecourt/carwash/car_wash_game_controller.h"
#include "forecourt/carwash/car_wash_rotator.h"
#include "services/tuning/remote_config_manager.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using namespace CarWash;
using Content::FoamDab;

struct CarWashTest : GameTest {
    Ref<CarWashGameController> Level;

    void StartWith(int speedFlag = 0) {
        // The flag is captured by value, so the callback does not depend on this call's argument
        // still being alive.
        Level = StartLevel<CarWashGameController>(
            "CarWashSedanBlack", [speedFlag] { RemoteConfigManager::Override({.CarWashSpeedFlag = speedFlag}); });
    }

    ObjectRef Car() const { return Level->Car()->Object(); }

    /// The foam that waits on the car under `name`.
    std::vector<ObjectRef> Waiting(std::string_view name) const {
        std::vector<ObjectRef> marks;
        // Only direct children with exactly this name count, so "VerticalStencil" does not pick up
        // "VerticalStencilParent". With no match the list is empty.
        for (const ObjectRef& child : Car()->Children()) {
            if (child->Name == name) {
                marks.push_back(child);
            }
        }
        return marks;
    }
    ObjectRef Brush() const { return Level->_brushController->Object(); }

    /// How far the car rolls in a second from now.
    float RollInASecond() {
        // Asking for the speed moves the game on by a second, so the car is further along after
        // each call.
        const Vec3 before = Car()->Position();
        Game->Wait(1);
        return glm::distance(Car()->Position(), before);
    }

    /// Presses on the brush and drags it by `pixels` upwards, in small steps.
    void DragBrush(float pixels) {
        const Vec2 from = ScreenPointOf(Brush()->Position());
        Game->Down(from);
        constexpr int Steps = 20;
        for (int step = 1; step <= Steps; ++step) {
            // Each move is counted from the press point, not from the last move, so rounding does
            // not add up and the last one lands exactly `pixels` away. A drag of 2000 goes in
            // moves of 100, and a negative value drags down.
            Game->Move(from + Vec2(0, pixels * static_cast<float>(step) / Steps));
        }
        Game->Up();
    }
};

TEST_F(CarWashTest, TheCarRollsSlowlyThenFasterAndTheTuningSpeedsBothUp) {
    struct Case {
        int Flag;
        float Slow;
        float Fast;
    };
    // Flag 1 multiplies both speeds by 1.7: 0.25 becomes 0.425 and 0.75 becomes 1.275. The fast
    // roll is three times the slow one either way.
    for (const auto& [flag, slow, fast] : {Case{0, 0.25f, 0.75f}, Case{1, 0.425f, 1.275f}}) {
        StartWith(flag);
        Game->Wait(0.5f);
        EXPECT_NEAR(RollInASecond(), slow, 0.02f) << flag;
        ASSERT_TRUE(Game->WaitUntil([&] { return Level->Car()->IsSpedUp(); }));
        EXPECT_NEAR(RollInASecond(), fast, 0.05f) << flag;
    }
}

TEST_F(CarWashTest, WithoutATouchTheCarStillComesOutAndStopsWithItsWheels) {
    StartWith();
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 60));
    EXPECT_TRUE(Level->Car()->IsCleared());
    for (const Ref<CarWashRotator>& wheel : Level->Car()->_wheels) {
        EXPECT_FALSE(wheel->IsRunning());
    }
    EXPECT_LT(RollInASecond(), 1e-4f);
}

TEST_F(CarWashTest, AnEndMarkerMetFirstStopsTheCarAtTheSpeedUpMarker) {
    StartWith();
    const ObjectRef end = Level->Object()->Find("Tunnel/WinCollider");
    // Zeroing the local z and keeping x and y moves the end marker along the tunnel, to where the
    // car meets it before the speed-up marker.
    end->SetLocalPosition(end->LocalPosition() * Vec3(1, 1, 0));
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->Car()->IsCleared(); }, 30));
    // Cleared but not yet sped up proves that the markers were met in the swapped order.
    EXPECT_FALSE(Level->Car()->IsSpedUp());
    EXPECT_NEAR(RollInASecond(), 0.25f, 0.02f) << "still slow";

    ASSERT_TRUE(Game->WaitUntil([&] { return Level->Car()->IsSpedUp(); }, 30));
    const Vec3 there = Car()->Position();
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 5));
    // At the slow 0.25 a second, 0.05 is a fifth of a second of rolling, so the car has to stop
    // almost where it sped up.
    EXPECT_LT(glm::distance(Car()->Position(), there), 0.05f);
}

TEST_F(CarWashTest, TheBrushStopsAtTheTopAndRestsOnTheGroundOrTheCar) {
    StartWith();
    Game->Wait(0.5f);
    DragBrush(2000);
    // The drag is far longer than the way up, so the height must be cut off exactly at the limit.
    EXPECT_FLOAT_EQ(Brush()->Position().y, CarWashBrushController::MaxHeight);
    DragBrush(-3000);
    EXPECT_NEAR(Brush()->Position().y, 0, 1e-3f) << "on the ground, before the car has come";

    ASSERT_TRUE(Game->WaitUntil([&] { return Brush()->Position().y > 0.5f; }, 20)) << "the car lifts it";
    Game->Wait(2);
    const float onCar = Brush()->Position().y;
    DragBrush(-3000);
    // If the push went through the car, the brush would drop to about 0, as it did in the same
    // drag before the car came.
    EXPECT_NEAR(Brush()->Position().y, onCar, 0.1f) << "it cannot be pushed into the car";
}

TEST_F(CarWashTest, TheBrushesLayFoamOnTheCarAndWipeItsGrime) {
    StartWith();
    const Ref<PaintCanvas> dirt = Car()->Find("Dirt")->Get<PaintCanvas>();
    const auto grime = [&] {
        const Bitmap& pixels = dirt->Picture()->Pixels();
        int opaque = 0;
        for (int y = 0; y < pixels.Size().y; ++y) {
            for (int x = 0; x < pixels.Size().x; ++x) {
                // A pixel counts as grime while its alpha is above 128, so wiping need not make it
                // fully transparent to lower the count.
                opaque += pixels.At(x, y).a > 128 ? 1 : 0;
            }
        }
        return opaque;
    };
    const int before = grime();
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->Car()->IsSpedUp(); }, 40));
    int laid = 0;
    for (const char* part : {"BodyCollider", "CabinCollider"}) {
        // Laid foam hangs under the collider it landed on, so the children of both parts are added
        // up.
        laid += static_cast<int>(Car()->Find(part)->Children().size());
    }
    EXPECT_GT(laid, 20);
    // From 1000 grimy pixels fewer than 750 may be left. A car that started without grime would
    // fail too, as 0 is not below 0.
    EXPECT_LT(grime(), before * 3 / 4) << "even with no finger on the top brush";
}

TEST_F(CarWashTest, TheBrushesBringOutTheFoamThatWaitsOnTheCar) {
    StartWith();
    const std::vector<ObjectRef> front = Waiting("FrontStencil");
    const std::vector<ObjectRef> flanks = Waiting("VerticalStencil");
    const std::vector<ObjectRef> sills = Waiting("VerticalStencilParent");
    ASSERT_FALSE(front.empty());
    ASSERT_FALSE(flanks.empty());
    ASSERT_FALSE(sills.empty());
    const auto isShown = [](const ObjectRef& mark) { return mark->Get<MeshRenderer>()->IsEnabled(); };
    // A mark's collider goes off once the brush has reached it, which tells a used mark from a
    // waiting one.
    const auto isSpent = [](const ObjectRef& mark) { return !mark->Get<Collider>()->IsEnabled(); };
    EXPECT_FALSE(std::ranges::any_of(front, isShown));
    EXPECT_FALSE(std::ranges::any_of(flanks, isShown));

    // Each is shown as the brush reaches it.
    std::vector<ObjectRef> revealed = front;
    revealed.insert(revealed.end(), flanks.begin(), flanks.end());
    // The highest local z comes first, so front and flank marks form one row in the order the
    // brush meets them.
    std::ranges::sort(revealed, std::greater{}, [](const ObjectRef& mark) { return mark->LocalPosition().z; });
    for (const ObjectRef& mark : revealed) {
        // The limit of 30 holds for each mark, counted from when the one before was spent, and not
        // for the whole row.
        ASSERT_TRUE(Game->WaitUntil([&] { return isSpent(mark); }, 30))
            << mark->Name << " at " << mark->LocalPosition().z;
        EXPECT_TRUE(isShown(mark)) << mark->Name;
    }
    for (const ObjectRef& sill : sills) {
        ASSERT_TRUE(Game->WaitUntil([&] { return isSpent(sill); }, 20));
        // A sill is only a holder: its foam is its first child, which is switched on instead of a
        // renderer on the sill itself.
        EXPECT_TRUE(sill->Children().front()->IsActive());
    }
}

TEST_F(CarWashTest, TheFoamStaysOnTheCarForTheRestOfTheLevel) {
    StartWith();
    const auto shown = [&] {
        std::vector<ObjectRef> marks;
        for (const char* part : {"BodyCollider", "CabinCollider"}) {
            std::ranges::copy_if(Car()->Find(part)->Children(), std::back_inserter(marks),
                                 [](const ObjectRef& mark) { return mark->Get<FoamDab>()->ShowsBubbles(); });
        }
        return marks;
    };
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->Car()->IsSpedUp(); }, 40));
    const std::vector<ObjectRef> early = shown();
    ASSERT_GT(early.size(), 20U);
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 40));
    const std::vector<ObjectRef> last = shown();
    // The same objects must be found again. Comparing counts alone would pass if old marks
    // vanished while new ones were laid.
    EXPECT_TRUE(std::ranges::all_of(early, [&](const ObjectRef& mark) {
        return std::ranges::find(last, mark) != last.end();
    })) << "the first marks are still there at the end";
    EXPECT_GE(last.size(), early.size());
    for (const ObjectRef& mark : Waiting("VerticalStencil")) {
        EXPECT_TRUE(mark->Get<FoamDab>()->ShowsBubbles()) << "the flanks' foam too";
    }
}

TEST_F(CarWashTest, TheSideBrushesMarksJoinWhereTheyPileUpAndStillCleanThePaint) {
    StartWith();
    const float joinsWithin = Level->Object()->Find("Tunnel/SideFoam")->Get<FoamDab>()->_joinsWithin;
    // With a distance of 0 the spacing check at the end would hold for any two heaps.
    ASSERT_GT(joinsWithin, 0);
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->Car()->IsSpedUp(); }, 40));
    std::vector<ObjectRef> heaps;
    int joined = 0;
    for (const ObjectRef& mark : Car()->Find("BodyCollider")->Children()) {
        if (mark->Name != "SideFoam") {
            continue;
        }
        const Ref<FoamDab> foam = mark->Get<FoamDab>();
        EXPECT_TRUE(mark->IsActiveInHierarchy() && foam->HasLanded()) << "a joined mark still lathers and cleans";
        if (foam->ShowsBubbles()) {
            heaps.push_back(mark);
        } else {
            ++joined;
        }
    }
    EXPECT_GT(heaps.size(), 20U);
    EXPECT_GT(joined, static_cast<int>(heaps.size())) << "the flanks pass slowly, so most marks join a heap";
    for (std::size_t i = 0; i < heaps.size(); ++i) {
        // Starting at i + 1 compares each pair once and no heap with itself; 21 heaps make 210
        // pairs. A closer pair would mean that a mark had piled up without joining.
        for (std::size_t j = i + 1; j < heaps.size(); ++j) {
            EXPECT_GE(glm::distance(heaps[i]->Position(), heaps[j]->Position()), joinsWithin);
        }
    }
}

} // namespace
} // namespace Pellbrook::Playtest
