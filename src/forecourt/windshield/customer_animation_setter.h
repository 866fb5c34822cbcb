#pragma once

#include "core/game.h"
#include "engine/animation/clip.h"

namespace Pellbrook::CarWindshieldClean {
class PhaseController;
}

struct CustomerAnimationSetterFields {
    Engine::ClipPtr _clip;
    Engine::Ref<Pellbrook::CarWindshieldClean::PhaseController> _phaseController;
};

/// Lets the customer act when a phase of the windshield is clean.
class CustomerAnimationSetter : public Engine::Authored<CustomerAnimationSetterFields> {
public:
    static constexpr float FadeSeconds = 0.25f;

private:
    void OnEnable() override;
    void play() const;
};
