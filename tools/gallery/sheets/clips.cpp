#include "content/clips/gestures.h"
#include "content/clips/staff_clips.h"
#include "content/clips/walks.h"
#include "content/models/people/people.h"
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
Bitmap filmStrips(Studio& studio, const std::vector<ClipPtr>& clips, const People::Appearance& who, float yaw) {
    const Ref<ClipPlayer> player = People::AddPerson(studio.NewScene().Child("Figure"), who);
    studio.AddFloor();
    const Orbit view{.Target = {0, 0.88f, 0}, .Pitch = 10, .Yaw = yaw, .Distance = 7.4f, .FieldOfView = 15};
    std::vector<Bitmap> frames;
    for (const ClipPtr& clip : clips) {
        for (int frame = 0; frame < FramesPerClip; ++frame) {
            player->Play(clip).AtSpeed(0).From((static_cast<float>(frame) + 0.6f) / FramesPerClip);
            frames.push_back(studio.Shoot(view, {165, 210}));
        }
    }
    return Studio::Tile(frames, FramesPerClip * 2);
}

std::vector<ClipPtr> gesturesIn(Stance stance) {
    std::vector<ClipPtr> clips;
    for (const Gesture gesture : EnumValues<Gesture>()) {
        clips.push_back(Clips::Perform(gesture, stance));
    }
    return clips;
}

} // namespace

void DrawClips(Studio& studio) {
    const People::Appearance& woman = People::Cast::Customer(CustomerSkinId::Female02);
    const People::Appearance& man = People::Cast::Customer(CustomerSkinId::Male01);
    std::vector<ClipPtr> sideways{Clips::Walk(), Clips::Run(), Clips::HoldHose(), Clips::VisitorWalk()};
    for (const Stance bike : {Stance::BigCruiser, Stance::Cruiser, Stance::NakedBike}) {
        sideways.push_back(Clips::Perform(Gesture::Greet, bike));
        sideways.push_back(Clips::Perform(Gesture::HoldOut, bike));
    }
    studio.Save("clips-standing", filmStrips(studio, gesturesIn(Stance::Standing), man, 165));
    studio.Save("clips-seated", filmStrips(studio, gesturesIn(Stance::Car), man, 115));
    studio.Save("clips-moving", filmStrips(studio, sideways, woman, 105));
    studio.Save("clips-staff", filmStrips(studio, Clips::StaffClips(), People::Cast::EliteStaff(0), 172));
}

} // namespace Pellbrook::Gallery
