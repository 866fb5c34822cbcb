/*
 * Draws routes for the cars of the parking level and checks how they are recorded, driven, drawn
 * and erased. Some tests go through the screen with Draw, which includes the controller's choice
 * of car; others set the finger on a car directly with TouchDown and HoldAt, to control the route
 * point by point. A touch-down puts cars back at their start marks and a lift lets them drive, so
 * the tests watch both the route and the car's place. The last test reads records as text and
 * checks the limits of the stage number.
 */
#include "core/actors/customer_car.h"
#include "core/actors/customer_skin.h"
#include "core/actors/emotion.h"
#include "core/level/level_catalogue.h"
#include "engine/render/polyline.h"
#include "engine/runtime/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "forecourt/park/park_car.h"
#include "forecourt/park/park_car_body.h"
#include "forecourt/park/park_dollar.h"
#include "forecourt/park/park_game_controller.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using Park::ParkCar;
using Park::ParkDollar;
using Park::ParkGameController;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct ParkTest : GameTest {
    void Open(const std::string& record) {
        Level = StartLevel<ParkGameController>(record);
        ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsPlaying(); }, 5));
    }

    // Uses at, so a wrong index throws instead of reading past the end of the list.
    Ref<ParkCar> Car(std::size_t index) const { return Level->Cars().at(index); }
    Vec3 CarAt(std::size_t index) const { return Car(index)->CarModel()->Position(); }

    /// Drags from a car's start mark to `to`, in steps that a hand makes, and lets go.
    void Draw(std::size_t index, Vec3 to) {
        // Routes ignore jumps of more than five metres, so one long move would add nothing. Thirty
        // steps keep each move short: a 15 m route goes forward by 0.5 m a step.
        const Vec3 from = Car(index)->StartPos();
        Game->Down(ScreenPointOf(from));
        constexpr int Steps = 30;
        for (int i = 1; i <= Steps; ++i) {
            Game->Move(ScreenPointOf(glm::mix(from, to, static_cast<float>(i) / Steps)));
        }
        Game->Up();
    }

    /// Starts a route for a car as a touch at `finger` would, without the controller's pick.
    static void TouchDown(const Ref<ParkCar>& car, Vec3 finger) {
        // The position goes in before the call so that the route begins from this touch and not
        // from an earlier one.
        car->WorldFingerPos = finger;
        car->OnFingerDown();
    }

    /// One frame with the finger held at `finger` for a car; gives the route's length in points.
    std::size_t HoldAt(const Ref<ParkCar>& car, Vec3 finger) {
        // Leaves FingerDown set, so that calls in a row act as one drag. A test that then places
        // the car itself has to clear the flag first.
        car->FingerDown = true;
        car->WorldFingerPos = finger;
        Game->Step();
        return car->MovePath().size();
    }

    std::vector<Ref<ParkDollar>> Dollars() const {
        // Inactive ones are included because a dollar that has been collected is switched off but
        // still belongs to the stage.
        return Level->_stageObj.at(Level->StageID())->GetAllInChildren<ParkDollar>(Search::IncludeInactive);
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
    // The car is only expected near the end of the drawn line, since the last recorded point may
    // lie a little off the place where the finger lifted.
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
    // A pick puts the car back on its start mark, which shows only if the car has already left it.
    ASSERT_GT(glm::distance(driven, Car(0)->StartPos()), 2) << "the car should be on its way";
    const std::size_t points = Car(0)->MovePath().size();

    // Two pixels below the top edge, as y counts upwards from the foot of the screen.
    const Vec2 sky{Screen::Size().x / 2, Screen::Size().y - 2};
    Game->Down(sky);
    Game->Move(sky - Vec2(40, 0));
    EXPECT_GT(glm::distance(CarAt(0), Car(0)->StartPos()), 2) << "a pick would have put the car back";
    EXPECT_EQ(Car(0)->MovePath().size(), points);
    // One metre past the end of the route, which is far enough to count as a step and too near to
    // count as a jump. If the car were still under control, this move would add a point.
    const Vec3 onward = halfway + glm::normalize(Car(0)->ParkPos() - halfway);
    Game->Move(ScreenPointOf(onward));
    Game->Move(ScreenPointOf(onward + Vec3(0.5f, 0, 0)));
    EXPECT_EQ(Car(0)->MovePath().size(), points) << "a touch begun off the ground drew on the last car's route";
    Game->Up();
}

