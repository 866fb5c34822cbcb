#pragma once

#include "core/game.h"
#include "engine/animation/clip.h"
#include "engine/reactive/subject.h"
#include "forecourt/gasdelivery/stage_type.h"

namespace Engine {
class ClipPlayer;
} // namespace Engine

namespace Pellbrook::GasDelivery {

class Goal;

/// The one course of the level: where the tanker starts, where it delivers, and who meets it there.
struct StagePropsFields {
    /// The member of staff at the delivery point, hidden until the tanker has parked.
    struct Staff {
        Ref<ClipPlayer> _animation; ///< Its object is the staff member.
        ClipPtr _refueling;
        ClipPtr _thanks;

        static constexpr float TurnSeconds = 0.3f;
        static constexpr float ThanksYaw = 215;

        void Show() const;
        /// Turns to the driver and says thank you.
        void Thanks(StageType stageType) const;
    };

    ObjectRef _startPosition;
    Ref<Goal> _goal;
    ObjectRef _message; ///< The hint on the course.
    Staff _staff;
    ObjectRef _nozzle; ///< In the tanker's filler, for the refuelling view.
};

class StageProps : public Authored<StagePropsFields> {
public:
    /// Every value of the goal's `IsGoal`, from the moment of `Init`.
    Subject<bool> OnPassedGoal;

    Vec3 CarPosition() const { return _startPosition->Position(); }
    Quat CarRotation() const { return _startPosition->Rotation(); }
    Vec3 GoalPosition() const;
    Quat GoalRotation() const;
    const Staff& StaffMember() const { return _staff; }

    /// Shows the course and starts listening to its goal.
    void Init();
    void StopGoalEffect() const;
    void HideMessage() const;
    void Refueling() const;
    void Thanks(StageType stageType) const;

private:
    void OnGoal(bool value) { OnPassedGoal.Emit(value); }
};

} // namespace Pellbrook::GasDelivery
