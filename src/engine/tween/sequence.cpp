/*
 * Plays a list of tweens on one time line. The builder methods place each tween at a start time
 * and lengthen the pass to hold it. When the sequence shows a share of its pass, `showTime` turns
 * that into a time and seeks the nested tweens to it, each measured from its own start.
 */
#include "engine/tween/tween_state.h"

namespace Engine {
namespace {

using Detail::Announce;
using Detail::TweenState;

class SequenceState final : public TweenState {
public:
    double LastStart = 0;

    void Add(const std::shared_ptr<TweenState>& tween, double start) {
        if (!tween || !tween->IsAlive) {
            return;
        }
        if (!IsAlive) {
            // A tween given to a dead sequence dies with it, rather than playing on alone.
            tween->Kill();
            return;
        }
        if (tween->IsNested || tween.get() == this || tween->Passes == Tween::Forever) {
            Raise("A sequence takes only tweens that end and that are in no other sequence");
        }
        tween->IsNested = true;
        _items.push_back({tween, start});
        // The tween's length is read here once, so its delay and loops must be set before.
        PassTime = std::max(PassTime, start + tween->TotalTime());
    }

private:
    struct Item {
        std::shared_ptr<TweenState> Nested;
        double Start = 0;
    };

    static constexpr double BeforeStart = -1;

    void Show(float share, bool isBeforeStart, Announce announce) override {
        showTime(isBeforeStart ? BeforeStart : share * PassTime, announce);
    }

    void EndPass(bool wasForwards, Announce announce) override {
        if (wasForwards) {
            showTime(PassTime, announce);
        }
        if (Looping == LoopMode::Restart) {
            // Takes the items back to before their starts, without calls, so that the next pass
            // finds them incomplete and plays them again.
            showTime(BeforeStart, Announce::None);
        }
    }

    /// Items are visited in the direction of travel, so that each finds its value as its neighbour left it.
    void showTime(double time, Announce announce) {
        const bool isForwards = time >= std::exchange(_shownTime, time);
        const Announce nested = isForwards && announce == Announce::All ? Announce::All : Announce::None;
        for (std::size_t step = 0, count = _items.size(); step < count; ++step) {
            const Item item = _items[isForwards ? step : count - 1 - step];
            // Going back, an item that ends at or before the new time is left alone: one that runs
            // from 2 to 3 is skipped at 3.5 and sought to 0.5 at 2.5.
            if (isForwards ? !item.Nested->IsComplete : time < item.Start + item.Nested->TotalTime()) {
                item.Nested->Seek(time - item.Start, nested);
            }
        }
    }

    void OnKilled() override {
        for (const Item& item : _items) {
            item.Nested->Kill();
        }
    }

    void Release() override { _items.clear(); }

    std::vector<Item> _items; ///< In the order of their starts.
    double _shownTime = BeforeStart;
};

SequenceState& asSequence(const std::shared_ptr<TweenState>& state) {
    return static_cast<SequenceState&>(*state);
}

} // namespace

Sequence::Sequence(Ref<Owner> owner) : Tween(std::make_shared<SequenceState>()) {
    // Any other easing would bend the time of the whole line, on top of the items' own easings.
    _state->Easing = Ease::Linear;
    _state->Launch(owner);
}

Sequence Sequence::Append(const Tween& tween) const {
    // After a tween of 1 s joined by one of 3 s, the next starts at 3.
    asSequence(_state).LastStart = _state->PassTime;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    SequenceState& sequence = asSequence(_state);
    sequence.Add(tween._state, sequence.LastStart);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    asSequence(_state).LastStart = _state->PassTime;
    _state->PassTime += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
    if (!IsAlive()) {
        return *this;
    }
    const Ref<Owner> owner = _state->OwnedBy;
    // An empty sequence has no length, so it completes as soon as the line reaches it, and adds no
    // time.
    return Append(Sequence(owner).OnComplete(owner, std::move(callback)));
}

} // namespace Engine
