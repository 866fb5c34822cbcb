#include "engine/scene/scene_object.h"

namespace Engine {

/// Copies a hierarchy in two passes: blank twins first, so that every handle has somewhere to point, then their fields.
class HierarchyCopy {
public:
    ObjectRef Run(SceneObject& original, ObjectRef parent) {
        const ObjectRef copy = makeTwin(original, parent);
        copyFields();
        copy->finishBuilding();
        return copy;
    }

    static void* Remap(OwnerId& id, void* target) {
        const auto found = running->_twins.find(id.Slot);
        if (found == running->_twins.end() || found->second.Original->Id() != id) {
            return target;
        }
        // Twins have one type, so the part that the handle points at lies equally far into both.
        const auto& [original, copy] = found->second;
        id = copy->Id();
        return reinterpret_cast<char*>(copy) + (static_cast<char*>(target) - reinterpret_cast<char*>(original));
    }

private:
    struct Twins {
        Owner* Original;
        Owner* Copy;
    };

    /// Handles are remapped for as long as this lives.
    struct Remapping {
        explicit Remapping(const HierarchyCopy& copy) {
            running = &copy;
            Detail::isRemappingRefs = true;
        }
        ~Remapping() { Detail::isRemappingRefs = false; }
    };

    ObjectRef makeTwin(SceneObject& original, ObjectRef parent) {
        // Taken first, since the copy may be placed within the original.
        const std::vector<ObjectRef> children = original.Children();
        const ObjectRef copy = SceneObject::beginBuilding(original.Name, parent);
        _root = _root ? _root : copy;
        copy->Tag = original.Tag;
        copy->Layer = original.Layer;
        copy->_localPosition = original._localPosition;
        copy->_localRotation = original._localRotation;
        copy->_localScale = original._localScale;
        copy->_isActive = original._isActive;
        _twins[original.Id().Slot] = {&original, copy.Get()};

        for (const auto& component : original._components) {
            const Ref<Component> twin = copy->attach(component->_makeBlank(), component->_makeBlank);
            twin->SetEnabled(component->IsEnabled());
            _twins[component->Id().Slot] = {component.get(), twin.Get()};
            _components.emplace_back(component.get(), twin.Get());
        }
        for (const ObjectRef& child : children) {
            if (child != _root) {
                makeTwin(*child, copy)->finishBuilding();
            }
        }
        return copy;
    }

    void copyFields() const {
        const Remapping remapping(*this);
        for (const auto& [original, copy] : _components) {
            copy->CopyFieldsFrom(*original);
        }
    }

    static inline const HierarchyCopy* running = nullptr;

    ObjectRef _root;
    std::unordered_map<std::uint32_t, Twins> _twins;
    std::vector<std::pair<Component*, Component*>> _components;
};

void* Detail::RemapRef(OwnerId& id, void* target) {
    return HierarchyCopy::Remap(id, target);
}

ObjectRef SceneObject::Copy(ObjectRef parent) {
    return HierarchyCopy().Run(*this, parent);
}

} // namespace Engine
