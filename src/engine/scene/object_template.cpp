/*
 * Keeps recipes for object hierarchies in the asset catalogue under string keys, and runs a
 * recipe's description on a fresh root to build an instance.
 */
#include "engine/scene/object_template.h"

#include "engine/assets/assets.h"

namespace Engine {

ObjectRef ObjectTemplate::Instantiate(ObjectRef parent) const {
    if (!_describe) {
        Raise("An empty template cannot be instantiated");
    }
    const ObjectRef root = SceneObject::beginBuilding(_name, parent);
    try {
        // `finishBuilding` comes only after the description has succeeded; if it throws, the
        // partly built root is given up and the caller gets the exception.
        _describe(root);
    } catch (...) {
        root->Destroy();
        throw;
    }
    root->finishBuilding();
    return root;
}

void ObjectTemplate::ReadyInstances() const {
    if (_ready) {
        _ready();
    }
}

void RegisterTemplate(const std::string& key, ObjectTemplate::Describe describe, ObjectTemplate::Ready ready) {
    // "Props/Car" gives the name "Car". Without a slash `rfind` returns `npos`, and adding 1 wraps
    // to 0, so the whole key is the name.
    const ObjectTemplate recipe(key.substr(key.rfind('/') + 1), std::move(describe), std::move(ready));
    Assets::Register<ObjectTemplate>(key, [recipe] { return std::make_shared<const ObjectTemplate>(recipe); });
}

ObjectTemplate FindTemplate(const std::string& key) {
    const AssetHandle<ObjectTemplate> recipe = Assets::Load<ObjectTemplate>(key);
    return recipe ? *recipe : ObjectTemplate();
}

ObjectRef Instantiate(const std::string& key, ObjectRef parent) {
    const AssetHandle<ObjectTemplate> recipe = Assets::Load<ObjectTemplate>(key);
    if (!recipe) {
        Raise("No template has the key \"{}\"", key);
    }
    return recipe->Instantiate(parent);
}

} // namespace Engine
