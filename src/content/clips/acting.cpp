/*
 * Turns a short list of keyed poses into a clip with tracks for the joints that move. Acting
 * collects the poses; Bake lays a curve through every number in them, samples the result about
 * thirty times a second, has each sample solved into joints and writes out only the keys that
 * matter. Curves are matched to numbers by position alone, so a pose must be taken apart and put
 * together in the same order.
 */
#include "content/clips/acting.h"

#include "content/models/people/pose_solver.h"
#include "engine/base/enum_names.h"
#include "engine/math/scalar.h"

namespace Pellbrook::Content::Clips {
namespace {

using namespace People;

constexpr float SamplesPerSecond = 30;
constexpr float HeadLag = 0.05f;
constexpr float HandLag = 0.03f;

const Vec3 Shoulder{Measure::ShoulderOut, Measure::ShoulderHeight - Measure::HipsHeight, 0};

/// Visits every number of a pose, always in the same order, so that each can follow a curve of its own.
void forEachNumber(Pose& pose, const auto& visit) {
    // A field added to Pose has to be listed below too, or it keeps its default value in every
    // clip.
    const auto numbers = [&](auto&... values) { (visit(values), ...); };
    const auto vectors = [&](auto&... values) { (numbers(values.x, values.y, values.z), ...); };
    vectors(pose.Hips, pose.Pelvis, pose.Trunk, pose.Head);
    for (Arm& arm : pose.Hands) {
        vectors(arm.Wrist, arm.Palm, arm.Fingers, arm.Elbow);
        numbers(arm.Grip, arm.Point, arm.Thumb, arm.Anchored);
    }
    for (Foot& foot : pose.Feet) {
        vectors(foot.Sole);
        numbers(foot.Pitch, foot.Splay);
    }
    Expression& face = pose.Face;
    numbers(face.Smile, face.Open, face.Eyes, face.Joy, face.Brows, face.Anger, face.Gaze);
}

/// The same, followed by the distance of each wrist from its shoulder.
std::vector<float> numbersOf(Pose pose) {
    std::vector<float> numbers;
    forEachNumber(pose, [&](float number) { numbers.push_back(number); });
    for (const Arm& arm : pose.Hands) {
        numbers.push_back(glm::distance(arm.Wrist, Shoulder));
    }
    return numbers;
}

/// A pose for every moment of a clip.
class Performance {
public:
    // Turns the list of poses into one column of keys for each number, with the times and easings
    // of the poses. The default pose only serves to count the columns. There must be at least one
    // key, which Acting's constructor provides.
    Performance(const Keys<Pose>& keys, bool loops) : _length(keys.back().Time), _loops(loops) {
        std::vector<Keys<float>> columns(numbersOf(Pose()).size());
        for (const Key<Pose>& key : keys) {
            auto column = columns.begin();
            for (const float number : numbersOf(key.Value)) {
                (column++)->push_back({key.Time, number, key.Easing});
            }
        }
        for (const Keys<float>& column : columns) {
            _curves.emplace_back(column);
        }
    }

    Pose At(float time) const {
        Pose pose = exactlyAt(time);
        pose.Head = exactlyAt(earlier(time, HeadLag)).Head;
        pose.Hands = exactlyAt(earlier(time, HandLag)).Hands;
        return pose;
    }

private:
    /// A clip that ends has caught up by then.
    float earlier(float time, float lag) const {
        // A looping clip reaches back over its seam: with a length of 2, the head at 0.02 is that
        // of 1.97. Otherwise the lag shrinks towards the end: with a length of 1 and a lag of
        // 0.05, time 0.9 halves the lag and gives 0.875, and time 1 gives 1.
        return _loops ? Wrap(time - lag, _length) : time - lag * Clamp01((_length - time) / (lag * 4));
    }

    Pose exactlyAt(float time) const {
        auto curve = _curves.begin();
        const auto next = [&] { return (curve++)->Sample(time, _loops).x; };
        Pose pose;
        forEachNumber(pose, [&](float& number) { number = next(); });
        // Keeping the wrist at its keyed distance from the shoulder turns a straight path into an arc.
        for (Arm& arm : pose.Hands) {
            // The two curves still unread are the wrist distances, which numbersOf appended last.
            arm.Wrist = Shoulder + Normalized(arm.Wrist - Shoulder) * next();
        }
        return pose;
    }

