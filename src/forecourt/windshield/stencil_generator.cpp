/*
 * Leaves marks as prefab instances under one parent, and clears them by destroying that parent's
 * children, so anything else kept under it goes too.
 */
#include "forecourt/windshield/stencil_generator.h"

namespace Pellbrook::CarWindshieldClean {
namespace {

ObjectRef placed(const ObjectTemplate& prefab, ObjectRef parent, Vec3 position) {
    const ObjectRef instance = prefab.Instantiate(parent);
    instance->SetPosition(position);
    instance->SetRotation({});
    return instance;
}

} // namespace

void StencilGenerator::GenerateStencil(Vec3 position, const ObjectTemplate& subInstance) {
    placed(_stencilPrefab, _parent, position)->SetActive(true);
    // This object shares the parent, so one call can raise `StencilCount` by two.
    if (subInstance) {
        placed(subInstance, _parent, position);
    }
    LastEmmitPosition = position;
}

void StencilGenerator::ClearStencil() {
    for (const ObjectRef& stencil : _parent->Children()) {
        stencil->Destroy();
    }
}

} // namespace Pellbrook::CarWindshieldClean
