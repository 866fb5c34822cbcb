/*
 * Shows a course's scenery on an object, or readies it beforehand, through the props library.
 */
#include "content/levels/delivery/course_scenery_show.h"

#include "content/levels/delivery/course_scenery.h"

namespace Pellbrook::Content {

namespace {

// Shared with the key by both calls, so that what is readied matches what is shown.
constexpr Props::SceneryOptions CourseDetail{.Detail = 0.7f};

} // namespace

void CourseSceneryShow::OnCreate() {
    const CourseLayout& layout = CourseOf(_stage);
    // The lambda may keep a reference, as `CourseOf` returns an element of a static table.
    Props::ShowScenery(Object(), "Delivery/" + layout.Name, [&layout] { return CourseScenery(layout); }, CourseDetail);
}

void ReadyCourseScenery(GasDelivery::StageType stage) {
    const CourseLayout& layout = CourseOf(stage);
    Props::ReadyScenery("Delivery/" + layout.Name, [&layout] { return CourseScenery(layout); }, CourseDetail);
}

} // namespace Pellbrook::Content
