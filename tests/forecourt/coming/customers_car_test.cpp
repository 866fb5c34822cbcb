/*
 * Drives a CustomersCar built from bare templates along a four-node path, without a level around
 * it. Time passes only through RunSeconds, so the tests can sample position, clip and callback at
 * chosen moments of leaving and arriving. Leave reports through Outcome; Coming reports through
 * its own callback.
 */
#include "engine/ui/ui_builder.h"
#include "forecourt/coming/customers_car.h"
#include "forecourt/coming/drive_path.h"
#include "forecourt/coming/driver.h"
#include "support/engine_test.h"

namespace Pellbrook::Coming {
namespace {

ClipPtr clipOf(const std::string& name) {
    return ClipBuilder(name, 1).Build();
}

void describeDriver(Builder figure) {
    figure.Add<Driver>({._clipPlayer = figure.Add<ClipPlayer>(),
                        ._idle = clipOf("Idle"),
                        ._nod = clipOf("Nod"),
                        ._good = clipOf("Good"),
                        ._bad = clipOf("Bad")});
}

/// From z = -10 to the pump at the origin; then 20 m ahead, and 20 m to the right.
void describeCar(Builder root) {
    // The order of the nodes is the route: the car comes in from the first to the second and
    // leaves through the third and fourth.
    DrivePath::Fields path;
    for (const Vec3& point : {Vec3(0, 0, -10), Vec3(0), Vec3(0, 0, 20), Vec3(20, 0, 20)}) {
        path._nodes.push_back(root.Child("Node").At(point).Add<DriveNode>());
    }
    const Builder position = root.Child("CarPosition");
    const UiBuilder request = OverlayCanvas(root.Child("Request"));
    root.Add<CustomersCar>({._path = root.Add<DrivePath>(path),
                            ._carParent = position,
                            ._driverParent = position.Child("DriverPosition"),
                            ._driverCanvas = request,
                            ._driverMessage = request.Child("Text").Says("", {})});
}

struct CustomersCarTest : EngineTest {
    void SeatDriver() { DriverTemplate.Instantiate(Car->_driverParent); }
    void Leave() {
        Car->Leave([this](bool isSuccess) { Outcome = isSuccess; });
    }

    bool IsPlaying(ClipPtr DriverFields::* clip) const {
        // The clip is named by a pointer to member and looked up in the seated driver, so a driver
        // must be there before the call.
        return Car->_driver->_clipPlayer->IsPlaying(*Car->_driver.*clip);
    }
    Vec3 Position() const { return Car->_carParent->Position(); }

    ObjectTemplate DriverTemplate{"Driver", describeDriver};
    Ref<CustomersCar> Car = ObjectTemplate("Car", describeCar).Instantiate()->Get<CustomersCar>();
    // Starts empty, which lets a test tell "not reported yet" from a reported false.
    std::optional<bool> Outcome;
};

TEST_F(CustomersCarTest, AServedCustomerSetsOffAtOnceAndTakesTwentySecondsForTheWayOut) {
    SeatDriver();
    Car->IsSuccess = true;
    Leave();
    RunSeconds(0.5f);
    // The way out is 20 m ahead and 20 m to the right, 40 m in 20 s or 2 m/s, so half a second
    // gives 1 m.
    EXPECT_NEAR(Position().z, 1, 0.05f);
    EXPECT_TRUE(IsPlaying(&Driver::_good));
    EXPECT_EQ(Outcome, std::nullopt);
    RunSeconds(0.6f);
    EXPECT_EQ(Outcome, true);

    // This brings the time to 15 s and the way to 30 m: the first 20 m end at the corner, the
    // other 10 m are x. The last 6 s pass the 20 s mark, so the car must rest exactly on the last
    // node.
    RunSeconds(13.9f);
    EXPECT_NEAR(Position().x, 10, 0.05f);
    EXPECT_NEAR(Car->_carParent->Forward().x, 1, 0.01f);
    RunSeconds(6);
    EXPECT_EQ(Position(), Vec3(20, 0, 20));
}

TEST_F(CustomersCarTest, AnUnservedCustomerSulksFirst) {
    SeatDriver();
    // IsSuccess is left as built, which counts as unserved.
    Leave();
    RunSeconds(0.9f);
    EXPECT_EQ(Position(), Vec3(0));
    RunSeconds(0.6f);
    EXPECT_GT(Position().z, 0);
    EXPECT_TRUE(IsPlaying(&Driver::_idle));
    RunSeconds(0.6f);
    EXPECT_EQ(Outcome, false);
}

TEST_F(CustomersCarTest, ArrivesNodsAndOnlyThenShowsTheRequest) {
    Car->Init({._key = "COMING_PREMIUM", ._car = {"Body", [](Builder) {}}, ._driver = DriverTemplate});
    bool hasArrived = false;
    Car->Coming([&] { hasArrived = true; });
    // Coming places the car on the first node at once, before a frame has run.
    EXPECT_EQ(Position().z, -10);
    RunSeconds(2);
    EXPECT_EQ(Position(), Vec3(0));
    EXPECT_FALSE(Car->_driverCanvas->IsEnabled());
    RunSeconds(1);
    EXPECT_TRUE(hasArrived);
    EXPECT_TRUE(Car->_driverCanvas->IsEnabled());
    // The shown word is derived from the key COMING_PREMIUM given to Init.
    EXPECT_EQ(Car->_driverMessage->GetText(), "Premium");
}

} // namespace
} // namespace Pellbrook::Coming
