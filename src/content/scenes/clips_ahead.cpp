/*
 * Walks one counter through three groups of clips, handling a single clip per update.
 */
#include "content/scenes/clips_ahead.h"

#include "content/clips/staff_clips.h"
#include "content/levels/visitor/visitor_clips.h"

namespace Pellbrook::Content {

void BakesClipsAhead::OnUpdate() {
    const std::size_t staff = Clips::StaffClipCount();
    const std::span<const ClipFetch> visitor = VisitorClips();
    if (_baked < staff) {
        Clips::StaffClip(_baked);
    } else if (_baked == staff) {
        Clips::MascotDance();
    } else if (_baked - staff - 1 < visitor.size()) {
        // With 4 staff clips, counts 0 to 3 are staff, 4 is the mascot and 5 is the visitor's
        // first.
        visitor[_baked - staff - 1]();
    } else {
        SetEnabled(false);
        return;
    }
    ++_baked;
}

} // namespace Pellbrook::Content
