#pragma once

#include "engine/animation/playback.h"
#include "engine/animation/rig.h"

#include <algorithm>
#include <optional>

namespace Engine {

/// What the clip player and the animator share: one current clip, and those that are fading out. Clips advance only
/// while the component is live, and a finished clip stops writing, so that others may move what it has moved.
class ClipMixer : public Component {
public:
    /// The playback that was played last; empty after `Stop`.
    Playback Current() const { return Playback(_current); }

    /// The playback of that clip; empty when it has never been played here.
    Playback PlaybackOf(const ClipPtr& clip) const;
    bool IsPlaying(const ClipPtr& clip) const { return PlaybackOf(clip).IsPlaying(); }

    /// Playbacks go back to their start and drop their events. The pose stays as it is.
    void Stop();
    void Stop(const ClipPtr& clip);

    /// Moves on by that much game time, shows the pose and raises the events. It is called every frame.
    virtual void Advance(float seconds);

    /// Moves on only every `frames`-th frame, by the time since the last move: for figures so small on screen that
    /// posing them at every frame would cost time and show nothing more. Figures given different `phase`s pose on
    /// different frames, so that a crowd spreads its posing evenly over the frames instead of doubling every other one.
    void SetPoseStride(int frames, int phase = 0);

    /// Shows its poses only while a ball of `reach` metres round the object may be in the current camera's view: for
    /// figures that nothing but the picture looks at. Out of view its clips move on and raise their events as ever, and
    /// one that comes into view is shown as it stands before the frame is drawn, also after a cut.
    void PoseOnlyInView(float reach);

protected:
    /// Makes a clip the current one, and shows it at once. One that is under way goes on from where it is; its weight
    /// rises by 1 every `fadeSeconds`.
    Playback Start(const ClipPtr& clip, float fadeSeconds);

    /// How much of the pose that clip makes.
    float WeightOf(const ClipPtr& clip) const;

    void OnCreate() override;

private:
    using State = std::shared_ptr<Detail::PlaybackState>;

    State find(const ClipPtr& clip) const;
    void setCurrentWeight(float weight);
    bool isOutOfView() const;
    void show();
    static void raiseEvents(const State& state, double from);

    std::vector<State> _playbacks;
    /// Those that have moved something since the last pose in which they had no weight.
    std::vector<State> _showing;
    /// Kept from pose to pose, so that posing allocates nothing.
    std::vector<ClipLayer> _layers;
    State _current;
    float _fadeSeconds = 0;
    int _poseStride = 1;
    int _framesSincePose = 0;
    float _secondsSincePose = 0;
    std::optional<float> _viewReach;
    /// Out of view, the pose that the clips' times call for has not been shown.
    bool _isPoseBehind = false;
    Ref<Rig> _rig;
};

} // namespace Engine
