/*
 * Blends each clip in over a quarter of a second through `fadeTo`, and hands back the playback,
 * which a caller may await, as `CustomersCar` does with the nod, or drop, as it does with the idle
 * clip.
 */
#pragma once

#include "core/game.h"
#include "engine/animation/clip_player.h"

namespace Pellbrook::Coming {

struct DriverFields {
    ObjectRef _hand;
    Ref<ClipPlayer> _clipPlayer;
    ClipPtr _idle;
    ClipPtr _nod;
    ClipPtr _good;
    ClipPtr _bad;
    ClipPtr _pay;
};

/// The figure in a `CustomersCar`.
class Driver : public Authored<DriverFields> {
public:
    /// Where money is handed over.
    ObjectRef Hand() const { return _hand; }

    Playback PlayIdle() { return fadeTo(_idle); }
    Playback PlayNod() { return fadeTo(_nod); }
    Playback PlayGood() { return fadeTo(_good); }
    Playback PlayBad() { return fadeTo(_bad); }
    Playback PlayPay() { return fadeTo(_pay); }

private:
    static constexpr float FadeSeconds = 0.25f;

    Playback fadeTo(const ClipPtr& clip) { return _clipPlayer->Play(clip, FadeSeconds, FadeMode::FixedSpeed); }
};

} // namespace Pellbrook::Coming
