#pragma once

#include "core/game.h"
#include "engine/animation/parent_constraint.h"

namespace Pellbrook::Nozzle {

struct NozzleConstraintFields {
    /// Those of the slack part of the hose come first.
    std::vector<Ref<ParentConstraint>> _constraints;
    /// The segments at the nozzle's end of the hose.
    std::vector<ObjectRef> _tubes;
};

/// What makes the hose follow the nozzle.
class NozzleConstraint : public Authored<NozzleConstraintFields> {
public:
    static constexpr std::size_t NonPlayableCount = 6;

    const std::vector<ObjectRef>& Tubes() const { return _tubes; }

    /// Leaves the slack part of the hose where it hangs.
    void ReleaseNonPlayable() {
        for (std::size_t index = 0; index < NonPlayableCount; ++index) {
            _constraints.at(index)->SetEnabled(false);
        }
    }

    void ReplaceTubeParent(ObjectRef parent) {
        for (const ObjectRef& tube : _tubes) {
            tube->SetParent(parent);
        }
    }
};

} // namespace Pellbrook::Nozzle
