#pragma once

#include "engine/particles/particle_impacts.h"
#include "engine/reactive/subject.h"
#include "engine/render/draw_source.h"

namespace Engine {

struct ParticleSystemFields {
    std::vector<ParticleStyle> _styles; ///< Played together, and drawn in this order.
    bool _playsWhenEnabled = false;
    bool _destroysObjectWhenStopped = false;
    bool _isBehindCanvas = false;
};

/// An effect made of particles. Below an overlay canvas it is drawn on the screen, just over that canvas (or just
/// behind it), and its object's scale is the pixels to a unit. Disabling it ends it at once.
class ParticleSystem : public Authored<ParticleSystemFields, DrawSource> {
public:
    /// Starts it and the systems below it. One that is still emitting, or is switched off, stays as it is.
    void Play();
    /// Ends the emission, here and below. The particles live on.
    void Stop();
    /// Removes the particles, here and below, and plays from the start.
    void Restart();

    /// From `Play` until `Stop`, or until its emission is over and its last particle has died.
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const;

    /// A valve: while it is shut the system plays on, but no particle is born.
    void SetEmits(bool emits) { _emits = emits; }

    /// Particles born from now on take this colour instead of their style's.
    void SetStartColor(Color color) { _startColor = color; }

    /// The last particle has died, and no more will come.
    const Observable<>& Stopped() const { return _stopped; }

    /// Once a frame for each object that its particles have hit.
    const Observable<ParticleHits>& Hits() const { return _hits; }

    void Draw(DrawQueue& queue) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleClock;

    void start();
    void clear();
    void advance(float seconds);
    void emit(const ParticleStyle& style, ParticleCloud& cloud, const EmitterPose& pose, float seconds) const;
    void finish();
    bool isEmitting() const;
    EmitterPose currentPose() const;

    std::vector<ParticleCloud> _clouds; ///< One for each style.
    std::optional<EmitterPose> _lastPose;
    std::optional<Color> _startColor;
    double _time = 0;
    bool _isPlaying = false;
    bool _isRunning = false; ///< Playing, or with particles left.
    bool _emits = true;
    Subject<> _stopped;
    Subject<ParticleHits> _hits;
};

} // namespace Engine
