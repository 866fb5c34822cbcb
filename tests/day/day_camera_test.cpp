/*
 * Drives a day camera through its moves and drags, frame by frame, and checks where it looks and
 * when it may be dragged. The fixture builds a small rig with one virtual camera for each view; a
 * move makes one of them active, and the brain blends over to it. Panning shifts the follow
 * target, which is kept inside the range. Times are chosen just before and after the end of a
 * blend.
 */
#include "day/day_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace Pellbrook::Day {
namespace {

/// Blends take a second. The follow target hangs at (1, 0, 1) in a range that reaches 5 m from the origin.
class DayCameraTest : public EngineTest {
protected:
    DayCameraTest() {
        ObjectTemplate("Rig", [this](Builder root) {
            // The views stand 10 m apart along x, so the position of the real camera tells which
            // one it shows.
            const auto shot = [root](const char* name, float x) {
                return root.Child(name).At({x, 5, 0}).With<VirtualCamera>();
            };
            const Builder camera = root.Child("Camera");
            Rig = root.Add<DayCamera>({
                ._camera = camera.Add<Camera>(),
                ._followTarget = root.Child("Pivot").At({1, 0, 1}).Child("Target"),
                ._boxRangeCollider = root.Child("Range").Add<BoxCollider>({._size = Vec3(10)}),
                ._brain = camera.Add<CameraBrain>(),
                ._vcamHome = shot("Home", 0),
                ._vcamHomeForCustomer = shot("HomeForCustomer", 10).Inactive(),
                ._vcamUpgrade = shot("Upgrade", 20).Inactive(),
                ._vcamVisitor = shot("Visitor", 30).Inactive(),
                ._vcamSignboard = shot("Signboard", 40).Inactive(),
            });
        }).Instantiate();
        RunFrames();
    }

    std::string View() const { return Rig->_brain->ActiveCamera()->Name(); }
    // Measured from the pivot at (1, 0, 1), so the range of -5 to 5 becomes -6 to 4 on x and z.
    Vec3 Pan() const { return Rig->_followTarget->LocalPosition(); }

    // Gives the press and the move a frame each and leaves the finger down; a test that wants the
    // glide lifts it.
    void Drag(Vec2 by) {
        const Vec2 start(500, 900);
        Pointer::Push({Touch::Kind::Down, start});
        RunFrames();
        Pointer::Push({Touch::Kind::Move, start + by});
        RunFrames();
    }

    Ref<DayCamera> Rig;
};

TEST_F(DayCameraTest, AMoveEndsWithItsBlendAndOnlyTheUpgradeViewCanBeDragged) {
    Rig->GetCamera()->SetEnabled(false);
    Rig->IsCustomerOnly = true;
    struct Case {
        Task<> (DayCamera::*Move)();
        const char* View;
        bool CanDrag;
    };
    for (const Case& c : {Case{&DayCamera::TransitToVisitorAsync, "Visitor", false},
                          Case{&DayCamera::TransitToUpgradeAsync, "Upgrade", true},
                          Case{&DayCamera::TransitToHomeAsync, "HomeForCustomer", false}}) {
        const Task<> move = (*Rig.*c.Move)();
        // Stops at 0.9 s of a one-second blend; the 0.2 s further down take it to 1.1 s, past the
        // end.
        RunSeconds(0.9f);
        EXPECT_FALSE(move.IsDone());
        EXPECT_FALSE(Rig->CanDrag);
        RunSeconds(0.2f);
        EXPECT_TRUE(move.IsDone());
        EXPECT_EQ(View(), c.View);
        EXPECT_EQ(Rig->CanDrag, c.CanDrag);
    }
    EXPECT_TRUE(Rig->GetCamera()->IsEnabled());
    // The last move went home, where dragging is off, so the target must not shift.
    Drag({100, 100});
    EXPECT_EQ(Pan(), Vec3(0));
}

TEST_F(DayCameraTest, WhatAMoveHomeOvertakesDoesNotSwitchDraggingOn) {
    Rig->TransitToUpgradeAsync().Forget();
    RunSeconds(0.3f);
    // Both this look and the move before it would switch dragging on at their end. The move home
    // has to cancel that, even after their time is up.
    Rig->LookTarget({2, 0, 2});
    Rig->TransitToHomeAsync().Forget();
    RunSeconds(2);
    EXPECT_EQ(View(), "Home");
    EXPECT_FALSE(Rig->CanDrag);
}

TEST_F(DayCameraTest, AfterAPaintingItCutsToTheSignAndGlidesToTheNormalHomeView) {
    Rig->IsCustomerOnly = true;
    const Task<> move = Rig->TransitToHomeAsyncForSignboard();
    RunFrames(3);
    // A blend from home would still be near 0 after three frames; only a cut is already at the
    // sign, at 40.
    EXPECT_NEAR(Rig->GetCamera()->Object()->Position().x, 40, 0.5f);
    RunSeconds(0.5f);
    EXPECT_FALSE(move.IsDone());
    RunSeconds(0.6f);
    EXPECT_TRUE(move.IsDone());
    // Not the customer's view, although IsCustomerOnly is set.
    EXPECT_EQ(View(), "Home");
}

TEST_F(DayCameraTest, ADragPansAndGlidesOnToTheEdgeOfTheRange) {
    // About 0.648 for a drag of 100; z moves by the same amount the other way.
    constexpr float Step = 7 * 100 / 1080.0f;
    Drag({100, 100});
    EXPECT_NEAR(glm::distance(Pan(), {Step, 0, -Step}), 0, 1e-4f);
    Pointer::Lift();
    RunFrames();
    // The first frame of the glide adds 0.96 of the drag's step, to about 1.27.
    EXPECT_NEAR(Pan().x, Step * 1.96f, 1e-4f);
    RunSeconds(2);
    // The corner of the range at (5, 0, -5), seen from the pivot.
    EXPECT_NEAR(glm::distance(Pan(), {4, 0, -6}), 0, 1e-4f);
}

TEST_F(DayCameraTest, LookingAtAFarPointStopsTheGlideAndPansToTheNearestPointInRange) {
    Drag({100, 100});
    Pointer::Lift();
    // Comes while the glide is under way, which would otherwise carry the target towards the
    // opposite edge on x.
    Rig->LookTarget({-30, 3, 2});
    EXPECT_FALSE(Rig->CanDrag);
    RunSeconds(1);
    EXPECT_TRUE(Rig->CanDrag);
    // The nearest point is at x -5 and z 2, which is (-6, 0, 1) from the pivot; the height of 3 is
    // ignored.
    EXPECT_NEAR(glm::distance(Pan(), {-6, 0, 1}), 0, 1e-4f);
    Rig->Reset();
    EXPECT_EQ(Pan(), Vec3(0));
}

} // namespace
} // namespace Pellbrook::Day
