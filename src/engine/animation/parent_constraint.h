#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

struct ConstraintSource {
    ObjectRef Object;
    float Weight = 1;
};

struct ParentConstraintFields {
    std::vector<ConstraintSource> _sources;
};

/// Moves and turns its object as if it were a child of its sources, from where it stands when it is enabled. With
/// several it takes their weighted mean, as a link of a hose does between the two ends. Disabled, it lets go.
class ParentConstraint : public Authored<ParentConstraintFields> {
private:
    /// The object's pose as one source sees it.
    struct Hold {
        ConstraintSource Source;
        Vec3 Position;
        Quat Rotation;
    };

    void OnCreate() override;
    void OnEnable() override;
    void follow();

    std::vector<Hold> _holds;
};

} // namespace Engine
