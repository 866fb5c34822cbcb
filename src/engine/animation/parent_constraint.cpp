/*
 * Records the object's pose relative to each source when enabled, then rebuilds it from the
 * sources' current poses in every constraints phase while live. Changes to the sources count only
 * from the next enabling.
 */
#include "engine/animation/parent_constraint.h"

#include "engine/runtime/frame.h"

namespace Engine {

void ParentConstraint::OnCreate() {
    Frame::On(FramePhase::Constraints).Subscribe(this, [this] {
        if (IsLive()) {
            follow();
        }
    });
}

void ParentConstraint::OnEnable() {
    _holds.clear();
    for (const ConstraintSource& source : _sources) {
        if (source.Object && source.Weight > 0) {
            // Taking the source's rotation out lets the offset turn with it later.
            const Quat toSource = glm::inverse(source.Object->Rotation());
            const Vec3 offset = Object()->Position() - source.Object->Position();
            _holds.push_back({source, toSource * offset, toSource * Object()->Rotation()});
        }
    }
}

void ParentConstraint::follow() {
    Vec3 position(0);
    Quat rotation;
    float totalWeight = 0;
    for (const Hold& hold : _holds) {
        if (const ObjectRef& source = hold.Source.Object) {
            totalWeight += hold.Source.Weight;
            // A running mean: weights 1, 1 and 2 give shares 1, 1/2 and 1/2, which come to 1/4,
            // 1/4 and 1/2 in the end.
            const float share = hold.Source.Weight / totalWeight;
            position = glm::mix(position, source->Position() + source->Rotation() * hold.Position, share);
            rotation = glm::slerp(rotation, source->Rotation() * hold.Rotation, share);
        }
    }
    // With no source left, the object stays where it is.
    if (totalWeight > 0) {
        Object()->SetPosition(position);
        Object()->SetRotation(rotation);
    }
}

} // namespace Engine
