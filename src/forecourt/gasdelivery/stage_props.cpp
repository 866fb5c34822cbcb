/*
 * Readies one course of the delivery and passes its goal's changes on to OnPassedGoal, which hears
 * nothing until Init has subscribed. Refueling brings out the staff member and the nozzle, and
 * Thanks turns the staff member before the thank-you clip plays.
 */
#include "forecourt/gasdelivery/stage_props.h"

#include "engine/animation/clip_player.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "forecourt/gasdelivery/goal.h"

namespace Pellbrook::GasDelivery {

void StagePropsFields::Staff::Show() const {
    _animation->Object()->SetActive(true);
    _animation->Play(_refueling);
}

// On the second course the driver sits on the other side of the staff member.
void StagePropsFields::Staff::Thanks(StageType stageType) const {
    // Stage2 gives -215, the same heading as 145; the other stages give 215.
    const float yaw = stageType == StageType::Stage2 ? -ThanksYaw : ThanksYaw;
    // The callback holds its own copies of the player and the clip, so it needs nothing from this
    // Staff when the turn ends.
    const Ref<ClipPlayer> animation = _animation;
    const ClipPtr thanks = _thanks;
    Tween::LocalEuler(animation->Object(), {0, yaw, 0}, TurnSeconds)
        .Eased(Ease::Linear)
        .OnComplete(animation, [animation, thanks] { animation->Play(thanks); });
}

Vec3 StageProps::GoalPosition() const {
    return _goal->Object()->Position();
}

Quat StageProps::GoalRotation() const {
    return _goal->Object()->Rotation();
}

void StageProps::Init() {
    Object()->SetActive(true);
    _goal->IsGoal.Subscribe(this, [this](bool value) { OnGoal(value); });
}

void StageProps::StopGoalEffect() const {
    _goal->StopEffect();
}

void StageProps::HideMessage() const {
    _message->SetActive(false);
}

void StageProps::Refueling() const {
    _staff.Show();
    _nozzle->SetActive(true);
}

void StageProps::Thanks(StageType stageType) const {
    _staff.Thanks(stageType);
}

} // namespace Pellbrook::GasDelivery
