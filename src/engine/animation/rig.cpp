#include "engine/animation/rig.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

Vec4 packRotation(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Not made whole here: the object does that as it takes the rotation.
Quat unpackRotation(Vec4 packed) {
    return {packed.w, packed.x, packed.y, packed.z};
}

/// Where a layer's time falls within its clip.
float clipTime(const ClipLayer& layer) {
    const Clip& clip = *layer.Source;
    return clip.IsLooping ? Wrap(layer.Time, clip.Length) : std::min(layer.Time, clip.Length);
}

ObjectRef findTarget(ObjectRef root, std::string_view path) {
    if (path.empty()) {
        return root;
    }
    if (const ObjectRef exact = root->Find(path)) {
        return exact;
    }
    const std::size_t slash = path.find('/');
    const ObjectRef first = root->FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

} // namespace

Ref<Rig> Rig::Of(ObjectRef object) {
    const Ref<Rig> rig = object->Get<Rig>();
    return rig ? rig : object->Add<Rig>();
}

void Rig::Show(std::span<const ClipLayer> layers) {
    if (layers.size() == 1 && layers.front().Weight == 1) {
        showAlone(layers.front());
        return;
    }
    // Switching an object on runs its callbacks, which may show another pose in the middle of this one.
    std::vector<Blend> blends = std::exchange(_spareBlends, {});
    for (const ClipLayer& layer : layers) {
        mixIn(layer, blends);
    }
    for (std::size_t index = 0; index < blends.size(); ++index) {
        Blend& blend = blends[index];
        if (blend.IsKeyed && _slots[index].Target) {
            const Slot slot = _slots[index];
            blend.Add(slot.Rest, std::max(1 - blend.Weight, 0.0f), slot.Channel);
            write(slot, blend.Sum);
        }
    }
    blends.clear();
    _spareBlends = std::move(blends);
}

void Rig::Blend::Add(Vec4 value, float weight, ClipChannel channel) {
    const bool isFarWayRound = channel == ClipChannel::Rotation && glm::dot(Sum, value) < 0;
    Sum += value * (isFarWayRound ? -weight : weight);
    Weight += weight;
}

/// An index, which stays good when a callback in the middle of a pose binds another clip.
std::size_t Rig::bind(const ClipPtr& clip) {
    const auto known = std::ranges::find(_bindings, clip, &Binding::Source);
    if (known != _bindings.end()) {
        return static_cast<std::size_t>(known - _bindings.begin());
    }
    Binding binding{clip, {}, std::vector<std::size_t>(clip->Tracks.size(), 0), {}};
    for (const ClipTrack& track : clip->Tracks) {
        const int slot = slotFor(track);
        binding.SlotOfTrack.push_back(slot);
        // A figure's clip holds many joints still through all of it: a hand's fingers, a face.
        const bool isHeld = slot != NoSlot && track.Values.IsConstant();
        binding.HeldByTrack.push_back(isHeld ? std::optional(valueFor(track, slot, track.Values.Sample(0)))
                                             : std::nullopt);
    }
    _bindings.push_back(std::move(binding));
    return _bindings.size() - 1;
}

int Rig::slotFor(const ClipTrack& track) {
    Slot slot{findTarget(Object(), track.Target), ValueKeyedBy(track.Channel), track.Property, {}};
    if (!slot.Target) {
        return NoSlot;
    }
    const auto known = std::ranges::find_if(_slots, [&](const Slot& other) {
        return other.Target == slot.Target && other.Channel == slot.Channel && other.Property == slot.Property;
    });
    const auto index = static_cast<int>(known - _slots.begin());
    if (known == _slots.end()) {
        slot.Rest = read(slot);
        _slots.push_back(slot);
    }
    return index;
}

// A clip that makes the whole pose leaves no share to the rest pose nor to other clips: what it keys is written as
// it is sampled, which is what a blend of that one layer would come to.
void Rig::showAlone(const ClipLayer& layer) {
    const Clip& clip = *layer.Source;
    const std::size_t binding = bind(layer.Source);
    const float time = clipTime(layer);
    for (std::size_t index = 0; index < clip.Tracks.size(); ++index) {
        // Looked up for each track: switching an object on may bind another clip, and so add bindings and slots.
        Binding& bound = _bindings[binding];
        const int slot = bound.SlotOfTrack[index];
        if (slot == NoSlot) {
            continue;
        }
        const Slot& target = _slots[slot];
        if (SceneObject* const object = target.Target.Get()) {
            const std::optional<Vec4>& held = bound.HeldByTrack[index];
            const ClipTrack& track = clip.Tracks[index];
            const Vec4 value =
                held ? *held
                     : valueFor(track, slot, track.Values.Sample(time, clip.IsLooping, bound.KeyOfTrack[index]));
            write(*object, target.Channel, target.Property, value);
        }
    }
}

void Rig::mixIn(const ClipLayer& layer, std::vector<Blend>& blends) {
    const Clip& clip = *layer.Source;
    const std::size_t binding = bind(layer.Source);
    blends.resize(_slots.size());
    const float time = clipTime(layer);
    for (std::size_t index = 0; index < clip.Tracks.size(); ++index) {
        const int slot = _bindings[binding].SlotOfTrack[index];
        if (slot == NoSlot) {
            continue;
        }
        blends[slot].IsKeyed = true;
        if (layer.Weight > 0) {
            blends[slot].Add(sample(binding, index, slot, time), layer.Weight, _slots[slot].Channel);
        }
    }
}

/// A track's value as the slot holds it: offsets added to the rest pose, Euler angles made a quaternion.
Vec4 Rig::sample(std::size_t binding, std::size_t track, int slot, float time) {
    Binding& bound = _bindings[binding];
    if (const std::optional<Vec4>& held = bound.HeldByTrack[track]) {
        return *held;
    }
    const Clip& clip = *bound.Source;
    const ClipTrack& keyed = clip.Tracks[track];
    return valueFor(keyed, slot, keyed.Values.Sample(time, clip.IsLooping, bound.KeyOfTrack[track]));
}

Vec4 Rig::valueFor(const ClipTrack& track, int slot, Vec4 keyed) const {
    if (track.Channel == ClipChannel::Offset) {
        return keyed + _slots[slot].Rest;
    }
    if (track.Channel == ClipChannel::Rotation) {
        return packRotation(FromEuler(Vec3(keyed)));
    }
    return keyed;
}

Vec4 Rig::read(const Slot& slot) {
    SceneObject& target = *slot.Target;
    switch (slot.Channel) {
    case ClipChannel::Position:
    case ClipChannel::Offset:
        return Pack(target.LocalPosition());
    case ClipChannel::Rotation:
    case ClipChannel::Orientation:
        return packRotation(target.LocalRotation());
    case ClipChannel::Scale:
        return Pack(target.LocalScale());
    case ClipChannel::Active:
        return Pack(target.IsActive());
    case ClipChannel::Property:
        return slot.Property->Get(target);
    }
    return {};
}

void Rig::write(const Slot& slot, Vec4 value) {
    write(*slot.Target, slot.Channel, slot.Property, value);
}

void Rig::write(SceneObject& target, ClipChannel channel, const PropertyAccess* property, Vec4 value) {
    switch (channel) {
    case ClipChannel::Position:
    case ClipChannel::Offset:
        target.SetLocalPosition(Vec3(value));
        break;
    case ClipChannel::Rotation:
    case ClipChannel::Orientation:
        target.SetLocalRotation(unpackRotation(value));
        break;
    case ClipChannel::Scale:
        target.SetLocalScale(Vec3(value));
        break;
    case ClipChannel::Active:
        target.SetActive(Unpack<bool>(value));
        break;
    case ClipChannel::Property:
        property->Set(target, value);
        break;
    }
}

} // namespace Engine
