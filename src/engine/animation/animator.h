#pragma once

#include "engine/animation/clip_mixer.h"

#include <map>
#include <set>

namespace Engine {

struct AnimatorState {
    std::string Name;
    ClipPtr Source;
    float Speed = 1;
};

/// A change of state that the animator makes by itself, as soon as all the conditions that are set hold.
struct AnimatorTransition {
    std::string From; ///< Empty: any state but `To`.
    std::string To;
    std::string Trigger;
    std::string Integer; ///< The parameter that must equal `Equals`.
    int Equals = 0;
    bool AtEnd = false; ///< The state has played once.
    float FadeSeconds = 0.2f;
};

struct AnimatorFields {
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    /// Entered whenever the animator is enabled. Without one it waits to be told what to play.
    std::string _firstState;
};

/// Plays named states. A timeline's track can be bound to any animator, also to one without states.
class Animator : public Authored<AnimatorFields, ClipMixer> {
public:
    /// Cuts to a state, even to the one that is playing. Raises when there is none of that name.
    Playback Play(std::string_view state, float normalizedTime = 0);

    /// Empty before the first state.
    const std::string& CurrentState() const { return _currentState; }
    /// Of the current state.
    float NormalizedTime() const { return Current().NormalizedTime(); }

    void SetInteger(const std::string& name, int value) { _integers[name] = value; }
    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }

    /// Forgets its parameters, and goes back to its first state.
    void Reset();

    /// A joint of the figure, by name; raises when there is none.
    ObjectRef Joint(std::string_view name) const;

    void Advance(float seconds) override;

private:
    void OnEnable() override;
    const AnimatorState& stateNamed(std::string_view name) const;
    Playback enter(const AnimatorState& state, float fadeSeconds);
    bool isOpen(const AnimatorTransition& transition) const;

    std::string _currentState;
    std::map<std::string, int> _integers;
    std::set<std::string> _triggers;
};

} // namespace Engine
