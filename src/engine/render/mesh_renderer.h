#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/enlisted.h"
#include "engine/render/far_choice.h"
#include "engine/render/material.h"

namespace Engine {

struct DrawItem;

struct MeshRendererFields {
    MeshPtr _mesh;
    /// One for each sub-mesh; where one is missing, the sub-mesh is lit and opaque.
    std::vector<MaterialPtr> _materials;
    MaterialProperties _overrides;
    bool _castsShadow = true;
    /// Where the mesh is small in the picture, a plainer version of it is shown.
    std::optional<FarVersion> _far;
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
    void SetFarVersion(std::optional<FarVersion> far) { _far = far; }

    /// It walks the vertices: not for every frame.
    Bounds WorldBounds() const;

    /// Its sub-meshes as `view` sees them: those of the far version where the mesh is small in that picture. Where
    /// a plainer copy casts its shadow into a map of texels `shadowTexelSize` wide, the copy's sub-meshes follow.
    void AppendItems(std::vector<DrawItem>& items, const Viewpoint& view, float shadowTexelSize) const;
    /// Adds the far version and the caster that `AppendItems` would fetch for the first time with these arguments.
    void ListVersionsToMake(std::vector<VersionToMake>& missing, const Viewpoint& view, float shadowTexelSize) const;

private:
    /// A skinned mesh is posed anew for each picture, so it always shows itself.
    MeshPtr shownMesh(const Viewpoint& view) const;
    /// Null where the shown mesh casts its own shadow.
    MeshPtr plainerCaster(const MeshPtr& shown, float shadowTexelSize) const;
    void appendSubMeshes(std::vector<DrawItem>& items, const MeshPtr& mesh, const void* source, bool castsShadow,
                         bool isShown) const;

    mutable FarChoice _farChoice;
};

} // namespace Engine
