#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
struct ParticleHits;
} // namespace Engine

namespace Pellbrook::CarWindshieldClean {

class WindowPainter;

struct HoseParticleColliderFields {
    Ref<WindowPainter> _windowPainter;
    /// Made beside each wet mark; may be none.
    ObjectTemplate _subemitPrefab;
};

/// The drops of the jet: where they land they wash dirt markers away, paint the glass and leave wet marks.
class HoseParticleCollider : public Authored<HoseParticleColliderFields> {
public:
    /// Closer than this, squared, to the last wet mark, no new mark is left.
    static constexpr float StencilSpacingSquared = 0.005f;

    void OnParticleCollision(const ParticleHits& hits);

private:
    void OnCreate() override;

    Ref<ParticleSystem> _particleSystem;
};

} // namespace Pellbrook::CarWindshieldClean
