#include "content/clips/clip_cache.h"
#include "content/levels/visitor/visitor_clips.h"
#include "engine/scene/object_template.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using VisitorClipsTest = GameTest;

// The day's first arrival baked every clip of the visitor's car in the frame that brought it, beside home's first
// drawing. The start-up screen, which shows for a second at least, bakes them first.
TEST_F(VisitorClipsTest, TheStartUpScreenBakesEveryClipTheVisitorsCarIsGiven) {
    Start();
    for (std::size_t frame = 0; frame < Content::VisitorClips().size(); ++frame) {
        Game->Step();
    }
    const std::size_t built = Content::Clips::BuiltClipCount();
    for (const Content::ClipFetch fetch : Content::VisitorClips()) {
        fetch();
    }
    EXPECT_EQ(Content::Clips::BuiltClipCount(), built) << "each was baked ahead";
    FindTemplate("Levels/Visitor").Instantiate()->Destroy();
    EXPECT_EQ(Content::Clips::BuiltClipCount(), built) << "the car is given no other";
}

} // namespace
} // namespace Pellbrook::Playtest
