#pragma once

#include "core/game.h"

namespace Pellbrook {

enum class GlobalObjectName { RefuelingCar, RefuelingBtnTable, RefuelingNozzle, CustomerCar };

/// Hands scene objects from one level to a later one. An entry whose object is gone counts as absent.
class GlobalObjectManager {
public:
    static GlobalObjectManager& Instance() { return Service<GlobalObjectManager>(); }

    GlobalObjectManager();

    /// Moves the object, keeping its place, under a root that outlives levels and scenes. An object that is registered
    /// under that name already is logged and destroyed.
    void RegisterTransform(GlobalObjectName name, ObjectRef transform);
    ObjectRef GetTransform(GlobalObjectName name) const { return GetObject<SceneObject>(name); }
    void DestroyTransform(GlobalObjectName name);
    void DestroyAll();

    /// False, with an error in the log, when the name is taken.
    bool RegisterObject(GlobalObjectName name, Ref<Owner> val);
    void RemoveObject(GlobalObjectName name) { _objectMap.erase(name); }

    template <class T>
    Ref<T> GetObject(GlobalObjectName name) const {
        const Ref<Owner> entry = find(name);
        if (entry && !entry.As<T>()) {
            Raise("Invalid cast: the global object {} is no {}", EnumName(name), ReadableTypeName(typeid(T)));
        }
        return entry.As<T>();
    }

private:
    Ref<Owner> find(GlobalObjectName name) const;

    ObjectRef _gameObject;
    std::map<GlobalObjectName, Ref<Owner>> _objectMap;
};

} // namespace Pellbrook
