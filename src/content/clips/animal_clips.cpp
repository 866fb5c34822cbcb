/*
 * Makes three looping animal clips, each built on first use and then cached. All their motion is a
 * rocking between two values, and as every rocking ends on the value it began with, the clips
 * repeat without a jump.
 */
#include "content/clips/animal_clips.h"

#include "content/clips/clip_cache.h"

namespace Pellbrook::Content::Clips {
namespace {

using namespace Engine;

/// From one value to the other and back, `times` over in `seconds`.
Keys<Vec3> rocking(Vec3 from, Vec3 to, int times, float seconds) {
    // Each round takes two keys, and one more closes the run: 2 rounds in 2.4 seconds give keys at
    // 0, 0.6, 1.2, 1.8 and 2.4. `times` must be at least 1, as it is divided by.
    Keys<Vec3> keys;
    for (int i = 0; i <= times * 2; ++i) {
        keys.push_back({seconds * static_cast<float>(i) / static_cast<float>(times * 2), i % 2 == 0 ? from : to});
    }
    return keys;
}

} // namespace

ClipPtr AnimalStay() {
    return CachedClip("AnimalStay", [] {
        constexpr float Seconds = 2.4f;
        return ClipBuilder("AnimalStay", Seconds)
            .Loops()
            .Offset("Trunk", rocking(Vec3(0), {0, -0.008f, 0}, 2, Seconds))
            .Rotation("Head", rocking({-6, -16, 8}, {-2, 16, -8}, 1, Seconds))
            .Rotation("Tail", rocking({0, 0, -14}, {0, 0, 14}, 3, Seconds))
            .Build();
    });
}

ClipPtr AnimalFrolic() {
    return CachedClip("AnimalFrolic", [] {
        constexpr float Seconds = 1.2f;
        return ClipBuilder("AnimalFrolic", Seconds)
            .Loops()
            .Offset("Trunk", rocking(Vec3(0), {0, 0.05f, 0}, 2, Seconds))
            .Rotation("Trunk", rocking(Vec3(0), {-16, 0, 0}, 2, Seconds))
            .Rotation("Head", rocking({-6, 0, 12}, {-6, 0, -12}, 1, Seconds))
            .Rotation("Tail", rocking({0, 0, -26}, {0, 0, 26}, 4, Seconds))
            .Build();
    });
}

ClipPtr AnimalWalk() {
    return CachedClip("AnimalWalk", [] {
        constexpr float Seconds = 0.6f;
        ClipBuilder clip("AnimalWalk", Seconds);
        for (const AnimalLeg& leg : AnimalLegs) {
            // The product of the signs pairs the legs diagonally: front left and hind right start
            // at -26, the other two at 26.
            const Vec3 swing{26 * leg.Right * leg.Ahead, 0, 0};
            clip.Rotation(leg.Name, rocking(swing, -swing, 1, Seconds));
        }
        // The trunk is lowest with the legs spread and highest as they pass, hence two rounds to
        // their one.
        return clip.Loops()
            .Offset("Trunk", rocking({0, -0.014f, 0}, Vec3(0), 2, Seconds))
            .Rotation("Head", rocking({3, 0, 0}, {-4, 0, 0}, 2, Seconds))
            .Rotation("Tail", rocking({0, 0, -16}, {0, 0, 16}, 1, Seconds))
            .Build();
    });
}

} // namespace Pellbrook::Content::Clips
