#pragma once

#include "core/actors/emoji_type.h"
#include "core/game.h"
#include "engine/reactive/subject.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::CarWindshieldClean {

class CameraOffsetMover;
class ClearColliderParent;
class ShowerMover;

struct PhaseControllerFields {
    /// The cleared share above which the glass counts as clean once the water is off.
    float _cleanThreashold = 0.85f;
    Ref<ShowerMover> _showerMover;
    Ref<ClearColliderParent> _clearColliderParent;
    Ref<ParticleSystem> _winParticle;
    /// Switched on when the phase is clean: the clean look.
    std::vector<Ref<MeshRenderer>> _visibleTarget;
    /// Switched off when the phase is clean: the dirty look.
    std::vector<Ref<MeshRenderer>> _invisibleTarget;
    Ref<CameraOffsetMover> _cameraMover;
    Ref<Emotion> _emotion;
    EmotionType _emotionType = EmotionType::Smile;
};

/// One stretch of glass to be washed: the nozzle swings in, the water clears its dirt markers, and the nozzle swings
/// back.
class PhaseController : public Authored<PhaseControllerFields> {
public:
    /// While the water is on, nearly every marker must go; once it is off, a little less will do.
    static constexpr float SprayingCleanShare = 0.999f;
    static constexpr float RestSeconds = 1;

    Subject<> OnClean;
    Subject<> OnStart;

    /// Until the glass is clean and the nozzle is back, and a moment more.
    Task<> Run();
    bool IsClean() const;
    /// Hides the nozzle and the markers.
    void Disable();

    Ref<ShowerMover> Shower() const { return _showerMover; }
    Ref<ClearColliderParent> Markers() const { return _clearColliderParent; }

private:
    CancellationSource _phaseSource;
};

} // namespace Pellbrook::CarWindshieldClean
