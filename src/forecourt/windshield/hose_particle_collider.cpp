/*
 * Sorts each particle hit by the component found on the object it struck, and hands it to the
 * marker, the painter or the stencil surface. The first match wins, so an object with a marker on
 * it is not painted as well.
 */
#include "forecourt/windshield/hose_particle_collider.h"

#include "engine/particles/particle_system.h"
#include "forecourt/windshield/clear_collider.h"
#include "forecourt/windshield/stencil_generator.h"
#include "forecourt/windshield/window_painter.h"

namespace Pellbrook::CarWindshieldClean {

void HoseParticleCollider::OnCreate() {
    _particleSystem = Object()->Get<ParticleSystem>();
    _particleSystem->Hits().Subscribe(this, [this](const ParticleHits& hits) { OnParticleCollision(hits); });
}

void HoseParticleCollider::OnParticleCollision(const ParticleHits& hits) {
    const ObjectRef other = hits.Object;
    if (!other) {
        return;
    }
    const Vec3 first = hits.Points.front();
    if (const Ref<ClearCollider> marker = other->Get<ClearCollider>()) {
        marker->DeleteCollider();
    } else if (const Ref<PaintCanvas> canvas = other->Get<PaintCanvas>()) {
        _windowPainter->Paint(canvas, first);
    } else if (const Ref<StencilGenerator> surface = other->Get<StencilGenerator>()) {
        // Both sides are squared, which saves a root: a hit 0.05 away gives 0.0025 and is skipped,
        // one 0.1 away gives 0.01 and leaves a mark.
        if (glm::dot(first - surface->LastEmmitPosition, first - surface->LastEmmitPosition) > StencilSpacingSquared) {
            surface->GenerateStencil(first, _subemitPrefab);
        }
    }
}

} // namespace Pellbrook::CarWindshieldClean
