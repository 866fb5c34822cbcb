#include "engine/animation/clip_mixer.h"

#include "engine/render/camera.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/time_tolerance.h"

#include <utility>

namespace Engine {
namespace {

void moveOn(Detail::PlaybackState& state, float seconds) {
    state.NormalizedTime += static_cast<double>(seconds) * state.Speed / state.Source->Length;
    if (!state.Source->IsLooping && state.NormalizedTime >= 1 - TimeTolerance) {
        state.NormalizedTime = 1;
    }
}

/// Whether a time, or its repetition in a later pass, lies in (from, to]. The very start counts as passed.
bool isPassed(double time, double from, double to, bool repeats) {
    if (time <= 0 && from == 0) {
        return to > 0;
    }
    const double next = repeats ? time + std::max(std::floor(from - time) + 1, 0.0) : time;
    return next > from && next <= to;
}

} // namespace

Playback ClipMixer::PlaybackOf(const ClipPtr& clip) const {
    return Playback(find(clip));
}

void ClipMixer::Stop() {
    for (const State& state : _playbacks) {
        state->Stop();
    }
    _current = nullptr;
}

void ClipMixer::Stop(const ClipPtr& clip) {
    if (_current && _current->Source == clip) {
        Stop();
    } else if (const State fading = find(clip)) {
        fading->Stop();
    }
}

void ClipMixer::Advance(float seconds) {
    const State current = _current;
    if (!current || (current->IsFinished() && current->Weight == 1)) {
        return;
    }
    const double from = current->NormalizedTime;
    for (const State& state : _showing) {
        if (state == current || state->Weight > 0) {
            moveOn(*state, seconds);
        }
    }
    setCurrentWeight(_fadeSeconds > 0 ? current->Weight + seconds / _fadeSeconds : 1);
    // A pose put off is the same pose shown later: one is made from the clips' times and weights alone, and the
    // playbacks that have faded out stay listed until a pose has shown them at no weight.
    if (isOutOfView()) {
        _isPoseBehind = true;
    } else {
        show();
    }
    raiseEvents(current, from);
}

void ClipMixer::SetPoseStride(int frames, int phase) {
    _poseStride = std::max(frames, 1);
    // The count of frames is taken as if the last pose had been `phase` frames before the first.
    _framesSincePose = ((phase % _poseStride) + _poseStride) % _poseStride;
}

void ClipMixer::PoseOnlyInView(float reach) {
    if (!_viewReach) {
        // After the camera has moved for the frame: what it has just come to see is shown before it is drawn.
        Frame::On(FramePhase::Presentation).Subscribe(this, [this] {
            if (_isPoseBehind && IsLive() && !isOutOfView()) {
                show();
            }
        });
    }
    _viewReach = reach;
}

Playback ClipMixer::Start(const ClipPtr& clip, float fadeSeconds) {
    if (!clip) {
        Raise("\"{}\" was given no clip to play", Object()->Name);
    }
    State state = find(clip);
    if (!state) {
        state = _playbacks.emplace_back(std::make_shared<Detail::PlaybackState>());
        state->Player = this;
        state->Source = clip;
    }
    if (_current && _current != state) {
        _current->IsPlaying = false;
        _current->Events.clear();
        ++_current->Run;
    }
    const float weight = state->Weight;
    if (state->IsFinished() || (weight == 0 && !state->IsPlaying)) {
        state->Stop();
    }
    state->IsPlaying = true;
    if (std::ranges::find(_showing, state) == _showing.end()) {
        _showing.push_back(state);
    }
    _current = state;
    _fadeSeconds = fadeSeconds;
    setCurrentWeight(fadeSeconds > 0 ? weight : 1);
    show();
    return Playback(state);
}

float ClipMixer::WeightOf(const ClipPtr& clip) const {
    const State state = find(clip);
    return state ? state->Weight : 0;
}

void ClipMixer::OnCreate() {
    Frame::On(FramePhase::Clips).Subscribe(this, [this] {
        if (!IsLive()) {
            return;
        }
        _secondsSincePose += Time::Delta();
        if (++_framesSincePose >= _poseStride) {
            Advance(std::exchange(_secondsSincePose, 0.0f));
            _framesSincePose = 0;
        }
    });
}

ClipMixer::State ClipMixer::find(const ClipPtr& clip) const {
    const auto found = std::ranges::find(_playbacks, clip, &Detail::PlaybackState::Source);
    return found == _playbacks.end() ? nullptr : *found;
}

/// The others share the rest in their present proportions. With none to fade from, the current clip takes all.
void ClipMixer::setCurrentWeight(float weight) {
    float others = 0;
    for (const State& state : _showing) {
        others += state == _current ? 0 : state->Weight;
    }
    const bool isAlone = others == 0 || weight >= 1 - TimeTolerance;
    _current->Weight = isAlone ? 1 : weight;
    for (const State& state : _showing) {
        if (state == _current) {
            continue;
        }
        if (isAlone) {
            state->Stop();
        } else {
            state->Weight *= (1 - weight) / others;
        }
    }
}

bool ClipMixer::isOutOfView() const {
    return _viewReach && !Camera::MaySee(Object()->Position(), *_viewReach);
}

void ClipMixer::show() {
    _isPoseBehind = false;
    // Showing a pose may switch objects on whose callbacks play clips here, in the middle of this pose.
    std::vector<ClipLayer> layers = std::exchange(_layers, {});
    for (const State& state : _showing) {
        const double passed = state->Source->IsLooping ? std::fmod(state->NormalizedTime, 1) : state->NormalizedTime;
        layers.push_back({state->Source, static_cast<float>(passed) * state->Source->Length, state->Weight});
    }
    std::erase_if(_showing, [this](const State& state) { return state != _current && state->Weight == 0; });
    if (!_rig) {
        _rig = Rig::Of(Object());
    }
    _rig->Show(layers);
    layers.clear();
    _layers = std::move(layers);
}

void ClipMixer::raiseEvents(const State& state, double from) {
    std::vector<Detail::ClipEvent> due;
    for (const Detail::ClipEvent& event : state->Events) {
        if (isPassed(event.NormalizedTime, from, state->NormalizedTime, state->Source->IsLooping)) {
            due.push_back(event);
        }
    }
    const int run = state->Run;
    for (const Detail::ClipEvent& event : due) {
        if (state->Run == run && event.Listener && !event.Listener->HasEnded()) {
            CallFor(event.Listener, event.Callback);
        }
    }
}

} // namespace Engine
