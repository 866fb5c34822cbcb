#include "content/levels/delivery/course_scenery_show.h"

#include "content/levels/delivery/course_scenery.h"

namespace Pellbrook::Content {

void CourseSceneryShow::OnCreate() {
    const CourseLayout& layout = CourseOf(_stage);
    Props::ShowScenery(Object(), "Delivery/" + layout.Name, [&layout] { return CourseScenery(layout); },
                       {.Detail = 0.7f});
}

} // namespace Pellbrook::Content
