#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class CanvasBatch;
struct InheritedLook;

struct GraphicFields {
    Color _tint;
};

/// Something that a canvas draws in its object's rectangle. Disabling it hides it. It does not catch the pointer.
class Graphic : public Authored<GraphicFields> {
public:
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Alpha() const { return _tint.a; }
    void SetAlpha(float alpha) { _tint.a = alpha; }

    Ref<RectTransform> Rectangle() const { return Object()->Get<RectTransform>(); }

    bool IsSeen(const InheritedLook& look) const;
    virtual void Draw(CanvasBatch& batch) = 0;
};

} // namespace Engine
