#pragma once

#include "content/models/people/figure_model.h"
#include "content/models/people/skull.h"

namespace Pellbrook::Content::People {

/// Eyes, brows and every mouth that a clip can show. Places the face's joints.
void AddFace(FigureModel& figure, const Skull& skull, const Appearance& who);

/// Where the right eye lies on the skull.
inline const Vec2 EyePlace{23, -3};

} // namespace Pellbrook::Content::People