TEST_F(ParkTest, ARouteWithAPointRepeatedPlacesTheCarWithoutNaN) {
    Open("Park1");
    const Ref<ParkCar> car = Car(0);
    car->WorldFingerPos = car->StartPos();
    car->OnFingerDown();
    // A touch exactly on the start mark gives a route of two points in the same place. The stretch
    // between them has no length, and taking a direction from it by division would give NaN.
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
    // With a crash of three seconds the two checks fall at about 2.7 s and 3.2 s, one on each side
    // of the moment when the cars come back.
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
    // Stops well short of the spot, so the route is unfinished and the car is under way when the
    // reset comes.
    Draw(0, glm::mix(Car(0)->StartPos(), Car(0)->ParkPos(), 0.3f));
    ASSERT_FALSE(Car(0)->MovePath().empty());
    Level->OnResetButton();
    EXPECT_TRUE(Car(0)->MovePath().empty());
    EXPECT_FALSE(Level->IsDriving());
    EXPECT_LT(glm::distance(CarAt(0), Car(0)->StartPos()), 0.01f);
}

TEST_F(ParkTest, ARouteSkipsTinyStepsIgnoresJumpsAndSnapsOntoTheSpot) {
    Open("Park1");
    const Ref<ParkCar> car = Car(0);
    const Vec3 start = car->StartPos();
    const Vec3 toward = glm::normalize(car->ParkPos() - start);
    TouchDown(car, start);
    ASSERT_EQ(car->MovePath().size(), 2U);

    EXPECT_EQ(HoldAt(car, start + 0.2f * toward), 2U) << "closer than a quarter metre to the last point";
    EXPECT_EQ(HoldAt(car, start + 6.0f * toward), 2U) << "a jump of more than five metres";
    std::size_t points = 2;
    // Steps of four metres lie between the quarter metre that is too little and the five metres
    // that are too much, so each adds one point: 2, then 3, then 4. The step that comes within
    // SnapReach adds two, its own and the spot.
    for (float along = 4; !car->IsRouteFinished(); along += 4) {
        ASSERT_LT(along, 40) << "the route never reached the spot";
        const std::size_t now = HoldAt(car, start + along * toward);
        const bool isNearSpot = glm::distance(start + along * toward, car->ParkPos()) < ParkCar::SnapReach;
        EXPECT_EQ(now, points + (isNearSpot ? 2 : 1)) << along;
        points = now;
    }
    EXPECT_EQ(car->MovePath().back(), car->ParkPos());
    // One metre aside would be a valid step on an open route, so only the finished state can keep
    // the count the same.
    EXPECT_EQ(HoldAt(car, car->ParkPos() + Vec3(1, 0, 0)), points) << "a finished route takes no more points";
}

TEST_F(ParkTest, ARouteBegunAgainIsDrawnAfreshEvenWithAsManyPoints) {
    Open("Park1");
    const Ref<ParkCar> car = Car(0);
    const Vec3 start = car->StartPos();
    const auto drawnSecondPoint = [&] {
        // The band is drawn in the car's own space with x and z as its two axes, so the route's
        // point is converted before the two are compared.
        const Vec3 local = car->Object()->ToLocal(car->MovePath().at(1));
        const std::vector<PolylinePoint>& drawn = car->_polyline->Points();
        return drawn.size() == 2 && glm::distance(drawn[1].Position, Vec2(local.x, local.z)) < 0.001f;
    };
    TouchDown(car, start + Vec3(1, 0, 0));
    Game->Step();
    EXPECT_TRUE(drawnSecondPoint());
    // This route has two points like the first. A band redrawn only when the number of points
    // changes would keep the old line.
    TouchDown(car, start + Vec3(-2, 0, 1));
    Game->Step();
    EXPECT_TRUE(drawnSecondPoint()) << "the band still shows the first route";
}

