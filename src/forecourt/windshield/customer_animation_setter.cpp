/*
 * Subscribes to the phase's clean signal when enabled, and then fades in the clip on the player
 * that GetInChildren finds, if any.
 */
#include "forecourt/windshield/customer_animation_setter.h"

#include "engine/animation/clip_player.h"
#include "forecourt/windshield/phase_controller.h"

void CustomerAnimationSetter::OnEnable() {
    _phaseController->OnClean.Subscribe(this, [this] { play(); });
}

void CustomerAnimationSetter::play() const {
    if (const auto player = Object()->GetInChildren<Engine::ClipPlayer>()) {
        player->Play(_clip, FadeSeconds, Engine::FadeMode::FixedSpeed);
    }
}
