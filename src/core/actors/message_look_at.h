#pragma once

#include "core/game.h"

namespace Pellbrook {

struct MessageLookAtFields {
    ObjectRef _target;
};

/// Keeps a speech bubble turned towards a target, in the ground plane.
class MessageLookAt : public Authored<MessageLookAtFields> {
private:
    static constexpr float TurnPerFrame = 0.1f;

    // A car that is handed on outlives the level that held its target.
    void OnUpdate() override {
        if (_target) {
            const Vec3 direction = (_target->Position() - Object()->Position()) * Vec3(1, 0, 1);
            Object()->SetRotation(Nlerp(Object()->Rotation(), LookRotation(direction), TurnPerFrame));
        }
    }
};

} // namespace Pellbrook
