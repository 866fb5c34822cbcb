#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/enlisted.h"
#include "engine/render/material.h"

namespace Engine {

struct DrawItem;

struct MeshRendererFields {
    MeshPtr _mesh;
    /// One for each sub-mesh; where one is missing, the sub-mesh is lit and opaque.
    std::vector<MaterialPtr> _materials;
    MaterialProperties _overrides;
    bool _castsShadow = true;
};

/// Shows a mesh at its object. All meshes whose materials have equal settings are drawn together, whatever their tint.
class MeshRenderer : public Authored<MeshRendererFields, Enlisted<MeshRenderer>> {
public:
    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

    /// The mesh as it is seen now, in the object's space.
    virtual MeshPtr PosedMesh() const { return _mesh; }

    /// Others may share it: to change the look of this renderer alone, use `Overrides`. Empty for the default.
    MaterialPtr GetMaterial(std::size_t subMesh = 0) const;
    void SetMaterial(MaterialPtr material, std::size_t subMesh = 0);
    const std::vector<MaterialPtr>& GetMaterials() const { return _materials; }

    /// The sub-mesh's material, first replaced by a copy if anything else holds it.
    Material& OwnMaterial(std::size_t subMesh = 0);

    /// Properties that win over those of all its materials.
    MaterialProperties& Overrides() { return _overrides; }

    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

    /// It walks the vertices: not for every frame.
    Bounds WorldBounds() const;

    void AppendItems(std::vector<DrawItem>& items) const;
};

} // namespace Engine
