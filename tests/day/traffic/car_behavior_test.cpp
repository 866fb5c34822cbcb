/*
 * Runs one car along its path in simulated frames and checks where it stands and how fast it goes.
 * The fixture puts car, detector and path under one street, and the tests set trigger boxes on the
 * z axis whose tags tell the detector what it has met. Speed is read from the car's own movement.
 */
#include "day/traffic/car_behavior.h"

#include "day/traffic/car_detector.h"
#include "engine/camera/smooth_path.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace Pellbrook::Day {
namespace {

/// One car at the start of a straight path of 100 m, with its detector 3 m ahead.
class CarBehaviorTest : public EngineTest {
protected:
    CarBehaviorTest() {
        ObjectTemplate("Street", [this](Builder root) {
            const Builder car = root.Child("Car");
            const Builder detector = car.Child("Detector").At({0, 0, 3}).With<BoxCollider>({._isTrigger = true});
            Car = car.Add<CarBehavior>(
                {._path = root.Add<SmoothPath>({{Vec3(0), {0, 0, 100}}}), ._carDetector = detector.Add<CarDetector>()});
        }).Instantiate();
    }

    static Builder AddObstacle(const char* tag, float z) {
        return Builder(SceneObject::Create(tag)).At({0, 0, z}).Tagged(tag).With<BoxCollider>({._isTrigger = true});
    }

    float Z() const { return Car->Object()->Position().z; }

    // Moves the scene on by a frame itself, so each measurement also costs a little time.
    float MeasureSpeed() {
        const float before = Z();
        RunFrames();
        return (Z() - before) / FrameTime;
    }

    Ref<CarBehavior> Car;
};

TEST_F(CarBehaviorTest, CruisesAndStartsAgainAtTheEndOfItsPath) {
    RunSeconds(3);
    EXPECT_NEAR(MeasureSpeed(), 6, 0.05f);
    // This is 99.99 m along, and at 6 m/s a frame covers about 0.1 m, so the next one passes the
    // end.
    Car->SetNormalizedPosition(0.9999f);
    RunFrames();
    EXPECT_EQ(Z(), 0);
}

TEST_F(CarBehaviorTest, WaitsFiveSecondsAtAStopArea) {
    AddObstacle(CarDetector::StopAreaTag, 20);
    RunSeconds(3); // The detector meets the area about now.
    RunSeconds(4.5f);
    EXPECT_NEAR(MeasureSpeed(), 0, 0.01f);
    RunSeconds(3);
    EXPECT_GT(MeasureSpeed(), 5.9f);
}

TEST_F(CarBehaviorTest, StandsBehindAnotherCarUntilThatIsGone) {
    const Builder other = AddObstacle(CarDetector::CarTag, 20);
    RunSeconds(12);
    // With the detector 3 m ahead, it has come to about 19.7, next to the obstacle at 20.
    EXPECT_NEAR(Z(), 16.7f, 0.3f);
    other->SetActive(false);
    RunSeconds(2);
    EXPECT_GT(MeasureSpeed(), 5.9f);
}

TEST_F(CarBehaviorTest, AHiddenCarDoesNotWaitForOneThatHasLeftMeanwhile) {
    const Builder other = AddObstacle(CarDetector::CarTag, 20);
    RunSeconds(5);
    Car->Hide();
    other->Destroy();
    RunFrames(3);
    Car->Show();
    RunSeconds(2);
    EXPECT_GT(MeasureSpeed(), 5.9f);
}

} // namespace
} // namespace Pellbrook::Day
