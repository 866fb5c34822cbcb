/*
 * Gathers a canvas's graphics into one draw list, in world space and with the inherited look
 * applied. Begin sets the rectangle that later calls refer to, so it must come before them.
 * Pictures go straight to the list, while glyphs wait in a second one until a picture overlaps
 * them or Finish is called; both pass through place, which changes the corners it is given.
 */
#include "engine/ui/canvas_batch.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_atlas.h"

namespace Engine {

namespace {

bool overlap(const Bounds& a, const Bounds& b) {
    // The two lie in one plane, so across it they touch only within rounding.
    constexpr float Slack = 1e-3f;
    // On each axis the larger minimum may not lie beyond the smaller maximum; edges that just
    // touch count as overlapping.
    return glm::all(glm::lessThanEqual(glm::max(a.Min, b.Min), glm::min(a.Max, b.Max) + Slack));
}

} // namespace

std::array<DrawVertex, 4> QuadCorners(const Rect& area, const Rect& uv, Color tint) {
    const auto corner = [&](Vec2 which) {
        return DrawVertex{{area.Min + area.Size() * which, 0}, uv.Min + uv.Size() * which, tint};
    };
    return {corner(Anchor::BottomLeft), corner(Anchor::TopLeft), corner(Anchor::TopRight), corner(Anchor::BottomRight)};
}

void CanvasBatch::Begin(const RectTransform& rect, const InheritedLook& look) {
    _rect = &rect;
    _area = rect.Area();
    _look = look;
    // The squash multiplies from the left because it is a world-space matrix, applied after the
    // object's own.
    _toWorld = look.Squash * rect.Object()->WorldMatrix();
    _beginsText = true;
}

float CanvasBatch::PixelsPerUnit() const {
    const std::optional<Vec2> origin = _rect->ToScreen({0, 0});
    const std::optional<Vec2> right = _rect->ToScreen({1, 0});
    const std::optional<Vec2> up = _rect->ToScreen({0, 1});
    // Without a screen position for all three points there is nothing to measure, so the plain
    // pixel scale stands in.
    if (!origin || !right || !up) {
        return _pixelScale;
    }
    // The longer axis decides, so a stretched rectangle gets enough pixels both ways.
    return _pixelScale * std::max(glm::distance(*origin, *right), glm::distance(*origin, *up));
}

void CanvasBatch::AddPicture(const DrawStyle& style, std::span<DrawVertex> corners) {
    const Bounds bounds = place(corners);
    // Waiting text under the picture has to enter the list first, or it would be drawn on top.
    if (std::ranges::any_of(_heldTextBounds, [&bounds](const Bounds& text) { return overlap(text, bounds); })) {
        releaseText();
    }
    std::vector<std::uint32_t> fan;
    // Four corners give the triangles 0 1 2 and 0 2 3, which fill the shape only if it is convex.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        fan.insert(fan.end(), {0, corner - 1, corner});
    }
    _list.AddTriangles(style, corners, fan);
}

void CanvasBatch::AddGlyph(const DrawStyle& style, std::array<DrawVertex, 4> corners) {
    // The box is opened at the first glyph, so a graphic without text leaves no empty one behind.
    if (std::exchange(_beginsText, false)) {
        _heldTextBounds.emplace_back();
    }
    for (DrawVertex& corner : corners) {
        corner.Tint = _look.IsGreyed ? Greyed(corner.Tint) : corner.Tint;
    }
    _heldTextBounds.back().Include(place(corners));
    _heldText.AddQuad(style, corners);
}

DrawList CanvasBatch::Finish() && {
    releaseText();
    return std::move(_list);
}

Bounds CanvasBatch::place(std::span<DrawVertex> corners) const {
    Bounds bounds;
    for (DrawVertex& corner : corners) {
        corner.Position = TransformPoint(_toWorld, corner.Position);
        corner.Tint = corner.Tint * _look.Tint;
        bounds.Include(corner.Position);
    }
    return bounds;
}

void CanvasBatch::releaseText() {
    _list.Append(_heldText);
    _heldText.Clear();
    _heldTextBounds.clear();
}

} // namespace Engine
