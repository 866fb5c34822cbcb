#pragma once

#include "engine/math/rotation.h"
#include "engine/tween/curve.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// Reads and writes one value of an object or of a component on it.
struct PropertyAccess {
    Vec4 (*Get)(SceneObject&) = nullptr;
    void (*Set)(SceneObject&, Vec4) = nullptr;
};

/// Something of type `T` that a clip can key. Define each once, as a constant: its address is its identity.
template <class T>
struct ClipProperty : PropertyAccess {};

enum class ClipChannel { Position, Offset, Rotation, Orientation, Scale, Active, Property };

/// Offsets key the position, and orientations the rotation.
ClipChannel ValueKeyedBy(ClipChannel channel);

/// One keyed value of one object.
struct ClipTrack {
    /// "" is the animated object itself. "Hips/Spine" is a path below it, whose first name may lie at any depth.
    std::string Target;
    ClipChannel Channel = ClipChannel::Position;
    const PropertyAccess* Property = nullptr;
    Curve Values;
};

/// Keyed motion, shared by everything that plays it. A track whose target is missing is skipped, and what only
/// other clips key goes back to its rest pose: the value it had when it was first animated.
struct Clip {
    std::string Name;
    float Length = 0; ///< Seconds.
    bool IsLooping = false;
    std::vector<ClipTrack> Tracks;
};

using ClipPtr = std::shared_ptr<const Clip>;

/// Describes a clip. Key times are seconds.
///
///     ClipBuilder wave("Wave", 1.2f);
///     wave.Rotation("RightArm", {{0, {0, 0, 0}}, {0.3f, {0, 0, 140}, Ease::OutBack}, {1.2f, {0, 0, 0}}});
///     wave.Pose("Head", {0, 15, 0});
///     return wave.Build();
class ClipBuilder {
public:
    ClipBuilder(std::string name, float length);

    ClipBuilder& Loops(bool loops = true);

    /// The local position.
    ClipBuilder& Position(std::string target, const Keys<Vec3>& keys);
    /// The local position, measured from the rest pose, so that one clip fits figures of any size.
    ClipBuilder& Offset(std::string target, const Keys<Vec3>& keys);
    /// The local rotation as Euler angles, which may run beyond 360 degrees.
    ClipBuilder& Rotation(std::string target, const Keys<Vec3>& keys);
    /// The local rotation, turning the shortest way from key to key: for rotations that are computed.
    ClipBuilder& Orientation(std::string target, const Keys<Quat>& keys);
    /// Holds a local rotation for the whole clip.
    ClipBuilder& Pose(std::string target, Vec3 degrees);
    ClipBuilder& Scale(std::string target, const Keys<Vec3>& keys);
    ClipBuilder& UniformScale(std::string target, const Keys<float>& keys);
    /// Switches the target on and off at the keys' times.
    ClipBuilder& Active(std::string target, Keys<bool> keys);

    template <class T>
    ClipBuilder& Property(std::string target, const ClipProperty<T>& property,
                          const std::type_identity_t<Keys<T>>& keys) {
        return add({std::move(target), ClipChannel::Property, &property, Curve(keys)});
    }

    ClipPtr Build() const;

private:
    /// A later track for the same value replaces the earlier one.
    ClipBuilder& add(ClipTrack track);

    Clip _clip;
};

} // namespace Engine
