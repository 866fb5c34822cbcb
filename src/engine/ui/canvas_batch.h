#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_walk.h"

namespace Engine {

/// The corners of an upright rectangle that shows the area `uv` of a texture.
std::array<DrawVertex, 4> QuadCorners(const Rect& area, const Rect& uv, Color tint);

/// Collects the graphics of one canvas. Text is held back for as long as nothing is drawn over it, so that a screen
/// full of labelled pictures takes a few draw calls and not two for each.
class CanvasBatch {
public:
    /// `pixelScale` is the number of real pixels to a screen pixel.
    explicit CanvasBatch(float pixelScale) : _pixelScale(pixelScale) {}

    /// What is added next lies in this rectangle's space and takes on this look.
    void Begin(const RectTransform& rect, const InheritedLook& look);

    const Rect& Area() const { return _area; }
    bool IsGreyed() const { return _look.IsGreyed; }
    /// How many real pixels one unit of the rectangle covers.
    float PixelsPerUnit() const;

    /// A convex polygon.
    void AddPicture(const DrawStyle& style, std::span<DrawVertex> corners);
    void AddGlyph(const DrawStyle& style, std::array<DrawVertex, 4> corners);

    DrawList Finish() &&;

private:
    /// Moves the corners into the world, tints them and gives their bounds.
    Bounds place(std::span<DrawVertex> corners) const;
    void releaseText();

    float _pixelScale;
    const RectTransform* _rect = nullptr;
    Rect _area;
    InheritedLook _look;
    Mat4 _toWorld{1};

    DrawList _list;
    DrawList _heldText;
    std::vector<Bounds> _heldTextBounds;
    bool _beginsText = false;
};

} // namespace Engine
