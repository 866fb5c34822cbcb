/*
 * Draws people in the middle of their movements, as contact sheets for judging poses by eye. Clips
 * are frozen at chosen moments rather than played, and the pictures of a sheet are tiled into one
 * image. DrawClips makes a scene with a figure for each strip and hands its player to filmStrips,
 * which adds the floor and shoots; drivers builds its own scenes, because there the vehicle
 * decides where the person sits.
 */
#include "content/clips/gestures.h"
#include "content/clips/staff_clips.h"
#include "content/clips/walks.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/vehicles.h"
#include "core/actors/car_skin_root.h"
#include "core/game.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {
namespace {

using namespace Content;
using Clips::Gesture;
using Clips::Stance;

constexpr int FramesPerClip = 6;

/// Moments spread over each clip, two clips to a row.
Bitmap filmStrips(Studio& studio, const std::vector<ClipPtr>& clips, Ref<ClipPlayer> player, float yaw) {
    studio.AddFloor();
    const Orbit view{.Target = {0, 0.88f, 0}, .Pitch = 10, .Yaw = yaw, .Distance = 7.4f, .FieldOfView = 15};
    std::vector<Bitmap> frames;
    for (const ClipPtr& clip : clips) {
        for (int frame = 0; frame < FramesPerClip; ++frame) {
            // Speed 0 holds the pose while it is shot. The start is a share of the clip: with six
            // frames, 0.6 / 6 = 0.1 for the first and 5.6 / 6 = 0.93 for the last, so neither end
            // of the clip is shown.
            player->Play(clip).AtSpeed(0).From((static_cast<float>(frame) + 0.6f) / FramesPerClip);
            frames.push_back(studio.Shoot(view, {165, 210}));
        }
    }
    // Twelve pictures to a row. An odd number of clips leaves the last row half filled.
    return Studio::Tile(frames, FramesPerClip * 2);
}

// Clips come in the order of the enum, so a new gesture shows up in the standing and seated sheets
// without a change here.
std::vector<ClipPtr> gesturesIn(Stance stance) {
    std::vector<ClipPtr> clips;
    for (const Gesture gesture : EnumValues<Gesture>()) {
        clips.push_back(Clips::Perform(gesture, stance));
    }
    return clips;
}

/// Customers seated as the game seats them, seen from the pump.
Bitmap drivers(Studio& studio) {
    struct Ride {
        CarSkinId Vehicle;
        Stance Seat;
        CustomerSkinId Driver;
    };
    // The stance must suit the vehicle, as it picks the clips that the driver performs: both cars
    // share one, while the three motorcycles have one each.
    constexpr Ride Rides[] = {{CarSkinId::SmallBlue, Stance::Car, CustomerSkinId::Female01},
                              {CarSkinId::MuscleRed, Stance::Car, CustomerSkinId::Male04},
                              {CarSkinId::MotorcycleBigCruiser, Stance::BigCruiser, CustomerSkinId::Male02},
                              {CarSkinId::MotorcycleCruiser, Stance::Cruiser, CustomerSkinId::Female09},
                              {CarSkinId::MotorcycleNakedWhite, Stance::NakedBike, CustomerSkinId::Male09}};
    // Each gesture is paired with the moment at which it is frozen.
    constexpr std::pair<Gesture, float> Moments[] = {{Gesture::Rest, 0},
                                                     {Gesture::Idle, 0},
                                                     {Gesture::Greet, 0.42f},
                                                     {Gesture::HoldOut, 0.8f},
                                                     {Gesture::Pleased, 0.5f}};
    std::vector<Bitmap> pictures;
    for (const Ride& ride : Rides) {
        const Builder root = studio.NewScene();
        studio.AddFloor();
        const Builder vehicle = root.Child("Vehicle");
        Vehicles::BuildVehicle(vehicle, ride.Vehicle);
        // The seat can be asked for only after the vehicle is built, since the component that
        // knows it comes with the model.
        const Vec3 seat = vehicle->Get<CarSkinRoot>()->SeatPoint();
        // The person's origin is set below the seat by the height of seated hips, so that the hips
        // meet the seat point.
        const Builder driver = root.Child("Driver").At(seat - Axis::Up * People::Measure::SeatedHipsHeight);
        const Ref<ClipPlayer> player = People::AddPerson(driver, People::Cast::Customer(ride.Driver));
        for (const auto& [gesture, time] : Moments) {
            player->Play(Clips::Perform(gesture, ride.Seat)).AtSpeed(0).From(time);
            pictures.push_back(studio.Shoot(
                {.Target = seat + Vec3(-0.1f, 0.35f, 0.1f), .Pitch = 12, .Yaw = 115, .Distance = 3.6f}, {340, 300}));
        }
    }
    // One row for each ride and one column for each moment: 5 rides with 5 moments make 25
    // pictures.
    return Studio::Tile(pictures, std::size(Moments));
}

} // namespace

void DrawClips(Studio& studio) {
    // Starts a new scene for the figure. It runs while the arguments of filmStrips are evaluated,
    // so the floor added there lands in this scene.
    const auto enter = [&](const People::Appearance& who) {
        return People::AddPerson(studio.NewScene().Child("Figure"), who);
    };
    const People::Appearance& woman = People::Cast::Customer(CustomerSkinId::Female02);
    const People::Appearance& man = People::Cast::Customer(CustomerSkinId::Male01);
    std::vector<ClipPtr> sideways{Clips::Walk(), Clips::Run(), Clips::HoldHose(), Clips::VisitorWalk()};
    for (const Stance bike : {Stance::BigCruiser, Stance::Cruiser, Stance::NakedBike}) {
        // Two gestures on three bikes join the four clips above: 10 clips, or five rows of the
        // strip.
        sideways.push_back(Clips::Perform(Gesture::Greet, bike));
        sideways.push_back(Clips::Perform(Gesture::HoldOut, bike));
    }
    studio.Save("clips-standing", filmStrips(studio, gesturesIn(Stance::Standing), enter(man), 165));
    studio.Save("clips-seated", filmStrips(studio, gesturesIn(Stance::Car), enter(man), 115));
    studio.Save("clips-moving", filmStrips(studio, sideways, enter(woman), 105));
    studio.Save("clips-drivers", drivers(studio));
    studio.Save("clips-staff", filmStrips(studio, Clips::StaffClips(), enter(People::Cast::EliteStaff(0)), 172));
    const Ref<ClipPlayer> mascot = People::AddMascot(studio.NewScene().Child("Mascot").Scaled(0.8f));
    studio.Save("clips-mascot", filmStrips(studio, {Clips::MascotDance(), Clips::Walk()}, mascot, 172));
}

} // namespace Pellbrook::Gallery
