#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
}

namespace Pellbrook {
class UITutorialControllerV2;
}

namespace Pellbrook::Content {

struct HintOnArrivalFields {
    Ref<UITutorialControllerV2> _hint;
    /// The part's own camera: the hint waits until the picture is seen through it.
    Ref<Camera> _camera;
};

/// Shows a part's hint once the camera has arrived at that part, and not while it is still flying there from the last.
class HintOnArrival : public Authored<HintOnArrivalFields> {
    void OnEnable() override;
    void OnUpdate() override;

    bool _isShown = false;
};

} // namespace Pellbrook::Content
