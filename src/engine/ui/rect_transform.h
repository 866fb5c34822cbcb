#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Points of a rectangle, as fractions of its size from its lower left corner.
namespace Anchor {
inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 BottomRight{1, 0};
} // namespace Anchor

struct RectTransformFields {
    /// The part of the parent's rectangle that it is tied to: a point, or a box that it stretches with.
    Rect _anchors{Anchor::Center, Anchor::Center};
    Vec2 _pivot = Anchor::Center;
    Vec2 _sizeDelta{};
};

/// Gives its object a rectangle, whose pivot lies at the object's position. Moving the object moves the rectangle.
class RectTransform : public Authored<RectTransformFields> {
public:
    /// The pivot's offset from its anchor in the parent's rectangle.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than its anchor box: simply its size, unless it stretches.
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// Rectangles inside it keep their anchored positions.
    void SetSizeDelta(Vec2 sizeDelta);
    /// Ties it anew. Rectangles inside it keep their anchored positions.
    void SetLayout(const RectTransformFields& layout, Vec2 anchoredPosition);

    Vec2 Size() const;
    /// In the object's own space.
    Rect Area() const;
    /// On an overlay canvas, the upright box round it in screen pixels.
    Rect WorldArea() const;

    /// Where a point of the screen lies in the object's own space: directly on an overlay canvas, through the camera
    /// on one in the world. Nothing when the camera's ray misses the rectangle's plane.
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    /// The other way; nothing when the point is behind the camera.
    std::optional<Vec2> ToScreen(Vec2 localPoint) const;

private:
    Rect parentArea() const;
    Vec2 anchorPoint() const;
    bool isInWorld() const;
};

} // namespace Engine
