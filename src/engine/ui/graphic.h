#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

#include <functional>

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
    /// The painting that `Draw` in this batch would do first, as work to be done ahead, in a later frame: it must not
    /// need the graphic then. What it readies must be what `Draw` then finds, byte for byte. None when there is none.
    virtual std::function<void()> Readying(const CanvasBatch& /*batch*/) { return {}; }
};

} // namespace Engine
