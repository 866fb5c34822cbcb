#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct CanvasGroupFields {
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksPointer = true;
};

/// Fades, and switches the input of, everything on and below its object.
class CanvasGroup : public Authored<CanvasGroupFields> {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// When false, buttons below it ignore clicks, though they keep their look.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// When false, the pointer passes through.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocksPointer) { _blocksPointer = blocksPointer; }
};

} // namespace Engine
