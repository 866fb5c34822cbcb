#pragma once

#include "core/actors/emoji_type.h"
#include "core/game.h"
#include "engine/animation/playback.h"

namespace Engine {
class Camera;
class ClipPlayer;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Pellbrook {

struct EmotionFields {
    Ref<RectTransform> _canvasRectTransform;
    std::map<std::string, std::shared_ptr<const Sprite>> _atlas; ///< By `Emotion::IconName`.
    Ref<ClipPlayer> _clipPlayer;
    ClipPtr _emote;
    Ref<RectTransform> _contents; ///< The part that moves: the icon and the effects.
    Ref<Image> _icon;
    std::array<Ref<ParticleSystem>, 3> _particles; ///< Stars, anger, hearts.
};

/// A face that pops up on the screen to show how a customer feels, for some kinds with a burst of particles.
class Emotion : public Authored<EmotionFields> {
public:
    static std::string IconName(EmotionType eType) { return "E_" + EnumName(eType); }

    Ref<RectTransform> Contents() const { return _contents; }

    /// In pixels from the middle of the screen.
    void SetPosition(Vec3 position);
    /// Places it over a point of the scene, `shift` pixels (on the screen's scale) beside it.
    void SetScreenPoint(Ref<Camera> camera, Vec3 worldPosition, Vec2 shift = {});

    /// Starts at once, in place of an emote that is playing. The result can be awaited.
    Playback Play(EmotionType eType, float speed = 1);

    /// `callback`, which may be empty, is called when the clip has played to its end.
    void Play(EmotionType eType, std::function<void()> callback) { Play(eType, 1, std::move(callback)); }
    void Play(EmotionType eType, float speed, std::function<void()> callback);

    /// Hides the icon and stops the effect. The clip runs on.
    void Hide();

private:
    void OnCreate() override;

    Task<> callAtEnd(Playback playback, std::function<void()> callback);
    void startEffect(EmotionType eType);
    void stopEffect();

    Ref<ParticleSystem> _playEffect;
};

} // namespace Pellbrook
