#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/scene_object.h"

#include <optional>
#include <span>

namespace Engine {

/// A clip's share in a pose.
struct ClipLayer {
    ClipPtr Source;
    float Time = 0; ///< Seconds since the clip began; it wraps or holds beyond the clip's length.
    float Weight = 1;
};

/// Ties clips to the objects below one object and remembers their rest pose, for all that animate that object.
class Rig : public Component {
public:
    /// The object's rig, which is added on first use.
    static Ref<Rig> Of(ObjectRef object);

    /// Writes every value that one of the layers keys, even with no weight. What the weights leave of 1 is rest pose.
    void Show(std::span<const ClipLayer> layers);

private:
    /// One animated value. Rotations are held as quaternions.
    struct Slot {
        ObjectRef Target;
        ClipChannel Channel = ClipChannel::Position;
        const PropertyAccess* Property = nullptr;
        Vec4 Rest;
    };

    struct Binding {
        ClipPtr Source;
        std::vector<int> SlotOfTrack;
        /// Where each track's last sample fell among its keys: a clip plays on from there.
        std::vector<std::size_t> KeyOfTrack;
        /// For a track that keys one value throughout, the value it gives its slot, worked out once.
        std::vector<std::optional<Vec4>> HeldByTrack;
    };

    struct Blend {
        Vec4 Sum;
        float Weight = 0;
        bool IsKeyed = false;

        void Add(Vec4 value, float weight, ClipChannel channel);
    };

    static constexpr int NoSlot = -1;

    std::size_t bind(const ClipPtr& clip);
    int slotFor(const ClipTrack& track);
    void showAlone(const ClipLayer& layer);
    void mixIn(const ClipLayer& layer, std::vector<Blend>& blends);
    Vec4 sample(std::size_t binding, std::size_t track, int slot, float time);
    Vec4 valueFor(const ClipTrack& track, int slot, Vec4 keyed) const;
    static Vec4 read(const Slot& slot);
    static void write(const Slot& slot, Vec4 value);
    /// Takes no slot, which writing may move: switching an object on may add slots.
    static void write(SceneObject& target, ClipChannel channel, const PropertyAccess* property, Vec4 value);

    std::vector<Slot> _slots;
    std::vector<Binding> _bindings;
    std::vector<Blend> _spareBlends;
};

} // namespace Engine
