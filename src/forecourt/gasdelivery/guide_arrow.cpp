/*
 * Runs an endless loop that moves roles, not arrows, round a ring: Head marks the arrow that
 * leaves, and those after it each move one place forward.
 */
#include "forecourt/gasdelivery/guide_arrow.h"

#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook::GasDelivery {

void GuideArrow::OnFirstFrame() {
    _move = Move();
}

// It is not started again when it is switched back on.
void GuideArrow::OnDisable() {
    // The loop is cancelled before its tweens die, because a killed sequence ends the wait in Move
    // and a live loop would begin another step.
    if (_move) {
        _move->Cancel();
    }
    killTweens();
}

void GuideArrow::killTweens() {
    for (const Tween& tween : _arrowTweens) {
        tween.Kill();
    }
    if (_sequence) {
        _sequence->Kill();
    }
}

Task<> GuideArrow::Move() {
    const int count = static_cast<int>(_arrows.size());
    if (count == 0) {
        co_return;
    }
    for (;;) {
        // With fewer than four arrows one arrow takes several roles: the later ones win.
        const auto arrow = [&](int offset) { return _arrows[(Head + offset) % count]; };
        const Ref<RectTransform> leaving = arrow(0);
        _arrowTweens[0] = Tween::Scale(leaving->Object(), 0, StepSeconds).Eased(Ease::Linear);
        for (std::size_t index = 0; index < StepX.size(); ++index) {
            _arrowTweens[index + 1] =
                UiTween::AnchoredMoveX(arrow(static_cast<int>(index) + 1), StepX[index], StepSeconds)
                    .Eased(Ease::Linear);
        }
        const Sequence sequence(this);
        sequence.Append(_arrowTweens[0]).Join(_arrowTweens[1]).Join(_arrowTweens[2]).Join(_arrowTweens[3]);
        _sequence = sequence;
        co_await WaitUntil([sequence] { return sequence.IsComplete() || !sequence.IsAlive(); });

        // With four arrows, this one waits at -300 and is the fourth in the next round, where it
        // goes to -150, while the arrow now at 150 leaves.
        leaving->SetAnchoredPosition(RearPosition);
        leaving->Object()->SetLocalScale(RearScale);
        Head = (Head + 1) % count;
    }
}

} // namespace Pellbrook::GasDelivery
