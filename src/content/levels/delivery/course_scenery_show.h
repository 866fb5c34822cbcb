#pragma once

#include "core/game.h"
#include "forecourt/gasdelivery/stage_type.h"

namespace Pellbrook::Content {

struct CourseSceneryShowFields {
    GasDelivery::StageType _stage = GasDelivery::StageType::Stage1;
};

/// Builds a course's scenery when the course is first shown, so that a level pays only for the course that it plays.
class CourseSceneryShow : public Authored<CourseSceneryShowFields> {
    void OnCreate() override;
};

/// Models what `CourseSceneryShow` shows for that course. It touches no scene, and may run on a worker thread.
void ReadyCourseScenery(GasDelivery::StageType stage);

} // namespace Pellbrook::Content
