#include "content/clips/clip_cache.h"
#include "content/clips/staff_clips.h"
#include "content/levels/visitor/visitor_clips.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "services/startup/scene_names.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using ClipsAheadTest = GameTest;

// The day scene baked the staff's clips as it was built, and the visitor's as its visitor came, in its first two
// frames. The start-up screen, which shows for a second at least, bakes them first.
TEST_F(ClipsAheadTest, TheStartUpScreenBakesTheClipsOfTheStaffAndOfTheVisitorsArrival) {
    Start();
    const std::size_t clips = Content::Clips::StaffClipCount() + 1 + Content::VisitorClips().size();
    for (std::size_t frame = 0; frame < clips; ++frame) {
        Game->Step();
    }
    ASSERT_EQ(Scene::LoadedName(), SceneNames::StartUp);
    const std::size_t built = Content::Clips::BuiltClipCount();
    Content::Clips::StaffClips();
    Content::Clips::MascotDance();
    for (const Content::ClipFetch fetch : Content::VisitorClips()) {
        fetch();
    }
    EXPECT_EQ(Content::Clips::BuiltClipCount(), built) << "each was baked ahead";
    FindTemplate("Levels/Visitor").Instantiate()->Destroy();
    EXPECT_EQ(Content::Clips::BuiltClipCount(), built) << "the visitor's car is given no other";
}

} // namespace
} // namespace Pellbrook::Playtest
