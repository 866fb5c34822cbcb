#pragma once

#include "engine/math/geometry.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A flat figure made of closed polygons, filled where they wind round a point. Filled parts run clockwise, y up.
struct Contours {
    struct Edge {
        Vec2 From;
        Vec2 To;

        /// Where the edge's line is at height `y`. The edge must not be level.
        float XAt(float y) const { return From.x + (To.x - From.x) * (y - From.y) / (To.y - From.y); }
        int Winding() const { return To.y > From.y ? 1 : -1; }
        bool Spans(float y) const { return (From.y <= y) != (To.y <= y); }
        float SquaredDistanceTo(Vec2 point) const;
    };

    /// The stretch of a level line that lies inside the figure, between two edges.
    struct Span {
        const Edge* Left;
        const Edge* Right;

        bool operator==(const Span&) const = default;
    };

    std::vector<Edge> Edges;

    Rect ComputeBounds() const;

    /// The filled stretches at height `y`, from left to right.
    std::vector<Span> SpansAt(float y) const;

    /// Adds another figure, scaled and then moved.
    void Append(const Contours& other, Vec2 offset, float scale);
};

/// The distance from the centre of each unit cell to the figure's edge, positive inside and at most `reach` either
/// way. Cell (0, 0) has its lower left corner at `origin`; rows run upwards.
std::vector<float> SignedDistances(const Contours& outline, Vec2 origin, Vec2i cells, float reach);

} // namespace Engine
