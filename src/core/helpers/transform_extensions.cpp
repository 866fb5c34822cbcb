/*
 * Destroys an object's children, and builds a tween that aligns one object with another.
 */
#include "core/helpers/transform_extensions.h"

namespace Pellbrook::TransformExtensions {

void DestroyChildren(ObjectRef self) {
    for (const ObjectRef& child : self->Children()) {
        child->Destroy();
    }
}

Tween TweenSync(ObjectRef self, ObjectRef dest, float duration, bool snapping) {
    const auto position = [self] { return self->Position(); };
    const auto place = [self, snapping](Vec3 point) { self->SetPosition(snapping ? glm::round(point) : point); };
    // The turn is joined to the move, so both run side by side over the same `duration`.
    return Sequence(self)
        .Append(Tween::Property(self, position, place, dest->Position(), duration))
        .Join(Tween::Rotation(self, dest->Rotation(), duration));
}

} // namespace Pellbrook::TransformExtensions
