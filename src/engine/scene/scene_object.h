#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"

#include <string>
#include <string_view>

namespace Engine {

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a transform, components and children.
class SceneObject final : public Owner {
public:
    /// An empty, active object; a root of the scene when it has no parent.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    /// Copies it with its children under `parent`, keeping its local pose. See `Authored`.
    Ref<SceneObject> Copy(Ref<SceneObject> parent = {});

    /// Removes it with its children at the end of the frame. Until then it stays in the hierarchy.
    void Destroy();
    /// It, or an ancestor, goes at the end of this frame.
    bool IsBeingDestroyed() const { return _isDoomed || (_parent && _parent->IsBeingDestroyed()); }
    /// A root that is marked so outlives scene loads.
    void KeepAcrossScenes() { _outlivesScene = true; }

    std::string Name;
    std::string Tag;
    int Layer = 0; ///< 0 to 31.

    /// Switching off stops updates, drawing and colliders, here and below; it does not stop tasks or tweens.
    void SetActive(bool isActive);
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    Ref<SceneObject> Parent() const { return _parent; }
    /// Makes it the last child of `parent`, or a root.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True also for `ancestor` itself.
    bool IsWithin(Ref<SceneObject> ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const;
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The object at a path of child names such as "Body/Door", active or not; empty when there is none.
    Ref<SceneObject> Find(std::string_view path);
    /// The first object of that name at any depth below; empty when there is none.
    Ref<SceneObject> FindDescendant(std::string_view name);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // The same in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void LookAt(Vec3 worldPoint, Vec3 up = Axis::Up) { SetRotation(LookRotation(worldPoint - Position(), up)); }
    /// Turns it about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from the value read earlier when the world pose may have changed since.
    std::uint32_t PoseVersion() const;

    template <class T>
    Ref<T> Add() {
        return attach(makeBlank<T>(), &makeBlank<T>).template As<T>();
    }

    template <class T>
    Ref<T> Add(typename T::Fields fields) {
        auto component = std::make_unique<T>();
        static_cast<typename T::Fields&>(*component) = std::move(fields);
        return attach(std::move(component), &makeBlank<T>).template As<T>();
    }

    /// The first component that is a `T`, which may be an interface; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* found = ComponentAs<T>(component.get())) {
                return {found, *component};
            }
        }
        return {};
    }

    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// Those on this object and below it, parents first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const Ref<Component>& component : ComponentsInChildren(search)) {
            if (T* match = ComponentAs<T>(component.Get())) {
                found.push_back({match, *component});
            }
        }
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<Ref<T>> found = GetAllInChildren<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }

    std::vector<Ref<Component>> Components() const;
    std::vector<Ref<Component>> ComponentsInChildren(Search search) const;

private:
    friend class Scene;
    friend class HierarchyCopy;
    friend class ObjectTemplate;

    using ObjectList = std::vector<std::unique_ptr<SceneObject>>;

    template <class T>
    static std::unique_ptr<Component> makeBlank() {
        return std::make_unique<T>();
    }

    /// An object that counts as inactive until `finishBuilding`, so that no callback sees it half built.
    static Ref<SceneObject> beginBuilding(std::string name, Ref<SceneObject> parent);
    void finishBuilding();

    SceneObject() = default;
    Ref<Component> attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*makeBlank)());
    ObjectList& siblings() const;
    std::unique_ptr<SceneObject> detach();
    void refreshActivity();
    void collectActivityChanges(std::vector<Ref<Component>>& affected);
    void collectComponents(Search search, std::vector<Ref<Component>>& found) const;
    void invalidatePose();
    /// Brings the world matrix and rotation up to date with the local pose and the parents'.
    void refreshPose() const;

    SceneObject* _parent = nullptr;
    ObjectList _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;

    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isBeingBuilt = true;
    bool _isDoomed = false;
    bool _outlivesScene = false;
};

using ObjectRef = Ref<SceneObject>;

} // namespace Engine
