#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Keeps its rectangle, a child of an overlay canvas, on the part of the screen that no notch or system bar covers.
class SafeArea : public Component {
protected:
    void OnEnable() override { fit(); }

private:
    void OnLateUpdate() override { fit(); }
    void fit();
};

} // namespace Engine
