#include "core/level/level_catalogue.h"
#include "engine/runtime/screen.h"
#include "forecourt/park/park_car.h"
#include "forecourt/park/park_game_controller.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using Park::ParkCar;
using Park::ParkGameController;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct ParkTest : GameTest {
    void Open(const std::string& record) {
        Level = StartLevel<ParkGameController>(record);
        ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsPlaying(); }, 5));
    }

    Ref<ParkCar> Car(std::size_t index) const { return Level->Cars().at(index); }
    Vec3 CarAt(std::size_t index) const { return Car(index)->CarModel()->Position(); }

    /// Drags from a car's start mark to `to`, in steps that a hand makes, and lets go.
    void Draw(std::size_t index, Vec3 to) {
        const Vec3 from = Car(index)->StartPos();
        Game->Down(ScreenPointOf(from));
        constexpr int Steps = 30;
        for (int i = 1; i <= Steps; ++i) {
            Game->Move(ScreenPointOf(glm::mix(from, to, static_cast<float>(i) / Steps)));
        }
        Game->Up();
    }

    Ref<ParkGameController> Level;
};

TEST_F(ParkTest, ARouteToTheSpotParksTheCarAndTheCustomerSmilesTheLevelToItsEnd) {
    Open("Park1");
    Draw(0, Car(0)->ParkPos());
    EXPECT_TRUE(Car(0)->IsRouteFinished());
    EXPECT_EQ(Car(0)->MovePath().back(), Car(0)->ParkPos()) << "the route snaps onto the spot";
    ASSERT_TRUE(Game->WaitUntil([&] { return Car(0)->Parking; }, 6));
    EXPECT_LT(glm::distance(CarAt(0), Car(0)->ParkPos()), 0.01f);
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 3));
}

TEST_F(ParkTest, ARouteThatStopsShortLeavesTheCarStandingAndTheLevelOpen) {
    Open("Park1");
    const Vec3 halfway = glm::mix(Car(0)->StartPos(), Car(0)->ParkPos(), 0.5f);
    Draw(0, halfway);
    EXPECT_FALSE(Car(0)->IsRouteFinished());
    Game->Wait(3);
    EXPECT_LT(glm::distance(CarAt(0), halfway), 1.0f);
    EXPECT_FALSE(Car(0)->Parking);
    EXPECT_FALSE(Level->IsLevelCompleted());
}

TEST_F(ParkTest, ATouchOffTheDrawingGroundPicksNoCarAndAddsNothing) {
    Open("Park1");
    const Vec3 halfway = glm::mix(Car(0)->StartPos(), Car(0)->ParkPos(), 0.5f);
    Draw(0, halfway);
    Game->Wait(0.5f);
    const Vec3 driven = CarAt(0);
    ASSERT_GT(glm::distance(driven, Car(0)->StartPos()), 2) << "the car should be on its way";
    const std::size_t points = Car(0)->MovePath().size();

    const Vec2 sky{Screen::Size().x / 2, Screen::Size().y - 2};
    Game->Down(sky);
    Game->Move(sky - Vec2(40, 0));
    EXPECT_GT(glm::distance(CarAt(0), Car(0)->StartPos()), 2) << "a pick would have put the car back";
    EXPECT_EQ(Car(0)->MovePath().size(), points);
    Game->Up();
}

TEST_F(ParkTest, ARouteWithAPointRepeatedPlacesTheCarWithoutNaN) {
    Open("Park1");
    const Ref<ParkCar> car = Car(0);
    car->WorldFingerPos = car->StartPos();
    car->OnFingerDown();
    ASSERT_EQ(car->MovePath().size(), 2U);
    car->DoMovePath(0);
    const Vec3 place = CarAt(0);
    EXPECT_FALSE(glm::any(glm::isnan(place)));
    EXPECT_LT(glm::distance(place, car->StartPos()), 0.01f);
}

TEST_F(ParkTest, TwoCarsThatMeetCrashAndComeBackWithoutRoutesAfterThreeSeconds) {
    Open("Park3");
    // Both drive for the middle of the lot, and meet there at the same time.
    const Vec3 middle = (Car(0)->StartPos() + Car(1)->StartPos()) / 2.0f;
    Draw(0, middle);
    Draw(1, middle);
    ASSERT_TRUE(Game->WaitUntil([&] { return Car(0)->IsCrashed() && Car(1)->IsCrashed(); }, 3));
    Game->Wait(ParkCar::CrashSeconds - 0.3f);
    EXPECT_TRUE(Car(0)->IsCrashed());
    Game->Wait(0.5f);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(Car(i)->IsCrashed());
        EXPECT_TRUE(Car(i)->MovePath().empty());
        EXPECT_LT(glm::distance(CarAt(i), Car(i)->StartPos()), 0.01f);
    }
}

TEST_F(ParkTest, TheRetryButtonErasesEveryRoute) {
    Open("Park3");
    Draw(0, glm::mix(Car(0)->StartPos(), Car(0)->ParkPos(), 0.3f));
    ASSERT_FALSE(Car(0)->MovePath().empty());
    Level->OnResetButton();
    EXPECT_TRUE(Car(0)->MovePath().empty());
    EXPECT_FALSE(Level->IsDriving());
    EXPECT_LT(glm::distance(CarAt(0), Car(0)->StartPos()), 0.01f);
}

TEST_F(ParkTest, ARecordThatNamesNoStageOfTheLotIsRefused) {
    Start({.Level = "Park1"});
    const auto read = [](int stage) {
        LevelCatalogue::Read(
            RecordValue::Parse(fmt::format(R"({{"Type": "ParkData", "LevelControllerPrefab": "Levels/Park",
                "StageID": {}}})",
                                           stage),
                               "Bad.json"),
            "Bad");
    };
    EXPECT_NO_THROW(read(ParkData::StageCount - 1));
    for (const int stage : {-1, ParkData::StageCount}) {
        EXPECT_THAT([&] { read(stage); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("StageID"), HasSubstr("there is no stage"))));
    }
}

} // namespace
} // namespace Pellbrook::Playtest
