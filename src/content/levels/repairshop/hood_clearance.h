#pragma once

#include "core/game.h"
#include "engine/render/mesh_renderer.h"

namespace Pellbrook::Content {

struct HoodClearanceFields {
    ObjectRef _camera;
    Ref<MeshRenderer> _renderer;
    /// The hood's panel in its own space: `_size.x` wide about x = 0, running from z = 0 to z = `_size.y`.
    Vec2 _size{1};
    /// Nearer than this, in metres, the panel is not drawn.
    float _clearance = 1;
};

/// Keeps an open hood from filling the picture while the camera flies close past it on its way into the cabin.
class HoodClearance : public Authored<HoodClearanceFields> {
    void OnLateUpdate() override;
};

} // namespace Pellbrook::Content
