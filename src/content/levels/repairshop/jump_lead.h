#pragma once

#include "core/game.h"
#include "engine/render/mesh_renderer.h"

namespace Pellbrook::Content {

struct JumpLeadFields {
    /// The cable runs from this object's position to `_clampTail`, sagging between them.
    ObjectRef _anchor;
    ObjectRef _clampTail;
    Ref<MeshRenderer> _renderer;
    Color _color;
};

/// A jump lead's cable, drawn again whenever its clamp has moved.
class JumpLead : public Authored<JumpLeadFields> {
    void OnLateUpdate() override;

    Vec3 _lastAnchor{0};
    Vec3 _lastTail{0};
    bool _isBuilt = false;
};

} // namespace Pellbrook::Content
