#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/flat_shape.h"

#include <functional>

namespace Engine {

/// The colour at each point of a picture.
using Paint = std::function<Color(Vec2)>;

/// Runs from one colour to another between two heights, and keeps the nearer one beyond them.
Paint VerticalGradient(float bottomY, Color bottom, float topY, Color top);

/// Runs from one colour to another between two distances from the origin.
Paint RadialGradient(float innerRadius, Color inner, float outerRadius, Color outer);

/// Fills shapes on a picture with smooth edges, later ones over earlier ones.
class Painter {
public:
    /// A clear picture of `area`, which is given in the units of the shapes.
    explicit Painter(const Rect& area, float pixelsPerUnit = 1);

    /// `blur` is the width over which the edge fades out.
    void Fill(const FlatShape& shape, Color color, float blur = 0);
    void Fill(const FlatShape& shape, const Paint& paint, float blur = 0);

    /// Fills the shape on top of a rim of the given width.
    void FillOutlined(const FlatShape& shape, const Paint& paint, float rimWidth, Color rim);
    void FillOutlined(const FlatShape& shape, Color color, float rimWidth, Color rim);

    /// Later fills touch only the rows from `first` to before `end`, as `Bitmap::At` counts them, and leave the
    /// others as they are: a picture painted a band at a time comes out as one painted whole, byte for byte.
    void OnlyRows(int first, int end);

    int Width() const { return _picture.Width(); }
    int Height() const { return _picture.Height(); }

    Bitmap Finish() && { return std::move(_picture); }

private:
    Vec2 _origin;
    Bitmap _picture;
    Vec2 _pixelSize;
    int _firstRow = 0;
    int _endRow;
};

} // namespace Engine
