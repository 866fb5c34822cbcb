/*
 * Builds, switches, moves and searches the nodes of the scene tree. A node is owned by a
 * unique_ptr in its parent's child list, or in the scene's root list when it has no parent, so
 * moving it means carrying that pointer from one list to another. Building, switching and
 * re-parenting end in `refreshActivity`, which settles the cached activity flags of the subtree
 * before it calls into components. Destruction is only marked and queued here.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/error.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene.h"

namespace Engine {

ObjectRef SceneObject::Create(std::string name, ObjectRef parent) {
    const ObjectRef object = beginBuilding(std::move(name), parent);
    object->finishBuilding();
    return object;
}

ObjectRef SceneObject::beginBuilding(std::string name, ObjectRef parent) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->Name = std::move(name);
    object->_parent = parent.Get();
    // `siblings` picks the list by `_parent`, so the parent must be set before this.
    ObjectList& list = object->siblings();
    return list.emplace_back(std::move(object)).get();
}

void SceneObject::finishBuilding() {
    _isBeingBuilt = false;
    refreshActivity();
}

void SceneObject::Destroy() {
    // The exchange lets only the first call through, so an object is queued once however often it
    // is destroyed.
    if (!std::exchange(_isDoomed, true)) {
        Service<Scene>()._doomedObjects.emplace_back(this);
    }
}

void SceneObject::SetActive(bool isActive) {
    _isActive = isActive;
    refreshActivity();
}

// Works in passes over a separate list: flags first, then `create` on all affected components,
// then `refreshLiveness`. So no component has its liveness refreshed before the others in the
// subtree were created, and callbacks may change the hierarchy without disturbing these loops.
void SceneObject::refreshActivity() {
    std::vector<Ref<Component>> affected;
    collectActivityChanges(affected);
    if (_isActiveInHierarchy) {
        for (const Ref<Component>& component : affected) {
            component->create();
        }
    }
    for (const Ref<Component>& component : affected) {
        component->refreshLiveness();
    }
}

void SceneObject::collectActivityChanges(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActive && !_isBeingBuilt && (!_parent || _parent->_isActiveInHierarchy);
    // An unchanged flag ends the descent, since objects below depend on this one only through it:
    // switching an object off under an inactive parent collects nothing. The new value is stored
    // before the children read it.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& child : _children) {
        child->collectActivityChanges(affected);
    }
    for (const auto& component : _components) {
        affected.emplace_back(component.get());
    }
}

SceneObject::ObjectList& SceneObject::siblings() const {
    return _parent ? _parent->_children : Service<Scene>()._roots;
}

// Leaves the object in no list and without a parent. The caller must keep the returned pointer and
// put it into a list again, or the object dies with its subtree.
std::unique_ptr<SceneObject> SceneObject::detach() {
    ObjectList& list = siblings();
    const auto place = list.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    list.erase(place);
    _parent = nullptr;
    return self;
}

void SceneObject::SetParent(ObjectRef parent, Keep keep) {
    if (parent && parent->IsWithin(this)) {
        Raise("\"{}\" cannot become a child of \"{}\", which is within it", Name, parent->Name);
    }
    if (parent.Get() == _parent) {
        return;
    }
    // Read before the move, while the old parents still count. Reading also brings the pose up to
    // date, without which `invalidatePose` below would stop at once.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::unique_ptr<SceneObject> self = detach();
    _parent = parent.Get();
    siblings().push_back(std::move(self));
    invalidatePose();

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, `WorldScale` yields what the parents pass on. A world scale of
        // 6 under an inherited 2 becomes a local 3; an inherited 0 is replaced by 1 to avoid
        // dividing by zero.
        SetLocalScale(1);
        const Vec3 inherited = WorldScale();
        SetLocalScale(scale / glm::mix(inherited, Vec3(1), glm::equal(inherited, Vec3(0))));
    }
    refreshActivity();
}

bool SceneObject::IsWithin(ObjectRef ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsWithin(ancestor));
}

ObjectRef SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Raise("\"{}\" has no child {}", Name, index);
    }
    return _children[index].get();
}

std::vector<ObjectRef> SceneObject::Children() const {
    std::vector<ObjectRef> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

int SceneObject::SiblingIndex() const {
    const ObjectList& list = siblings();
    return static_cast<int>(std::ranges::find(list, this, &std::unique_ptr<SceneObject>::get) - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // `detach` clears `_parent`, so it is kept and put back before `siblings` is asked again. The
    // index is clamped to the list without this object: of four siblings three remain, and index
    // 10 becomes 3, the end.
    SceneObject* const parent = _parent;
    std::unique_ptr<SceneObject> self = detach();
    _parent = parent;
    ObjectList& list = siblings();
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(self));
}

ObjectRef SceneObject::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    // For "Body/Door" the slash is at 4: "Body" is matched here and "Door" is looked up in that
    // child. Without a slash, `npos` makes the substring the whole path. The first child with a
    // matching name decides; later ones of the same name are not tried.
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->Name == path.substr(0, slash)) {
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return {};
}

ObjectRef SceneObject::FindDescendant(std::string_view name) {
    for (const auto& child : _children) {
        if (const ObjectRef found = child->Name == name ? child.get() : child->FindDescendant(name)) {
            return found;
        }
    }
    return {};
}

Ref<Component> SceneObject::attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*makeBlank)()) {
    component->_object = this;
    component->_makeBlank = makeBlank;
    const Ref<Component> added = _components.emplace_back(std::move(component)).get();
    // On an inactive object this is left to `refreshActivity`, which collects the component once
    // the object becomes active.
    if (_isActiveInHierarchy) {
        added->create();
        added->refreshLiveness();
    }
    return added;
}

std::vector<Ref<Component>> SceneObject::Components() const {
    std::vector<Ref<Component>> components;
    components.reserve(_components.size());
    for (const auto& component : _components) {
        components.emplace_back(component.get());
    }
    return components;
}

std::vector<Ref<Component>> SceneObject::ComponentsInChildren(Search search) const {
    std::vector<Ref<Component>> found;
    collectComponents(search, found);
    return found;
}

void SceneObject::collectComponents(Search search, std::vector<Ref<Component>>& found) const {
    for (const auto& component : _components) {
        found.emplace_back(component.get());
    }
    for (const auto& child : _children) {
        // A child that is switched off hides its whole subtree from an active-only search. The
        // object the search starts from is not tested.
        if (child->_isActive || search == Search::IncludeInactive) {
            child->collectComponents(search, found);
        }
    }
}

} // namespace Engine
