/*
 * Rasterises shapes by sampling their signed distance at pixel centres and laying the paint over
 * the bitmap in proportion to coverage. Row limits apply to the fills that come after they are
 * set.
 */
#include "engine/ui/painter.h"

#include "engine/math/scalar.h"

namespace Engine {

Paint VerticalGradient(float bottomY, Color bottom, float topY, Color top) {
    return [=](Vec2 point) { return Lerp(bottom, top, InverseLerp(bottomY, topY, point.y)); };
}

Paint RadialGradient(float innerRadius, Color inner, float outerRadius, Color outer) {
    return [=](Vec2 point) { return Lerp(inner, outer, InverseLerp(innerRadius, outerRadius, glm::length(point))); };
}

Painter::Painter(const Rect& area, float pixelsPerUnit)
    : _origin(area.Min),
      _picture(glm::max(Vec2i(glm::round(area.Size() * pixelsPerUnit)), 1)),
      _pixelSize(area.Size() / Vec2(_picture.Size())),
      _endRow(_picture.Height()) {}

void Painter::OnlyRows(int first, int end) {
    _firstRow = std::clamp(first, 0, _picture.Height());
    // An end before the start gives an empty range.
    _endRow = std::clamp(end, _firstRow, _picture.Height());
}

void Painter::Fill(const FlatShape& shape, Color color, float blur) {
    Fill(shape, [color](Vec2) { return color; }, blur);
}

void Painter::Fill(const FlatShape& shape, const Paint& paint, float blur) {
    const float halfEdge = 0.65f * _pixelSize.x + blur / 2;
    const auto centerOf = [this](int x, int y) { return _origin + (Vec2(x, y) + 0.5f) * _pixelSize; };
    const int width = _picture.Width();

    for (int y = _firstRow; y < _endRow; ++y) {
        for (int x = 0; x < width;) {
            // Far from the edge, one distance speaks for a whole run of pixels.
            const float distance = shape.DistanceTo(centerOf(x, y));
            // With pixels of size 1 and no blur, a distance of 8.65 clears 8 pixels. This relies
            // on distances never being overstated; the lower limit of 1 keeps the loop moving.
            const float clearance = (std::abs(distance) - halfEdge) / _pixelSize.x;
            const int end = x + static_cast<int>(std::clamp(clearance, 1.0f, static_cast<float>(width - x)));
            const float coverage = SmoothStep(halfEdge, -halfEdge, distance);
            // A run without coverage is skipped without asking the paint.
            for (; coverage > 0 && x < end; ++x) {
                const Color color = paint(centerOf(x, y));
                _picture.At(x, y).Cover(color.WithAlpha(color.a * coverage));
            }
            x = end;
        }
    }
}

// The rim is filled under the whole shape, so it shows through translucent paint.
void Painter::FillOutlined(const FlatShape& shape, const Paint& paint, float rimWidth, Color rim) {
    Fill(shape.Grown(rimWidth), rim);
    Fill(shape, paint);
}

void Painter::FillOutlined(const FlatShape& shape, Color color, float rimWidth, Color rim) {
    Fill(shape.Grown(rimWidth), rim);
    Fill(shape, color);
}

} // namespace Engine
