/*
 * Turns a mesh and its materials into draw items, one for each sub-mesh. `AppendItems` picks the
 * mesh to show, near or far, and then looks for a plainer one to cast the shadow.
 * `ListVersionsToMake` goes by the same conditions, so that those versions can be made ahead of
 * it. Looks come from the overrides first, then from the material, then from a default. The
 * `Builder` methods add such renderers to an object or change those it has.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_frame.h"
#include "engine/scene/builder.h"

namespace Engine {
namespace {

const Material DefaultMaterial;

Vec3 emissionOf(const Material& material, const MaterialProperties& overrides) {
    using MaterialKeys::Emission;
    using MaterialKeys::EmissionColor;
    // An override of false wins too: it switches off the glow of a material that has the keyword
    // on.
    if (!overrides.FindKeyword(Emission).value_or(material.FindKeyword(Emission).value_or(false))) {
        return Vec3(0);
    }
    const Color glow =
        overrides.FindColor(EmissionColor).value_or(material.FindColor(EmissionColor).value_or(Colors::Black));
    return {glow.r, glow.g, glow.b};
}

float brightnessOf(const Material& material, const MaterialProperties& overrides) {
    using MaterialKeys::Brightness;
    return overrides.FindFloat(Brightness).value_or(material.FindFloat(Brightness).value_or(1));
}

} // namespace

MaterialPtr MeshRenderer::GetMaterial(std::size_t subMesh) const {
    return subMesh < _materials.size() ? _materials[subMesh] : nullptr;
}

// Never shrinks the list. Setting sub-mesh 2 on an empty one leaves 0 and 1 null, and these are
// drawn with the default material.
void MeshRenderer::SetMaterial(MaterialPtr material, std::size_t subMesh) {
    _materials.resize(std::max(_materials.size(), subMesh + 1));
    _materials[subMesh] = std::move(material);
}

Material& MeshRenderer::OwnMaterial(std::size_t subMesh) {
    if (!GetMaterial(subMesh)) {
        SetMaterial(DefaultMaterial.Copy(), subMesh);
    } else if (_materials[subMesh].use_count() > 1) {
        SetMaterial(_materials[subMesh]->Copy(), subMesh);
    }
    return *_materials[subMesh];
}

Bounds MeshRenderer::WorldBounds() const {
    const MeshPtr mesh = PosedMesh();
    return mesh ? mesh->ComputeBounds().Transformed(Object()->WorldMatrix()) : Bounds{};
}

MeshPtr MeshRenderer::shownMesh(const Viewpoint& view) const {
    MeshPtr posed = PosedMesh();
    // Far versions are made from `_mesh`, so they do not fit a mesh that an overriding `PosedMesh`
    // returns.
    if (!_far || posed != _mesh) {
        return posed;
    }
    return _farChoice.Choose(posed, *_far, Object()->WorldMatrix(), view);
}

MeshPtr MeshRenderer::plainerCaster(const MeshPtr& shown, float shadowTexelSize) const {
    if (!_castsShadow || !_far || !_far->CastsPlainer || PosedMesh() != _mesh) {
        return nullptr;
    }
    MeshPtr caster = _farChoice.ChooseCaster(_mesh, Object()->WorldMatrix(), shadowTexelSize);
    // A far version shown may already be plainer than the caster.
    const bool pays = caster && shown && caster->TriangleCount() < shown->TriangleCount();
    // Equal counts do not pay either: for a shown mesh of 200 triangles, a caster of 199 is used
    // and one of 200 is not.
    return pays ? caster : nullptr;
}

void MeshRenderer::AppendItems(std::vector<DrawItem>& items, const Viewpoint& view, float shadowTexelSize) const {
    const MeshPtr mesh = shownMesh(view);
    const MeshPtr caster = plainerCaster(mesh, shadowTexelSize);
    // Just one of the two sets casts: with a caster, the shown sub-meshes leave the shadow to it,
    // and its own are not shown.
    appendSubMeshes(items, mesh, this, _castsShadow && !caster, true);
    if (caster) {
        // Named apart from the shown sub-meshes, which the renderer follows from frame to frame as well.
        appendSubMeshes(items, caster, &_farChoice, true, false);
    }
}

void MeshRenderer::ListVersionsToMake(std::vector<VersionToMake>& missing, const Viewpoint& view,
                                      float shadowTexelSize) const {
    if (!_far || PosedMesh() != _mesh) {
        return;
    }
    // The same conditions as in `plainerCaster`; if they drift apart, casters are made that nobody
    // fetches, or fetched before they are made.
    const bool withCaster = _castsShadow && _far->CastsPlainer;
    _farChoice.ListMissing(_mesh, *_far, withCaster, Object()->WorldMatrix(), view, shadowTexelSize, missing);
}

void MeshRenderer::appendSubMeshes(std::vector<DrawItem>& items, const MeshPtr& mesh, const void* source,
                                   bool castsShadow, bool isShown) const {
    // A null mesh adds no items.
    for (std::size_t subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh) {
        const bool hasMaterial = subMesh < _materials.size() && _materials[subMesh];
        const Material& material = hasMaterial ? *_materials[subMesh] : DefaultMaterial;
        // `Settings` points into the material, so the material must outlive the items and not be
        // replaced while they are in use.
        items.push_back({.Source = source,
                         .Shape = mesh,
                         .SubMesh = subMesh,
                         .LocalToWorld = Object()->WorldMatrix(),
                         .Settings = &material.Settings(),
                         .Tint = _overrides.FindColor(MaterialKeys::Tint).value_or(material.Tint()),
                         .Brightness = brightnessOf(material, _overrides),
                         .Emission = emissionOf(material, _overrides),
                         .CastsShadow = castsShadow,
                         .IsShown = isShown});
    }
}

Builder Builder::Shows(MeshPtr mesh, MaterialPtr material) const {
    return Shows(std::move(mesh), std::vector{std::move(material)});
}

Builder Builder::Shows(MeshPtr mesh, std::vector<MaterialPtr> materials) const {
    return With<MeshRenderer>({._mesh = std::move(mesh), ._materials = std::move(materials)});
}

// Reaches only the renderers that the object has by now, so it belongs after `Shows`; the same
// goes for `ShowsFar`.
Builder Builder::CastsNoShadow() const {
    for (const Ref<Component>& component : _object->Components()) {
        if (const Ref<MeshRenderer> renderer = component.As<MeshRenderer>()) {
            renderer->SetCastsShadow(false);
        }
    }
    return *this;
}

Builder Builder::ShowsFar(const FarVersion& far) const {
    for (const Ref<Component>& component : _object->Components()) {
        if (const Ref<MeshRenderer> renderer = component.As<MeshRenderer>()) {
            renderer->SetFarVersion(far);
        }
    }
    return *this;
}

} // namespace Engine
