#pragma once

#include "engine/animation/clip_player.h"
#include "shop/robbery/robber_sight.h"
#include "shop/robbery/speech_balloon.h"

namespace Pellbrook::Robbery {

struct RobberFields {
    Ref<ClipPlayer> _clipPlayer;
    ClipPtr _idle;
    ClipPtr _lookAround; ///< Turns the sight with the head.
    Ref<Robbery::SpeechBalloon> _speechBalloon;
    Ref<RobberSight> _sight;
};

/// The masked robber at the counter.
class Robber : public Authored<RobberFields> {
public:
    /// Seconds over which one clip gives way to the next.
    static constexpr float BlendSeconds = 0.25f;

    Playback PlayIdle();
    Playback PlayLookAround();
    void Stop();

    void ShowSight();
    void HideSight();
    /// The ray meets his sight.
    bool RaycastToSight(const Ray& ray) const;

    const Ref<Robbery::SpeechBalloon>& SpeechBalloon() const { return _speechBalloon; }
    const Ref<RobberSight>& Sight() const { return _sight; }

private:
    void OnFirstFrame() override { HideSight(); }
};

} // namespace Pellbrook::Robbery
