/*
 * Keeps scene objects alive across level and scene changes by hanging them under one root object
 * and filing them by name in a map. Registration and lookup both go through `find`, which treats
 * an object that is being destroyed as absent although its entry may still be in the map.
 */
#include "core/level/global_object_manager.h"

namespace Pellbrook {

GlobalObjectManager::GlobalObjectManager() : _gameObject(SceneObject::Create("GlobalScopeManager")) {
    _gameObject->KeepAcrossScenes();
}

void GlobalObjectManager::RegisterTransform(GlobalObjectName name, ObjectRef transform) {
    if (const ObjectRef earlier = GetTransform(name)) {
        Log::Error("Already registered. Destroy transform  before register.name={}", EnumName(name));
        // Frees the name first, since `RegisterObject` refuses a taken one and the new object
        // would then stay outside the lasting root.
        DestroyTransform(name);
    }
    if (RegisterObject(name, transform)) {
        transform->SetParent(_gameObject);
    }
}

void GlobalObjectManager::DestroyTransform(GlobalObjectName name) {
    if (const ObjectRef transform = GetTransform(name)) {
        RemoveObject(name);
        transform->Destroy();
    }
}

void GlobalObjectManager::DestroyAll() {
    // The map is emptied before the first object is destroyed, so the loop walks a map of its own.
    for (const auto& [name, entry] : std::exchange(_objectMap, {})) {
        if (const ObjectRef transform = entry.As<SceneObject>()) {
            transform->Destroy();
        }
    }
}

bool GlobalObjectManager::RegisterObject(GlobalObjectName name, Ref<Owner> val) {
    if (find(name)) {
        Log::Error("Already register. name={}", EnumName(name));
        return false;
    }
    // Assigns rather than inserts, because the map may still hold the entry of a dying object that
    // `find` has just reported as absent.
    _objectMap[name] = val;
    return true;
}

Ref<Owner> GlobalObjectManager::find(GlobalObjectName name) const {
    const auto found = _objectMap.find(name);
    if (found == _objectMap.end()) {
        return {};
    }
    // A level that is being left may take a registered object with it, in the very frame in which the next one starts.
    const ObjectRef object = found->second.As<SceneObject>();
    return object && object->IsBeingDestroyed() ? nullptr : found->second;
}

} // namespace Pellbrook
