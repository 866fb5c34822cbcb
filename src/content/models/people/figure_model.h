#pragma once

#include "content/models/people/skeleton.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::People {

/// A figure's meshes, each in the space of the joint that carries it; null where a joint shows nothing.
struct Figure {
    Skeleton Bones;
    PerJoint<MeshPtr> Meshes;
};

/// A figure while it is modelled: for each joint, the model that moves with it, in the figure's space.
class FigureModel {
public:
    FigureModel(const Skeleton& skeleton, DetailLevel detail) : Bones(skeleton), _detail(detail) {}

    Skeleton Bones;

    bool IsCloseUp() const { return _detail == DetailLevel::CloseUp; }

    Model& On(Joint joint) { return _plain[joint]; }

    /// Like `On`, for pieces that darken each other where they meet.
    Model& Occluded(Joint joint) { return _occluded[joint]; }

    Figure Build() const;

private:
    DetailLevel _detail;
    PerJoint<Model> _plain;
    PerJoint<Model> _occluded;
};

// Skin and cloth run across joints, where a gradient would show as a step.
constexpr Finish SkinFinish(Color color) {
    return {color, 0.08f, 0.32f, 0};
}

constexpr Finish ClothFinish(Color color) {
    return {color, 0.1f, 0.06f, 0};
}

constexpr Finish HairFinish(Color color) {
    return {color, 0.22f, 0.12f, 0.22f};
}

} // namespace Pellbrook::Content::People
