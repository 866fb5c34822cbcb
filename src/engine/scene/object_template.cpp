#include "engine/scene/object_template.h"

#include "engine/assets/assets.h"

namespace Engine {

ObjectRef ObjectTemplate::Instantiate(ObjectRef parent) const {
    if (!_describe) {
        Raise("An empty template cannot be instantiated");
    }
    const ObjectRef root = SceneObject::beginBuilding(_name, parent);
    try {
        _describe(root);
    } catch (...) {
        root->Destroy();
        throw;
    }
    root->finishBuilding();
    return root;
}

void RegisterTemplate(const std::string& key, ObjectTemplate::Describe describe) {
    const ObjectTemplate recipe(key.substr(key.rfind('/') + 1), std::move(describe));
    Assets::Register<ObjectTemplate>(key, [recipe] { return std::make_shared<const ObjectTemplate>(recipe); });
}

ObjectRef Instantiate(const std::string& key, ObjectRef parent) {
    const AssetHandle<ObjectTemplate> recipe = Assets::Load<ObjectTemplate>(key);
    if (!recipe) {
        Raise("No template has the key \"{}\"", key);
    }
    return recipe->Instantiate(parent);
}

} // namespace Engine
