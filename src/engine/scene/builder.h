#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

class Material;
struct Mesh;
struct FarVersion;

/// Describes one object of a template, and converts to its handle. Poses are local.
///
///     auto hood = car.Child("Hood").At({0, 0.9f, 0.6f}).Shows(HoodMesh());
///     root.Add<HoodGame>({._hoodTransform = hood});
class Builder {
public:
    Builder(ObjectRef object) : _object(object) {}

    /// A new child, on the same layer.
    Builder Child(std::string name) const;

    Builder At(Vec3 position) const;
    Builder Turned(Vec3 eulerDegrees) const;
    /// Turns it to look at a point in its parent's space.
    Builder Facing(Vec3 point, Vec3 up = Axis::Up) const;
    Builder Scaled(Vec3 scale) const;
    Builder Scaled(float scale) const { return Scaled(Vec3(scale)); }
    Builder Tagged(std::string tag) const;
    Builder OnLayer(int layer) const;
    Builder Inactive() const;

    /// Adds a mesh renderer. With no material the mesh is lit and opaque.
    Builder Shows(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material = {}) const;
    /// One material for each sub-mesh.
    Builder Shows(std::shared_ptr<const Mesh> mesh, std::vector<std::shared_ptr<Material>> materials) const;
    /// After `Shows`: for the ground and whatever else has nothing under it to darken.
    Builder CastsNoShadow() const;
    /// After `Shows`: a plainer version of the mesh where it is small in the picture.
    Builder ShowsFar(const FarVersion& far) const;

    /// Adds a component and gives it.
    template <class T>
    Ref<T> Add() const {
        return _object->Add<T>();
    }

    template <class T>
    Ref<T> Add(typename T::Fields fields) const {
        return _object->Add<T>(std::move(fields));
    }

    /// Adds a component and goes on with the object.
    template <class T>
    Builder With() const {
        Add<T>();
        return *this;
    }

    template <class T>
    Builder With(typename T::Fields fields) const {
        Add<T>(std::move(fields));
        return *this;
    }

    const ObjectRef& Object() const { return _object; }
    operator ObjectRef() const { return _object; }
    SceneObject* operator->() const { return &*_object; }

private:
    ObjectRef _object;
};

} // namespace Engine
