#pragma once

#include "content/models/people/pose.h"

namespace Pellbrook::Content::People {

/// A joint relative to its parent.
struct JointPose {
    Vec3 Offset{0}; ///< From where the skeleton has it.
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1};
    bool IsShown = true;
};

/// Where the thumb points while it is modelled, with x measured outwards.
inline const Vec3 ModelledThumb = Normalized(Vec3(-0.2f, -0.5f, 0.85f));

/// Works out the joints that bring the average figure into a pose.
PerJoint<JointPose> Solve(const Pose& pose);

} // namespace Pellbrook::Content::People
