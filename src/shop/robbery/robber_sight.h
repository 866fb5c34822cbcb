#pragma once

#include "core/game.h"

namespace Engine {
class Collider;
}

namespace Pellbrook::Robbery {

struct RobberSightFields {
    /// What the robber sees. It turns with his look, and is on a layer that taps pass through.
    Ref<Collider> _collider;
};

/// The cone of the robber's sight.
class RobberSight : public Authored<RobberSightFields> {
public:
    /// Metres within which the robber notices a tap.
    static constexpr float SightRange = 100;

    void Show();
    void Hide();
    /// The ray meets the cone within `SightRange`.
    bool Raycast(const Ray& ray) const;
};

} // namespace Pellbrook::Robbery
