#pragma once

#include "core/game.h"
#include "engine/physics/physics.h"

#include <array>

namespace Pellbrook::CarWindshieldClean {

class WindowPainter;

struct ShowerRaycasterFields {
    Ref<WindowPainter> _windowPainter;
    /// A splash made where the jet paints the glass; none turns splashing off.
    ObjectTemplate _subemitterPrefab;
    ObjectRef _subemitterParent;
    /// Also paint the second picture of a pane.
    bool _paintWithChild = false;
    LayerMask _mask;
};

/// The core of the jet: while the screen is held, a short sphere cast along its own forward axis washes whatever it
/// reaches.
class ShowerRaycaster : public Authored<ShowerRaycasterFields> {
public:
    static constexpr float Radius = 0.05f;
    static constexpr float Reach = 1;
    static constexpr std::size_t MaxHits = 8;
    /// Bubbles are objects whose name holds this.
    static constexpr std::string_view BubbleName = "BubbleCollider";

    bool EnableSubemit() const { return static_cast<bool>(_subemitterPrefab); }

    /// One frame's cast.
    void Cast();

private:
    void OnUpdate() override;

    std::array<RayHit, MaxHits> _hitList{};
};

} // namespace Pellbrook::CarWindshieldClean