TEST_F(ParkTest, ACarTurnsHalfWayAtAGentleCornerAndAtOnceAtASharpOne) {
    Open("Park1");
    const Ref<ParkCar> car = Car(0);
    const Vec3 start = car->StartPos();
    // The three metres sideways turn the route away from the way the car faces at first, so that
    // there is an angle to turn through.
    const Vec3 toward = glm::normalize(car->ParkPos() - start + Vec3(3, 0, 0));
    TouchDown(car, start);
    // The route now runs 4 m out and 2 m back over the same line, so its far end is a full
    // reversal.
    HoldAt(car, start + 4.0f * toward);
    HoldAt(car, start + 2.0f * toward); // back along itself
    car->FingerDown = false;

    const Quat ahead = LookRotation(toward, Axis::Up);
    const float before = AngleBetween(car->CarModel()->Rotation(), ahead);
    // The angle must be well above the half degree allowed below, or half a turn could not be told
    // from none or from a whole one.
    ASSERT_GT(before, 5);
    car->DoMovePath(2);
    EXPECT_LT(glm::distance(car->CarModel()->Position(), start + 2.0f * toward), 0.01f);
    EXPECT_NEAR(AngleBetween(car->CarModel()->Rotation(), ahead), before / 2, 0.5f);
    // Five metres along is the 4 m out and 1 m of the way back, just past the reversal, where the
    // car must already face the other way.
    car->DoMovePath(5);
    EXPECT_LT(AngleBetween(car->CarModel()->Rotation(), LookRotation(-toward, Axis::Up)), 0.5f);
}

TEST_F(ParkTest, AFarTouchPicksTheNearestCarPutsEveryCarBackAndKeepsItsRoute) {
    Open("Park3");
    const Vec3 start = Car(1)->StartPos();
    const Vec3 toward = glm::normalize(Car(1)->ParkPos() - start);
    const Vec3 ahead = start + 6.0f * toward;
    Draw(1, ahead);
    Game->Wait(0.25f);
    // At 12 m a second a quarter of a second makes 3 m, with half a metre allowed for the frames.
    EXPECT_NEAR(glm::distance(CarAt(1), start), ParkGameController::DriveSpeed * 0.25f, 0.5f) << "12 m a second";
    ASSERT_TRUE(Game->WaitUntil([&] { return glm::distance(CarAt(1), ahead) < 0.3f; }, 2));
    const std::vector<Vec3> route = Car(1)->MovePath();

    // Beyond the end of car 1's route, far from both start marks, and nearer car 1 than car 0.
    const Vec3 beyond = ahead + 2.0f * toward;
    // The touch is about 8 m from the start mark. Within StartReach of the mark it would not be a
    // far touch, and this test would not cover the choice by nearness.
    ASSERT_GT(glm::distance(beyond, start), ParkCar::StartReach);
    Game->Down(ScreenPointOf(beyond));
    EXPECT_EQ(Level->ControlCar(), Car(1));
    EXPECT_EQ(Car(1)->MovePath(), route);
    EXPECT_LT(glm::distance(CarAt(1), start), 0.01f);
    EXPECT_FALSE(Level->IsDriving());
    Game->Up();
}

TEST_F(ParkTest, TheFirstCarIsTheCustomersModelTheOthersRedAndNobodyIsSeen) {
    Open("Park5");
    // The count is checked first because the loop below reads three cars by index.
    ASSERT_EQ(Level->Cars().size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const Ref<CustomerCar> model = Car(i)->_customerCar;
        EXPECT_EQ(model->CarSkinId(), i == 0 ? CarSkinId::SmallBlue : CarSkinId::MediumRed) << i;
        EXPECT_FALSE(model->CustomerSkin()->Object()->IsActive()) << i;
    }
}