    float _length;
    bool _loops;
    std::vector<Curve> _curves;
};

using Samples = Keys<PerJoint<JointPose>>;

bool isNear(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-4f;
}

bool isNear(Quat a, Quat b) {
    return glm::length(a - b) < 1e-4f;
}

bool isNear(bool a, bool b) {
    return a == b;
}

/// The keys of one value of one joint, without those in the middle of a hold; none if it never leaves its rest.
template <class T>
Keys<T> keysOf(const Samples& samples, Joint joint, T JointPose::* value, const JointPose& rest) {
    const auto at = [&](std::size_t i) { return samples[i].Value[joint].*value; };
    Keys<T> keys;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Of the values 0, 0, 0, 1 the first, third and fourth are kept: without the third, which
        // ends the hold, the change would start too early. Comparing with the last key kept, not
        // the last sample, lets a slow drift still earn a key.
        const bool isHeld =
            i > 0 && isNear(keys.back().Value, at(i)) && (i + 1 == samples.size() || isNear(at(i), at(i + 1)));
        if (!isHeld) {
            keys.push_back({samples[i].Time, at(i), Ease::Linear});
        }
    }
    // A single key means that the value never changes, but it is still needed if it differs from
    // the rest.
    return keys.size() == 1 && isNear(keys.front().Value, rest.*value) ? Keys<T>{} : keys;
}

} // namespace

Acting::Acting(std::string name, const Pose& start) : _name(std::move(name)), _keys{{0, start}} {}

Acting& Acting::To(float seconds, const Pose& pose, std::optional<Ease> easing) {
    _keys.push_back({_keys.back().Time + seconds, pose, easing});
    return *this;
}

Acting& Acting::Hold(float seconds) {
    return To(seconds, Pose(_keys.back().Value));
}

Acting& Acting::Swing(int times, float seconds, const Pose& there, const Pose& back) {
    for (int i = 0; i < times; ++i) {
        To(seconds, there).To(seconds, back);
    }
    return *this;
}

Acting& Acting::Mirrored() {
    // Only flips a flag that Bake reads, so a second call undoes the first.
    _isMirrored = !_isMirrored;
    return *this;
}

ClipPtr Acting::Loop(float seconds) {
    // The closing key repeats the first pose, so that the end meets the start. It stays in the
    // list, which makes this the last call on an Acting.
    return To(seconds, Pose(_keys.front().Value)).Bake(true).Build();
}

ClipBuilder Acting::Bake(bool loops) const {
    const float length = _keys.back().Time;
    const Performance performance(_keys, loops);
    // Rounding up keeps a step at a thirtieth of a second or less: 0.45 seconds give 14 steps and
    // 15 samples. The minimum of one step avoids a division by zero for a clip without length.
    const int steps = std::max(1, static_cast<int>(std::ceil(length * SamplesPerSecond)));
    Samples samples;
    for (int step = 0; step <= steps; ++step) {
        const float time = length * (static_cast<float>(step) / static_cast<float>(steps));
        const Pose pose = performance.At(time);
        samples.push_back({time, Solve(_isMirrored ? pose.Mirrored() : pose)});
    }

    ClipBuilder clip(_name, length);
    clip.Loops(loops);
    const PerJoint<JointPose> rest = Solve(Pose());
    for (const Joint joint : AllJoints) {
        if (const auto keys = keysOf(samples, joint, &JointPose::Offset, rest[joint]); !keys.empty()) {
            clip.Offset(EnumName(joint), keys);
        }
        if (const auto keys = keysOf(samples, joint, &JointPose::Rotation, rest[joint]); !keys.empty()) {
            clip.Orientation(EnumName(joint), keys);
        }
        if (const auto keys = keysOf(samples, joint, &JointPose::Scale, rest[joint]); !keys.empty()) {
            clip.Scale(EnumName(joint), keys);
        }
        if (const auto keys = keysOf(samples, joint, &JointPose::IsShown, rest[joint]); !keys.empty()) {
            clip.Active(EnumName(joint), keys);
        }
    }
    return clip;
}

} // namespace Pellbrook::Content::Clips
