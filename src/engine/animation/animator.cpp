/*
 * Runs a state machine on top of the mixer: states name clips, and each step may first take a
 * transition, then moves the clips on. Both a direct `Play` and a transition go through `enter`,
 * which keeps the current state's name in step with the mixer's current clip.
 */
#include "engine/animation/animator.h"

namespace Engine {

Playback Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState& named = stateNamed(state);
    // The name is looked up first, so an unknown one raises with the old state still playing.
    // Stopping makes the same state start afresh.
    Stop();
    const Playback playback = enter(named, 0).From(normalizedTime);
    // `Start` has already posed the clip at its beginning; a step of no time poses it at
    // `normalizedTime`.
    ClipMixer::Advance(0);
    return playback;
}

void Animator::Reset() {
    _integers.clear();
    _triggers.clear();
    _currentState.clear();
    Stop();
    if (!_firstState.empty()) {
        Play(_firstState);
    }
}

ObjectRef Animator::Joint(std::string_view name) const {
    const ObjectRef joint = Object()->FindDescendant(name);
    if (!joint) {
        Raise("\"{}\" has no joint \"{}\"", Object()->Name, name);
    }
    return joint;
}

void Animator::Advance(float seconds) {
    // The first open transition in list order wins, and at most one is taken per step. Other
    // triggers stay set.
    const auto open = std::ranges::find_if(_transitions, [this](const auto& each) { return isOpen(each); });
    if (open != _transitions.end()) {
        _triggers.erase(open->Trigger);
        enter(stateNamed(open->To), open->FadeSeconds);
    }
    ClipMixer::Advance(seconds);
}

void Animator::OnEnable() {
    if (!_firstState.empty()) {
        Play(_firstState);
    }
}

const AnimatorState& Animator::stateNamed(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &AnimatorState::Name);
    if (found == _states.end()) {
        Raise("The animator of \"{}\" has no state \"{}\"", Object()->Name, name);
    }
    return *found;
}

Playback Animator::enter(const AnimatorState& state, float fadeSeconds) {
    _currentState = state.Name;
    return Start(state.Source, fadeSeconds).AtSpeed(state.Speed);
}

bool Animator::isOpen(const AnimatorTransition& transition) const {
    if (transition.From.empty() ? transition.To == _currentState : transition.From != _currentState) {
        return false;
    }
    // A parameter that was never set counts as 0, so a condition of `Equals` 0 holds from the
    // start.
    const auto integer = _integers.find(transition.Integer);
    return (transition.Integer.empty() || (integer == _integers.end() ? 0 : integer->second) == transition.Equals) &&
           (transition.Trigger.empty() || _triggers.contains(transition.Trigger)) &&
           (!transition.AtEnd || NormalizedTime() >= 1);
}

} // namespace Engine
