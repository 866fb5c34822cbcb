/*
 * Plays an emote as one clip with an icon and, for some kinds, a particle effect. Marks on the
 * clip drive the rest: one near its start begins the effect, and one at its end hides icon and
 * effect. `_playEffect` holds the effect that is running, so that starting another can stop it
 * first.
 */
#include "core/actors/emotion.h"

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace Pellbrook {
namespace {

constexpr float EffectStart = 0.1f; // of the clip

// The index into `_particles`; Mmm and Crying have none and show the icon alone.
std::optional<std::size_t> effectSlotOf(EmotionType eType) {
    switch (eType) {
    case EmotionType::Star:
    case EmotionType::Wink:
        return 0;
    case EmotionType::Angly:
        return 1;
    case EmotionType::Like:
    case EmotionType::Smile:
        return 2;
    default:
        return std::nullopt;
    }
}

} // namespace

void Emotion::SetPosition(Vec3 position) {
    _contents->Object()->SetLocalPosition(position);
    _contents->SetAnchoredPosition(Vec2(position));
}

void Emotion::SetScreenPoint(Ref<Camera> camera, Vec3 worldPosition, Vec2 shift) {
    // When the point cannot be mapped onto the canvas, the contents stay where they were.
    if (const std::optional<Vec2> point =
            _canvasRectTransform->FromScreen(Vec2(camera->WorldToScreen(worldPosition)))) {
        _contents->Object()->SetLocalPosition({*point + shift, 0});
    }
}

Playback Emotion::Play(EmotionType eType, float speed) {
    _clipPlayer->Stop(_emote);
    _icon->SetSprite(_atlas.at(IconName(eType)));
    _icon->SetEnabled(true);
    // Marks are fractions of the clip: at speed 1, a clip of two seconds starts its effect after
    // 0.2 seconds.
    return _clipPlayer->Play(_emote)
        .AtSpeed(speed)
        .At(EffectStart, this, [this, eType] { startEffect(eType); })
        .At(1, this, [this] { Hide(); });
}

void Emotion::Play(EmotionType eType, float speed, std::function<void()> callback) {
    // The wait follows the clip and not the icon, so an emote that was hidden early still calls
    // back.
    callAtEnd(Play(eType, speed), std::move(callback)).Forget();
}

void Emotion::Hide() {
    _icon->SetEnabled(false);
    stopEffect();
}

// Not left to the first frame, which would hide an emote that was started before it.
void Emotion::OnCreate() {
    _icon->SetEnabled(false);
}

Task<> Emotion::callAtEnd(Playback playback, std::function<void()> callback) {
    while (playback.NormalizedTime() < 1) {
        co_await NextStep();
    }
    if (callback) {
        callback();
    }
}

void Emotion::startEffect(EmotionType eType) {
    if (const std::optional<std::size_t> slot = effectSlotOf(eType)) {
        // Also applies to the same slot: Wink after Star stops slot 0 and starts it again.
        stopEffect();
        _playEffect = _particles[*slot];
        _playEffect->Object()->SetActive(true);
        _playEffect->Play();
    }
}

void Emotion::stopEffect() {
    // The member is emptied as it is read, so a repeated call finds nothing to stop.
    if (const Ref<ParticleSystem> effect = std::exchange(_playEffect, nullptr)) {
        effect->Stop();
        effect->Object()->SetActive(false);
    }
}

} // namespace Pellbrook
