/*
 * Builds clips track by track. Each keying method turns its keys into one curve and passes it to
 * `add`, which refuses empty tracks and keeps a single track per value of a target. `Build` then
 * hands out a constant copy, so later calls on the builder leave clips already built as they are.
 */
#include "engine/animation/clip.h"

#include "engine/base/error.h"

namespace Engine {

// Position and offset write the same value of an object, as do rotation and orientation; the rig
// uses this too, to give such tracks one slot.
ClipChannel ValueKeyedBy(ClipChannel channel) {
    if (channel == ClipChannel::Orientation) {
        return ClipChannel::Rotation;
    }
    return channel == ClipChannel::Offset ? ClipChannel::Position : channel;
}

ClipBuilder::ClipBuilder(std::string name, float length) {
    // Put as a negation so that NaN raises as well. Playing a clip divides by its length.
    if (!(length > 0)) {
        Raise("The clip \"{}\" needs a length above 0, not {}", name, length);
    }
    _clip.Name = std::move(name);
    _clip.Length = length;
}

ClipBuilder& ClipBuilder::Loops(bool loops) {
    _clip.IsLooping = loops;
    return *this;
}

ClipBuilder& ClipBuilder::Position(std::string target, const Keys<Vec3>& keys) {
    return add({std::move(target), ClipChannel::Position, nullptr, Curve(keys)});
}

ClipBuilder& ClipBuilder::Offset(std::string target, const Keys<Vec3>& keys) {
    return add({std::move(target), ClipChannel::Offset, nullptr, Curve(keys)});
}

ClipBuilder& ClipBuilder::Rotation(std::string target, const Keys<Vec3>& keys) {
    return add({std::move(target), ClipChannel::Rotation, nullptr, Curve(keys)});
}

ClipBuilder& ClipBuilder::Orientation(std::string target, const Keys<Quat>& keys) {
    Keys<Vec4> packed;
    for (const Key<Quat>& key : keys) {
        const Vec4 value{key.Value.x, key.Value.y, key.Value.z, key.Value.w};
        // A quaternion and its negative are the same rotation, but blending towards the far one
        // turns the long way. Each key is compared with the one before it as stored, perhaps
        // already negated, so the whole chain stays on one side.
        const bool isFarWayRound = !packed.empty() && glm::dot(packed.back().Value, value) < 0;
        packed.push_back({key.Time, isFarWayRound ? -value : value, key.Easing});
    }
    return add({std::move(target), ClipChannel::Orientation, nullptr, Curve(packed)});
}

ClipBuilder& ClipBuilder::Pose(std::string target, Vec3 degrees) {
    return Rotation(std::move(target), Keys<Vec3>{Key<Vec3>{.Value = degrees}});
}

ClipBuilder& ClipBuilder::Scale(std::string target, const Keys<Vec3>& keys) {
    return add({std::move(target), ClipChannel::Scale, nullptr, Curve(keys)});
}

ClipBuilder& ClipBuilder::UniformScale(std::string target, const Keys<float>& keys) {
    Keys<Vec3> scales;
    for (const Key<float>& key : keys) {
        scales.push_back({key.Time, Vec3(key.Value), key.Easing});
    }
    return Scale(std::move(target), scales);
}

ClipBuilder& ClipBuilder::Active(std::string target, Keys<bool> keys) {
    for (Key<bool>& key : keys) {
        // On and off have nothing in between, so any easing the caller gave is overridden.
        key.Easing = Ease::Step;
    }
    return add({std::move(target), ClipChannel::Active, nullptr, Curve(keys)});
}

ClipPtr ClipBuilder::Build() const {
    return std::make_shared<const Clip>(_clip);
}

ClipBuilder& ClipBuilder::add(ClipTrack track) {
    if (track.Values.IsEmpty()) {
        Raise("The clip \"{}\" has a track without keys for \"{}\"", _clip.Name, track.Target);
    }
    // After `Position("Hips", ...)`, an `Offset("Hips", ...)` removes the position track, while a
    // scale track for "Hips" stays.
    std::erase_if(_clip.Tracks, [&](const ClipTrack& other) {
        return other.Target == track.Target && other.Property == track.Property &&
               ValueKeyedBy(other.Channel) == ValueKeyedBy(track.Channel);
    });
    _clip.Tracks.push_back(std::move(track));
    return *this;
}

} // namespace Engine