TEST_F(ParkTest, ADollarOnTheWayShowsAStarAndComesBackAtTheNextTouch) {
    Open("Park1");
    const std::vector<Ref<ParkDollar>> dollars = Dollars();
    ASSERT_FALSE(dollars.empty());
    const Ref<ParkDollar> dollar = dollars.front();
    const Vec3 over = dollar->Object()->Position();
    Draw(0, {over.x, Car(0)->StartPos().y, over.z}); // the point of the ground under it
    ASSERT_TRUE(Game->WaitUntil([&] { return !dollar->Object()->IsActive(); }, 4));
    const Ref<Emotion> emote = Car(0)->_carBody->_emotion;
    EXPECT_EQ(emote->_icon->GetSprite(), emote->_atlas.at(Emotion::IconName(EmotionType::Star)));
    EXPECT_TRUE(emote->_icon->Object()->IsActiveInHierarchy());

    Game->Down(ScreenPointOf(Car(0)->StartPos()));
    Game->Up();
    EXPECT_TRUE(dollar->Object()->IsActive()) << "a touch-down brings every dollar back";
}

TEST_F(ParkTest, EachCarsColourGoesToItsRouteAndItsLetterAndLeavesTheEmotesTheirOwn) {
    Open("Park5");
    // Gathers inactive graphics as well, since the emotes are hidden until they are shown and
    // would otherwise be missed.
    const auto tints = [&](std::size_t index) {
        std::vector<Color> found;
        const ObjectRef emote = Car(index)->_carBody->_emotion->Object();
        for (const Ref<Graphic>& graphic : emote->GetAllInChildren<Graphic>(Search::IncludeInactive)) {
            found.push_back(graphic->Tint());
        }
        return found;
    };
    // Two empty lists are equal, so without this the comparison with the first car would pass on
    // nothing.
    ASSERT_FALSE(tints(0).empty());
    for (std::size_t i = 0; i < Level->Cars().size(); ++i) {
        const Color colour = Level->_colors.at(i);
        EXPECT_EQ(Car(i)->_polyline->GetColor(), colour) << i;
        const std::vector<Ref<Text>> letters = Car(i)->Object()->GetAllInChildren<Text>();
        ASSERT_FALSE(letters.empty()) << i;
        for (const Ref<Text>& letter : letters) {
            EXPECT_EQ(letter->Tint(), colour) << i;
        }
        EXPECT_EQ(Car(i)->Object()->Find("Start/Colour/Ring")->Get<Image>()->Tint(), colour) << i;
        EXPECT_EQ(tints(i), tints(0)) << "the Star and the Smile of car " << i << " look as the first car's do";
    }
    // If these two colours were the same, the checks above could not tell one car's colour from
    // the other's.
    EXPECT_NE(Level->_colors.at(0), Level->_colors.at(1));
}

TEST_F(ParkTest, ARecordThatNamesNoStageOfTheLotIsRefused) {
    Start({.Level = "Park1"});
    const auto read = [](int stage) {
        // The doubled braces come out as single ones after formatting, and only the empty pair
        // takes the stage number.
        LevelCatalogue::Read(
            RecordValue::Parse(fmt::format(R"({{"Type": "ParkData", "LevelControllerPrefab": "Levels/Park",
                "StageID": {}}})",
                                           stage),
                               "Bad.json"),
            "Bad");
    };
    // The last valid stage is accepted from the same text, so the refusals below can only come
    // from the number. They try the nearest value on each side of the range, -1 and StageCount.
    EXPECT_NO_THROW(read(ParkData::StageCount - 1));
    for (const int stage : {-1, ParkData::StageCount}) {
        EXPECT_THAT([&] { read(stage); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("StageID"), HasSubstr("there is no stage"))));
    }
}

} // namespace
} // namespace Pellbrook::Playtest
