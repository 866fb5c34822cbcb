/*
 * Presents the staff's clips as one numbered sequence, the ten welcomes first and the five dances
 * after them, and fetches each through the clip cache, which runs a clip's maker the first time
 * its key is asked for. The mascot's dance is built here and cached under a key of its own.
 */
#include "content/clips/staff_clips.h"

#include "content/clips/clip_cache.h"
#include "content/clips/staff_routines.h"
#include "core/game.h"

namespace Pellbrook::Content::Clips {
namespace {

ClipPtr mascotDance() {
    const Arm flapping = Arms::Waving.At({0.48f, 0.2f, 0.08f});
    const Pose low = Pose().Shift({0, -0.06f, 0}).Both(flapping).Feel(Faces::Glad);
    const Pose right = Pose()
                           .Shift({0.06f, -0.005f, 0})
                           .Sway({0, 10, -9})
                           .Step({{0.17f, 0.1f, 0.04f}, -15, 25}, {})
                           .Left(flapping)
                           .Right(Arms::Waving)
                           .Feel(Faces::Glad);
    const Pose high = Pose().Both(Arms::HandsUp).Feel(Faces::Delighted);
    Acting dance("MascotDance", low);
    // Each round lasts 0.26 + 0.24 + 0.26 + 0.24 = 1 second, so two seconds of bouncing come
    // before the jump.
    for (int i = 0; i < 2; ++i) {
        dance.To(0.26f, right).To(0.24f, low).To(0.26f, right.Mirrored()).To(0.24f, low);
    }
    return dance.To(0.16f, low.Shift({0, -0.05f, 0}).Bend({7, 0, 0}).Feel(Faces::Content))
        .To(0.1f, high, Ease::InQuad)
        .To(0.24f, high.Jump(0.3f), Ease::OutQuad)
        .To(0.24f, high, Ease::InQuad)
        .To(0.1f, low.Shift({0, -0.05f, 0}), Ease::OutQuad)
        .To(0.24f, Pose().Both(flapping).Feel(Faces::Glad))
        .Loop(0.24f);
}

} // namespace

std::size_t StaffClipCount() {
    return StaffWelcomes().size() + StaffDances().size();
}

ClipPtr StaffClip(std::size_t index) {
    const std::span<const ClipFetch> welcomes = StaffWelcomes();
    // Indices past the welcomes run on into the dances, so 12 picks dance 2. `index` must be below
    // `StaffClipCount()`.
    const ClipFetch make = index < welcomes.size() ? welcomes[index] : StaffDances()[index - welcomes.size()];
    return CachedClip(fmt::format("Staff/{}", index), make);
}

std::vector<ClipPtr> StaffClips() {
    std::vector<ClipPtr> clips;
    for (std::size_t index = 0; index < StaffClipCount(); ++index) {
        clips.push_back(StaffClip(index));
    }
    return clips;
}

ClipPtr MascotDance() {
    return CachedClip("MascotDance", mascotDance);
}

} // namespace Pellbrook::Content::Clips
