/*
 * Plays particle effects: ParticleClock advances each running system in the frame's particle
 * phase, and the system moves, emits and collides its particles, then tells its listeners. Each
 * cloud belongs to the style at the same index. _isPlaying allows emission, while _isRunning lasts
 * until the particles are gone too; start joins the roster that the clock walks, and clear leaves
 * it. Stop ends just the emission, and advance calls finish when nothing is left.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_quads.h"
#include "engine/render/draw_queue.h"
#include "engine/runtime/frame.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"

namespace Engine {

/// Advances the systems that are running; the others cost nothing.
class ParticleClock : public Owner {
public:
    ParticleClock() {
        Frame::On(FramePhase::Particles).Subscribe(this, [] {
            // Walks a copy, because a system that finishes, or a listener it tells, can change the
            // roster meanwhile. The check below skips one that has been cleared since the copy was
            // made.
            for (const Ref<ParticleSystem>& system : std::vector(Roster<ParticleSystem>::Members())) {
                if (system->_isRunning) {
                    system->advance(Time::Delta());
                }
            }
        });
    }

    std::uint64_t NextSeed() { return _seeds.Bits(); }

private:
    RandomSource _seeds{1};
};

namespace {

/// How many bursts of a style lie before `time`, which counts from the end of its delay.
double burstsBefore(const ParticleStyle& style, double time) {
    if (time <= 0) {
        return 0;
    }
    // Looping bursts fall at 0, Duration, 2 * Duration and so on, and one exactly at `time` is not
    // yet counted: with a Duration of 2, time 2 gives 1 and time 2.1 gives 2.
    return style.Loops && style.Duration > 0 ? std::ceil(time / style.Duration) : 1;
}

double streamedBefore(const ParticleStyle& style, double time) {
    // With a Rate of 10, time 0 gives 0 and time 0.25 gives 3: the births at 0, 0.1 and 0.2.
    return std::ceil(style.Rate * std::max(0.0, style.Loops ? time : std::min<double>(time, style.Duration)));
}

} // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Object()->GetAllInChildren<ParticleSystem>()) {
        system->start();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Object()->GetAllInChildren<ParticleSystem>()) {
        system->_isPlaying = false;
    }
}

void ParticleSystem::Restart() {
    for (const Ref<ParticleSystem>& system : Object()->GetAllInChildren<ParticleSystem>()) {
        system->clear();
        system->start();
    }
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const ParticleCloud& cloud : _clouds) {
        count += cloud.Particles().size();
    }
    return static_cast<int>(count);
}

void ParticleSystem::Draw(DrawQueue& queue) {
    if (ParticleCount() == 0) {
        return;
    }
    const Ref<Canvas> canvas = Object()->GetInParents<Canvas>();
    if (canvas && !canvas->IsLive()) {
        return;
    }
    const bool isOnScreen = canvas && !canvas->IsInWorld();
    const QuadFrame frame =
        isOnScreen ? QuadFrame{} : QuadFrame{queue.View().Right, queue.View().Up, Object()->Rotation()};
    DrawList& list = isOnScreen ? queue.Overlay(canvas->Order() + (_isBehindCanvas ? -1 : 1))
                                : queue.World({.Center = Object()->Position()});
    for (std::size_t index = 0; index < _clouds.size(); ++index) {
        AddParticleQuads(list, _styles[index], _clouds[index].Particles(), frame);
    }
}

void ParticleSystem::OnEnable() {
    DrawSource::OnEnable();
    if (_playsWhenEnabled) {
        start();
    }
}

void ParticleSystem::OnDisable() {
    clear();
    DrawSource::OnDisable();
}

void ParticleSystem::start() {
    if (!IsLive() || isEmitting()) {
        return;
    }
    ParticleClock& clock = Service<ParticleClock>();
    while (_clouds.size() < _styles.size()) {
        _clouds.emplace_back(clock.NextSeed());
    }
    _time = 0;
    _isPlaying = true;
    if (!std::exchange(_isRunning, true)) {
        Roster<ParticleSystem>::Join(this);
    }
}

void ParticleSystem::clear() {
    std::ranges::for_each(_clouds, &ParticleCloud::Clear);
    // A stale pose would make the next play carry or stream particles from the old place.
    _lastPose.reset();
    _isPlaying = false;
    if (std::exchange(_isRunning, false)) {
        Roster<ParticleSystem>::Leave(this);
    }
}

void ParticleSystem::advance(float seconds) {
    const EmitterPose pose = currentPose();
    std::vector<ParticleHits> hits;
    for (std::size_t index = 0; index < _clouds.size(); ++index) {
        const ParticleStyle& style = _styles[index];
        ParticleCloud& cloud = _clouds[index];
        if (style.FollowsEmitter && _lastPose) {
            cloud.Carry(*_lastPose, pose);
        }
        // Older particles move before new ones are born, so the newborn skip this move.
        cloud.Advance(style, seconds);
        if (_isPlaying && _emits) {
            emit(style, cloud, pose, seconds);
        }
        CollideParticles(cloud.Particles(), style, hits);
    }
    _time += seconds;
    _lastPose = pose;
    for (const ParticleHits& hit : hits) {
        _hits.Emit(hit);
    }
    // A listener may have cleared the system already; the flag keeps it from finishing then.
    if (_isRunning && !isEmitting() && ParticleCount() == 0) {
        finish();
    }
}

void ParticleSystem::emit(const ParticleStyle& style, ParticleCloud& cloud, const EmitterPose& pose,
                          float seconds) const {
    const std::span<const Color> colors = _startColor ? std::span(&*_startColor, 1) : std::span(style.Colors);
    const double from = _time - style.Delay;
    const double to = _time + seconds - style.Delay;
    // One frame's end is the next frame's start, so no birth is lost or counted twice. While the
    // valve is shut the time runs on, and the births missed are not made up.
    const auto bursts = static_cast<int>(burstsBefore(style, to) - burstsBefore(style, from));
    cloud.Emit(style, bursts * style.Burst, pose, pose, 0, colors);
    const auto streamed = static_cast<int>(streamedBefore(style, to) - streamedBefore(style, from));
    // Streamed particles get the last pose too, so that a moving emitter can leave them along its
    // way; carried ones need just the present pose.
    cloud.Emit(style, streamed, style.FollowsEmitter ? pose : _lastPose.value_or(pose), pose, seconds, colors);
}

void ParticleSystem::finish() {
    // Cleared first, so that a listener that plays the system again is not undone.
    clear();
    _stopped.Emit();
    if (_destroysObjectWhenStopped) {
        Object()->Destroy();
    }
}

bool ParticleSystem::isEmitting() const {
    return _isPlaying && std::ranges::any_of(_styles, [this](const ParticleStyle& style) {
               // The very end still counts as emitting: with no Delay or Duration, a burst has yet
               // to be born at time 0.
               return style.Loops || _time <= style.Delay + style.Duration;
           });
}

EmitterPose ParticleSystem::currentPose() const {
    // Carried particles are rescaled from the last pose, which a scale of zero would lose.
    constexpr float LeastScale = 1e-4f;
    return {Object()->Position(), Object()->Rotation(), std::max(std::abs(Object()->WorldScale().x), LeastScale)};
}

} // namespace Engine
