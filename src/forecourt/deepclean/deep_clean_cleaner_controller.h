#pragma once

#include "core/actors/emoji_type.h"
#include "core/game.h"
#include "engine/physics/listeners.h"

namespace Engine {
class Camera;
}

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::DeepClean {

struct DeepCleanCleanerControllerFields {
    Ref<Emotion> _emotion;
    EmotionType _emotionType = EmotionType::Smile;
    /// The stamp; its copies are made under its parent, which holds the trail.
    ObjectRef _stencilPrefab;
    /// The tool moves in the x-y plane, else in the x-z plane.
    bool _verticalMovement = false;
    ObjectRef _winParticles;
    Ref<Camera> _mainCamera;
    ObjectRef _dirtyPassObject;
    /// The bounds of the tool's target point, in the world.
    Vec3 _localMinBounds{0};
    Vec3 _localMaxBounds{0};
    std::vector<ObjectRef> _dustObjects;
    std::vector<ObjectRef> _clearColliders;
};

/// The cleaning tool: it follows the finger over the touch surface and leaves a trail of stamps. Dust that it meets
/// goes, and the part is clean when no more than two of its check markers are left.
class DeepCleanCleanerController : public Authored<DeepCleanCleanerControllerFields>, public TriggerListener {
public:
    static constexpr std::string_view TouchSurfaceName = "TouchCollider";
    static constexpr std::string_view DustName = "DustCollider";
    static constexpr std::string_view MarkerName = "ClearCollider";
    /// Markers that may be left on a part that counts as clean.
    static constexpr std::size_t MarkersLeftWhenClean = 2;
    /// The tool rides this far ahead of the finger on the screen, so that the finger does not hide it.
    static constexpr float AheadOfFinger = 0.1f;
    /// A stamp is made once the tool has moved further than this from the last one.
    static constexpr float StampSpacing = 0.003f;

    Ref<Camera> MainCamera() const { return _mainCamera; }
    const std::vector<ObjectRef>& DustObjects() const { return _dustObjects; }
    const std::vector<ObjectRef>& ClearColliders() const { return _clearColliders; }
    Vec3 StartPosition() const { return _startPos; }

    /// Cleans until the part is clean, then cheers for a second.
    Task<> Run(CancellationToken ct);

    /// Puts the tool there, on its own plane, and stamps where it has moved.
    void MoveTo(Vec3 position);
    /// Moves it by a drag in screen pixels, without a pulse.
    void MoveBy(Vec2 delta);

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider> other) override;

    void followFinger();
    bool stampIfMoved();

    Vec3 _lastStencilPos{0};
    Vec3 _startPos{0};
};

} // namespace Pellbrook::DeepClean
